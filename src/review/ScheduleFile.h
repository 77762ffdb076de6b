#pragma once

#include "review/Schedule.h"

#include <QStringList>

// The schedule's file: one line per card, fields parted by tabs,
//     English.txt <tab> cat = кошка <tab> 2026-12-10:L 2026-12-13:3 2026-12-20:1
// the dictionary's file name, the card's line as it was learnt, and its reviews: each the day and
// the rating (1 forgotten, 2 hard, 3 known, 4 easy), or L for the day it was learnt in the drill.
// The card's line is everything between the first tab and the last, so a tab in it does no harm.
// Reading is lenient: a line that does not read so is skipped and counted, as are the lines
// beyond the schedule's bounds.
namespace ScheduleFile {

QStringList lines(const ScheduledCards& cards);
ScheduledCards fromLines(const QStringList& lines, qsizetype* unread = nullptr);

struct Read
{
    Schedule schedule;
    // Lines that were not read, damaged or beyond the bounds.
    qsizetype unread = 0;
};

// Reads the file; a missing file gives an empty schedule. Throws FileError when the file is there
// and cannot be read.
Read read(const QString& path);
// Writes the file atomically. Throws FileError.
void write(const QString& path, const ScheduledCards& cards);

} // namespace ScheduleFile
