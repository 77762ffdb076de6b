#pragma once

#include "cards/ChunkedLines.h"
#include "cards/DictionaryBackups.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What the dictionary store writes, taken as plain values so that it can be written on another
// thread while the lists in memory change: the lists are implicitly shared, so taking them
// copies nothing until one side changes.
struct StoreFiles
{
    // The open dictionary's lines, written only when writeDictionary is set.
    bool writeDictionary = false;
    QString dictPath;
    ChunkedLines dictLines;
    // Which change of the dictionary's lines dictLines holds.
    quint64 dictGeneration = 0;

    QString pointerPath;
    QString learntPath;
    // The lines learnt in this run and those taken back, merged into the learnt list file by
    // the write (see LearntMerge.h).
    ChunkedLines learnt;
    QStringList learntTakenBack;
    // Which change of the learnt lines `learnt` holds, and whether the learnt list file may
    // lack some of them: then the dictionary written alone writes the learnt list first.
    quint64 learntGeneration = 0;
    bool learntUnwritten = false;
    // What the write did: whether it wrote the learnt list with every line of `learnt`, and
    // what the merge found, for each line learnt in this run: whether the file held it before.
    bool learntWritten = false;
    QHash<QString, bool> learntFileHad;
    QString progressPath;
    qint32 learntNumber = 0;

    // The store's backups as they were; the write makes the first-rewrite copy through them
    // and hands them back changed.
    DictionaryBackups backups{QString()};
};

// A learnt card leaves the dictionary for the learnt list, and a card taken back leaves the
// learnt list for the dictionary. Each file is replaced atomically, and the writes are ordered
// so that the file a card goes to holds it before the file it leaves is written: a kill between
// two files leaves a card in both, which the next save mends, never in neither.

// Writes the dictionary when asked, after its first-rewrite backup, and before it the learnt
// list when that may lack a line learnt in this run: taken alone before the window leaves a
// dictionary or copies it. Throws FileError.
void writeStoreDictionary(StoreFiles& files);

// Writes the learnt list merged with the lines learnt (still holding the lines taken back),
// the dictionary when asked (after its first-rewrite backup), the pointer to it, the learnt
// list without the lines taken back when it held any, and the progress, in this order, each
// file atomically. Throws FileError at the first step that fails. Touches nothing but files,
// files.backups, files.learntWritten and files.learntFileHad.
void writeStoreFiles(StoreFiles& files);
