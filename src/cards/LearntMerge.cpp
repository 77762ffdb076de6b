/*
 * Merges the learnt list file with the lines learnt in this run and drops taken-back lines.
 * withLearnt appends, sorts and removes repeats, while mergeLearnt decides whether a take-back
 * touches the file.
 */
#include "cards/LearntMerge.h"

#include "cards/SortAndMix.h"
#include "cards/TextFile.h"

#include <QFileInfo>
#include <QSet>

namespace {

QStringList withLearnt(QStringList lines, const ChunkedLines& learnt)
{
    lines.reserve(lines.size() + learnt.size());
    for (const QString& line : learnt)
        lines.append(line);
    SortUnique(lines);
    return lines;
}

} // namespace

LearntMerge mergeLearnt(const QString& path, const ChunkedLines& learnt,
                        const QStringList& takenBack)
{
    LearntMerge merge;
    if (QFileInfo::exists(path))
        merge.lines = TextFile::readLines(path);
    // fileHad is judged against the file as read, before any take-back removes lines.
    const QSet<QString> inFile(merge.lines.cbegin(), merge.lines.cend());
    for (const QString& line : learnt)
        merge.fileHad.insert(line, inFile.contains(line));
    bool takesBack = false;
    // A take-back matters only for a line the file holds that was not learnt again in this run.
    for (const QString& line : takenBack)
        takesBack = takesBack || (inFile.contains(line) && !learnt.contains(line));
    if (takesBack) {
        // Merged before the removal, so it still holds the taken-back lines.
        merge.withTakenBack = withLearnt(merge.lines, learnt);
        for (const QString& line : takenBack)
            if (!learnt.contains(line))
                merge.lines.removeAll(line);
    }
    merge.lines = withLearnt(std::move(merge.lines), learnt);
    return merge;
}
