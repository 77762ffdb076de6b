/*
 * Opens the standard Qt file dialogs; when saving, it adds the chosen filter's first extension if
 * the typed name has none.
 */
#include "widgets/FilePicker.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString SystemFilePicker::pickFile(QWidget* parent, const QString& startFolder,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
}

QString SystemFilePicker::pickNewFile(QWidget* parent, const QString& suggested,
                                      const QString& filter)
{
    QString chosen;
    QString path = QFileDialog::getSaveFileName(parent, QString(), suggested, filter, &chosen);
    // A cancel gives an empty path, and a name that already has a suffix is kept as typed.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // "Name (*.ext ...)": the first extension of the filter chosen.
    const QRegularExpressionMatch extension =
        QRegularExpression(QStringLiteral("\\*(\\.[^ )]+)")).match(chosen);
    // Example: the filter "Dictionary (*.txt *.csv)" and the name "words" give "words.txt"; "All
    // (*)" has no match and leaves the path bare.
    return extension.hasMatch() ? path + extension.captured(1) : path;
}
