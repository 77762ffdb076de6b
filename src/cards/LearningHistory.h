#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The learning history: for each day and dictionary file, the cards shown, the cards learnt and
// the time spent learning. A plain value, so that a copy of it can be written anywhere.
//
// Its file holds one line per day and dictionary, fields parted by tabs:
//     2026-12-10 <tab> English.txt <tab> shown <tab> learnt <tab> minutes
// The dictionary's name is everything between the date and the three numbers, so a tab in it
// does no harm. Reading is lenient: a line that does not read so is skipped, the rest kept.
// The minutes are whole; the seconds beyond them go to a file of their own beside it, lines
//     2026-12-10 <tab> English.txt <tab> seconds
// so that short spells of learning add up over runs.
class LearningHistory
{
public:
    // Days older than this, counted back from today, are dropped on writing.
    static constexpr int KeptDays = 400;

    struct Counts
    {
        qint64 shown = 0;
        qint64 learnt = 0;
        qint64 seconds = 0;
        bool operator==(const Counts&) const = default;
    };
    using Key = QPair<QDate, QString>;

    // Adds to the counts of a day and dictionary; a count never goes below zero.
    void add(QDate day, const QString& dictionary, const Counts& change);
    Counts counts(QDate day, const QString& dictionary) const;
    // All lines, by day, then by dictionary.
    const QMap<Key, Counts>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The file's lines from KeptDays before today on, a day later than today included.
    QStringList lines(QDate today) const;
    // The lines of the seconds beyond the whole minutes, for the same entries, where there are
    // any.
    QStringList secondsLines(QDate today) const;
    // With unread, counts the lines that are not blank and do not read.
    static LearningHistory fromLines(const QStringList& lines, qsizetype* unread = nullptr);
    // Adds the seconds of the seconds file's lines; a line that does not read is skipped.
    void addSeconds(const QStringList& lines);

private:
    // The oldest entry written on the day today.
    QMap<Key, Counts>::const_iterator firstKept(QDate today) const;

    QMap<Key, Counts> m_entries;
};

// What reading the history found.
struct HistoryRead
{
    LearningHistory history;
    // The file could not be read, or some of its lines could not.
    bool damaged = false;
    // Where the damaged file was kept aside, untouched; empty when it could not be, and then
    // nothing may be written over it.
    QString keptAs;
};

// Reads the history file and the seconds beside it; a missing file gives an empty history. A
// file that cannot be read whole is kept aside in its folder as "History unreadable <time>.txt",
// moved when it cannot be read at all, copied when only some lines do not read.
HistoryRead readHistoryFile(const QString& path,
                            const QDateTime& now = QDateTime::currentDateTime());
// Writes the history file, then the seconds beside it, each atomically. Throws FileError.
void writeHistoryFile(const QString& path, const LearningHistory& history, QDate today);
