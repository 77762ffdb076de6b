/*
 * Brings a picked file into the dictionaries folder: baseName derives a name, freeTarget finds the
 * first unused numbered .txt path, isText judges the file's first 64 KiB by its share of control
 * characters, and copyIntoDictionaries copies it there.
 */
#include "cards/TextImport.h"

#include "cards/FileError.h"
#include "cards/FileNames.h"
#include "cards/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace TextImport {

QString baseName(const QString& pickedPath)
{
    const QString name = QFileInfo(pickedPath).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Example: "/x/words.list.txt" gives "words.list"; a name with no dot is kept whole.
    QString base = dot < 0 ? name : name.left(dot);
    // A name starting with a dot would be a hidden file, which the dictionary list never shows.
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.trimmed().isEmpty())
        return QStringLiteral("Imported");
    return base;
}

QString freeTarget(const QString& pickedPath, const QString& dictDir)
{
    const QString stem = QDir(dictDir).filePath(baseName(pickedPath));
    QString candidate = stem + QLatin1String(".txt");
    // Numbering starts at 1 only after the plain name is taken.
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = NumberedTxtName(stem, n);
    return candidate;
}

bool isText(const QString& path, const LegacyEncoding& encoding)
{
    constexpr qint64 judgedBytes = 64 * 1024;
    constexpr qsizetype controlsPerHundred = 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QString text = TextFile::textOf(file.read(judgedBytes), encoding);
    // Text padded with NULs up to a block size is still text.
    while (text.endsWith(QChar::Null))
        text.chop(1);
    const qsizetype controls = std::count_if(text.cbegin(), text.cend(), [](QChar c) {
        // Tab, LF, VT, FF and CR are allowed; DEL counts as a control.
        return (c.unicode() < 0x20 && !QStringView(u"\t\n\v\f\r").contains(c)) ||
               c.unicode() == 0x7F;
    });
    // At most one control per hundred characters: 3 controls in 250 characters gives 300 > 250, so
    // not text.
    return controls * 100 <= text.size() * controlsPerHundred;
}

QString copyIntoDictionaries(const QString& pickedPath, const QString& dictDir)
{
    const QString target = freeTarget(pickedPath, dictDir);
    QFile source(pickedPath);
    if (!source.copy(target))
        throw FileError(FileError::Operation::Copy, pickedPath, source.errorString());
    return target;
}

} // namespace TextImport
