/*
 * Keeps the learning history as a map from day and dictionary to counts, and moves it to and from
 * two text files. readLine parses both a history line with three counts and a seconds line with
 * one. fromLines and addSeconds feed what they parse through add, so repeated lines for a day and
 * dictionary sum. On writing, seconds split into whole minutes for the history file and the rest
 * for the seconds file, and reading adds them back: 150 seconds is written as 2 minutes and 30
 * seconds and read as 120 plus 30.
 */
#include "cards/LearningHistory.h"

#include "cards/FileError.h"
#include "cards/KeptAside.h"
#include "cards/LearnerFiles.h"
#include "cards/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QStringView DateFormat = u"yyyy-MM-dd";

// A count must parse as an integer and not be negative, or the line does not read.
bool readCount(QStringView field, qint64& value)
{
    bool ok = false;
    value = field.trimmed().toLongLong(&ok);
    return ok && value >= 0;
}

// The day, the name and the numbers of a line "date <tab> name <tab> numbers...": the name is
// everything between the date and the last count fields. False when the line does not read so.
bool readLine(const QString& line, int count, QDate& day, QString& name, QList<qint64>& numbers)
{
    const QList<QStringView> fields = QStringView(line).split(u'\t');
    if (fields.size() < 2 + count)
        return false;
    day = QDate::fromString(fields.first().trimmed().toString(), DateFormat);
    if (!day.isValid())
        return false;
    // The counts are taken from the end, so the name may itself hold tabs.
    const qsizetype first = fields.size() - count;
    numbers.resize(count);
    for (int i = 0; i < count; ++i)
        if (!readCount(fields[first + i], numbers[i]))
            return false;
    // The name starts after the date field and its tab. nameLength adds each middle field and its
    // tab, starting at -1 to drop the last tab: middle fields "A" and "B" give -1 + 2 + 2 = 3, the
    // name "A\tB" with its inner tab.
    const qsizetype nameStart = fields.first().size() + 1;
    qsizetype nameLength = -1;
    for (qsizetype i = 1; i < first; ++i)
        nameLength += fields[i].size() + 1;
    name = line.mid(nameStart, nameLength);
    // An empty name between the date and the counts makes the line unreadable.
    return !name.isEmpty();
}

// A name that would break the line is not written.
bool writable(const QString& name)
{
    return !name.contains(u'\n') && !name.contains(u'\r');
}

// The seconds file takes its name from the list of learner files.
QString secondsPathOf(const QString& historyPath)
{
    return QFileInfo(historyPath)
        .dir()
        .filePath(QFileInfo(LearnerFiles::HistorySeconds).fileName());
}

} // namespace

void LearningHistory::add(QDate day, const QString& dictionary, const Counts& change)
{
    // operator[] creates zeroed counts for a new key, so the first add starts from zero.
    Counts& counts = m_entries[{day, dictionary}];
    counts.shown = std::max<qint64>(0, counts.shown + change.shown);
    counts.learnt = std::max<qint64>(0, counts.learnt + change.learnt);
    counts.seconds = std::max<qint64>(0, counts.seconds + change.seconds);
}

LearningHistory::Counts LearningHistory::counts(QDate day, const QString& dictionary) const
{
    return m_entries.value({day, dictionary});
}

QMap<LearningHistory::Key, LearningHistory::Counts>::const_iterator
LearningHistory::firstKept(QDate today) const
{
    // An empty name sorts before any other, so this finds the first entry of the day KeptDays - 1
    // days back. With 400 that is 399 days before today, and every entry from there on is kept,
    // later days included.
    return m_entries.lowerBound({today.addDays(1 - KeptDays), QString()});
}

QStringList LearningHistory::lines(QDate today) const
{
    QStringList result;
    for (auto it = firstKept(today); it != m_entries.cend(); ++it) {
        // Skipped so that a line break cannot split one entry into two lines; the entry stays in
        // memory.
        if (!writable(it.key().second))
            continue;
        result.append(QStringList{it.key().first.toString(DateFormat), it.key().second,
                                  QString::number(it->shown), QString::number(it->learnt),
                                  QString::number(it->seconds / 60)}
                          .join(u'\t'));
    }
    return result;
}

QStringList LearningHistory::secondsLines(QDate today) const
{
    QStringList result;
    for (auto it = firstKept(today); it != m_entries.cend(); ++it) {
        // An entry of whole minutes needs no seconds line, since its minutes alone rebuild it.
        if (!writable(it.key().second) || it->seconds % 60 == 0)
            continue;
        result.append(QStringList{it.key().first.toString(DateFormat), it.key().second,
                                  QString::number(it->seconds % 60)}
                          .join(u'\t'));
    }
    return result;
}

LearningHistory LearningHistory::fromLines(const QStringList& lines, qsizetype* unread)
{
    LearningHistory history;
    qsizetype notRead = 0;
    for (const QString& line : lines) {
        QDate day;
        QString name;
        QList<qint64> numbers;
        // Minutes become seconds here; the seconds file adds the rest later.
        if (readLine(line, 3, day, name, numbers))
            history.add(day, name, {numbers[0], numbers[1], numbers[2] * 60});
        else if (!line.trimmed().isEmpty())
            ++notRead;
    }
    if (unread)
        *unread = notRead;
    return history;
}

void LearningHistory::addSeconds(const QStringList& lines)
{
    for (const QString& line : lines) {
        QDate day;
        QString name;
        QList<qint64> numbers;
        if (readLine(line, 1, day, name, numbers))
            add(day, name, {.seconds = numbers[0]});
    }
}

HistoryRead readHistoryFile(const QString& path, const QDateTime& now)
{
    HistoryRead read;
    if (!QFileInfo::exists(path))
        return read;
    QStringList lines;
    bool unreadable = false;
    try {
        // When the file cannot be read at all, lines stay empty and the history starts empty.
        lines = TextFile::readLines(path);
    } catch (const FileError&) {
        unreadable = true;
    }
    qsizetype unread = 0;
    read.history = LearningHistory::fromLines(lines, &unread);
    // Any damage keeps the file aside before a later write can replace it. It is moved when
    // nothing was read, and copied when the lines read will be written back.
    if (unreadable || unread > 0) {
        read.damaged = true;
        read.keptAs =
            KeptAside::keep(path, unreadable ? KeptAside::Way::Move : KeptAside::Way::Copy, now);
    }
    // The seconds are added even when the history file was damaged, to the entries read or to new
    // ones.
    const QString secondsPath = secondsPathOf(path);
    if (QFileInfo::exists(secondsPath)) {
        try {
            read.history.addSeconds(TextFile::readLines(secondsPath));
        } catch (const FileError&) {
            // Less than a minute per day is all that is lost.
        }
    }
    return read;
}

void writeHistoryFile(const QString& path, const LearningHistory& history, QDate today)
{
    // The history file is written first; when that throws, the seconds file is not written.
    TextFile::writeLines(path, history.lines(today));
    TextFile::writeLines(secondsPathOf(path), history.secondsLines(today));
}
