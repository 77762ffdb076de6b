/*
 * Swaps the two sides of card lines and copies dictionary files to the first free numbered name
 * beside them.
 */
#include "cards/DictionaryOperations.h"

#include "cards/CardLine.h"
#include "cards/FileError.h"
#include "cards/FileNames.h"

#include <QFile>
#include <QFileInfo>

QString SwappedLine(const QString& line)
{
    return ValueOf(line) + QLatin1String(" = ") + KeyOf(line);
}

void SwapLines(QStringList& lines)
{
    for (QString& line : lines)
        line = SwappedLine(line);
}

void SwapLines(StringList& lines)
{
    lines.edit([](QStringList& all) { SwapLines(all); });
}

QString FreeCopyPath(const QString& dictPath, const QString& dictDir)
{
    const QString base = dictDir + u'/' + BareFileName(dictPath);
    // The search has no upper bound. It returns the first n, starting at 1, whose name does not
    // exist yet.
    for (int n = 1;; ++n) {
        const QString candidate = NumberedTxtName(base, n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString CopyDictionaryFile(const QString& dictPath, const QString& dictDir)
{
    const QString copy = FreeCopyPath(dictPath, dictDir);
    QFile source(dictPath);
    // QFile::copy never replaces a file, so a file that appears after the check makes this fail
    // rather than be overwritten.
    if (!source.copy(copy))
        throw FileError(FileError::Operation::Copy, dictPath, source.errorString());
    return copy;
}
