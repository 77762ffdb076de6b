/*
 * Writes the dictionary store's files from a StoreFiles snapshot. The order keeps every moved card
 * in some file: learnt list merged with new and taken-back lines, dictionary after its backup,
 * pointer, learnt list without taken-back lines, then progress.
 */
#include "cards/StoreFiles.h"

#include "cards/LearntMerge.h"
#include "cards/ProgressStore.h"
#include "cards/TextFile.h"

#include <QDir>

namespace {

void writeDictionaryFile(StoreFiles& files)
{
    if (!files.writeDictionary)
        return;
    files.backups.beforeRewrite(files.dictPath);
    TextFile::writeLines(files.dictPath, files.dictLines);
}

// Writes the learnt list with every line learnt and every line taken back that it held.
LearntMerge writeLearntGains(StoreFiles& files)
{
    LearntMerge merge = mergeLearnt(files.learntPath, files.learnt, files.learntTakenBack);
    files.learntFileHad = merge.fileHad;
    // With lines taken back, this first write still holds them, so they stay on disk until the
    // dictionary holds them.
    TextFile::writeLines(files.learntPath,
                         merge.withTakenBack.isEmpty() ? merge.lines : merge.withTakenBack);
    files.learntWritten = true;
    return merge;
}

} // namespace

void writeStoreDictionary(StoreFiles& files)
{
    if (files.writeDictionary && files.learntUnwritten)
        writeLearntGains(files);
    writeDictionaryFile(files);
}

void writeStoreFiles(StoreFiles& files)
{
    const LearntMerge merge = writeLearntGains(files);
    writeDictionaryFile(files);
    const qsizetype slash = files.pointerPath.lastIndexOf(u'/');
    // slash > 0 skips a bare name and a path whose only slash is at the start.
    if (slash > 0)
        QDir().mkpath(files.pointerPath.left(slash));
    TextFile::writeOnePath(files.pointerPath, files.dictPath);
    if (!merge.withTakenBack.isEmpty())
        TextFile::writeLines(files.learntPath, merge.lines);
    if (!files.dictPath.isEmpty())
        IniWrite(files.progressPath, files.dictPath, files.learntNumber);
}
