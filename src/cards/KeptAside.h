#pragma once

#include <QDateTime>
#include <QString>

// A damaged learner file kept aside in its folder, untouched, before the program writes a new one
// over it: "History.txt" as "History unreadable 2026-12-01 14.05.30.txt", numbered when that name
// is taken, as the list of learner files has it ("Data/History unreadable *.txt").
namespace KeptAside {

enum class Way
{
    Copy, // the file is read in part, and the next save writes what was read
    Move, // the file cannot be read at all
};

// Where the file is kept now, or empty when it could not be kept.
QString keep(const QString& path, Way way, const QDateTime& now);

} // namespace KeptAside
