#pragma once

#include "review/Schedule.h"

#include <QByteArray>
#include <QDateTime>

// The schedule's file: one line per card (see ScheduleLine.h), UTF-8 with a byte-order mark,
// each line ended by CR LF. Reading is lenient: a line that does not read is skipped and counted,
// as are the lines beyond the schedule's bounds. A file without the mark, or whose bytes break
// UTF-8, is read as the program reads any text file.
namespace ScheduleFile {

ScheduledCards fromBytes(const QByteArray& bytes, qsizetype* unread = nullptr);

struct Read
{
    Schedule schedule;
    // Lines that were not read, damaged or beyond the bounds.
    qsizetype unread = 0;
    // Where the file with such lines was kept aside, untouched, before the next save writes
    // what was read; empty when it could not be, and then nothing may be written over it.
    QString keptAs;
};

// Reads the file; a missing file gives an empty schedule. A file the program wrote is only
// counted, its cards read from it when first needed, so that a long schedule costs the start
// little. Throws FileError when the file is there and cannot be read.
Read read(const QString& path, const QDateTime& now = QDateTime::currentDateTime());
// Writes the file atomically. Throws FileError.
void write(const QString& path, const ScheduledCards& cards);

} // namespace ScheduleFile
