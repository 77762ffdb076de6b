#include "cards/FileError.h"
#include "shell/FormVocadrill.h"
#include "shell/SingleInstance.h"
#include "shell/SystemLocale.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/HeapSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[])
{
    mergeFreedBlocksAtOnce();
    QApplication app(argc, argv);
    // The desktop entry and the icon theme know the program by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vocadrill"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vocadrill.png")));
    const QString exeDir = QCoreApplication::applicationDirPath();

    // A file named on the command line (by the desktop entry's "%f": a file manager's "Open
    // with", a double click on a deck) is imported, in the running copy when there is one.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString file =
        arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
    SingleInstance instance(exeDir);
    if (instance.handOverToRunningCopy(file))
        return 0;
    instance.listen();

    applySystemLocale();
    try {
        TFormVocadrill form(
            {exeDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
        form.followHandOvers(instance);
        form.show();
        if (!file.isEmpty())
            QTimer::singleShot(0, &form, [&form, file] { form.importFile(file); });
        return app.exec();
    } catch (const FileError& error) {
        showError(nullptr, error.message());
        return 1;
    }
}
