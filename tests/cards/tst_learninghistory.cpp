/*
 * Tests LearningHistory in memory and through readHistoryFile, writeHistoryFile and SaveAll. Each
 * history line is tab-separated: the day, the dictionary's file name, then the shown count, the
 * learnt count and whole minutes. add sums counts for a day and dictionary, fromLines parses lines
 * leniently, and lines(today) writes them sorted and cut to KeptDays counting back from today. A
 * history file that fails to read is renamed aside with a time stamp, and SaveAll is shown to
 * write the history after the program's own files.
 */
#include "cards/DataPaths.h"
#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "cards/LearningHistory.h"
#include "cards/TextFile.h"
#include "save/SaveAll.h"
#include "settings/SettingsRecord.h"

#include <QTemporaryDir>
#include <QtTest>

// The history file: one line per day and dictionary, read leniently, written atomically and
// bounded in days.
class TestLearningHistory : public QObject
{
    Q_OBJECT

private slots:
    void readsLeniently_data();
    void readsLeniently();
    void writesOneLinePerDayAndDictionary();
    void keepsABoundedNumberOfDays();
    void keptDaysCountBackFromToday();
    void countsNeverGoBelowZero();
    void shortSpellsAddUpOverRuns();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void saveWritesTheHistoryLast();
};

using Counts = LearningHistory::Counts;

namespace {

// The "today" given to lines() in most rows.
const QDate december(2026, 12, 1);

// An unreadable path gives empty bytes, so a comparison fails instead of throwing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestLearningHistory::readsLeniently_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("written");
    const QString good = QStringLiteral("2026-12-01\tEnglish.txt\t10\t3\t5");
    QTest::newRow("a good line") << QStringList{good} << QStringList{good};
    // The name is everything between the date and the last three fields, tabs included.
    QTest::newRow("a tab in the name") << QStringList{"2026-12-01\tMy\tWords.txt\t1\t2\t3"}
                                       << QStringList{"2026-12-01\tMy\tWords.txt\t1\t2\t3"};
    // Percent signs in a name are written as they stand.
    QTest::newRow("a name holding %1 and %2")
        << QStringList{"2026-12-01\t100%1 %2 words.txt\t1\t2\t3"}
        << QStringList{"2026-12-01\t100%1 %2 words.txt\t1\t2\t3"};
    // Counts for the same day and dictionary are summed: 10 + 10, 3 + 3, 5 + 5.
    QTest::newRow("the same day and dictionary twice add up")
        << QStringList{good, good} << QStringList{"2026-12-01\tEnglish.txt\t20\t6\t10"};
    // Skipped: an empty line, a line with no fields, month 13, a word for a count, a negative
    // count, an empty name and a line with only two counts.
    QTest::newRow("damaged lines are skipped") << QStringList{"",
                                                              "garbage",
                                                              "2026-13-01\tEnglish.txt\t1\t1\t1",
                                                              "2026-12-01\tEnglish.txt\tten\t1\t1",
                                                              "2026-12-01\tEnglish.txt\t-1\t1\t1",
                                                              "2026-12-01\t\t1\t1\t1",
                                                              "2026-12-01\tEnglish.txt\t1\t1",
                                                              good}
                                               << QStringList{good};
    // Spaces around a count are trimmed.
    QTest::newRow("spaces around the numbers")
        << QStringList{"2026-12-01\tEnglish.txt\t 10 \t3\t5 "} << QStringList{good};
    QTest::newRow("ordered by day, then by dictionary")
        << QStringList{"2026-12-02\tB.txt\t1\t1\t1", "2026-12-02\tA.txt\t1\t1\t1",
                       "2026-11-30\tB.txt\t1\t1\t1"}
        << QStringList{"2026-11-30\tB.txt\t1\t1\t1", "2026-12-02\tA.txt\t1\t1\t1",
                       "2026-12-02\tB.txt\t1\t1\t1"};
}

void TestLearningHistory::readsLeniently()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, written);
    QCOMPARE(LearningHistory::fromLines(lines).lines(december), written);
}

void TestLearningHistory::writesOneLinePerDayAndDictionary()
{
    LearningHistory history;
    const QDate day(2026, 12, 1);
    // English gets 1000 × 6 seconds = 6000 seconds, written as 100 minutes; German gets 1000 shown
    // and 1000 learnt with no time.
    for (int i = 0; i < 1000; ++i) {
        history.add(day, "English.txt", {.shown = 1, .seconds = 6});
        history.add(day, "German.txt", {.shown = 1, .learnt = 1});
    }
    // The next day gets its own line, not added to the first.
    history.add(day.addDays(1), "English.txt", {.shown = 1});
    QCOMPARE(history.lines(day.addDays(1)), (QStringList{"2026-12-01\tEnglish.txt\t1000\t0\t100",
                                           "2026-12-01\tGerman.txt\t1000\t1000\t0",
                                           "2026-12-02\tEnglish.txt\t1\t0\t0"}));
}

void TestLearningHistory::keepsABoundedNumberOfDays()
{
    LearningHistory history;
    const QDate newest(2026, 12, 1);
    // KeptDays + 50 consecutive days, one line each, ending at newest.
    for (int back = 0; back < LearningHistory::KeptDays + 50; ++back)
        history.add(newest.addDays(-back), "English.txt", {.shown = 1});
    const QStringList lines = history.lines(newest);
    // Only KeptDays lines remain, and the oldest is newest minus KeptDays − 1: with KeptDays of 3
    // that would be 2026-11-29.
    QCOMPARE(lines.size(), LearningHistory::KeptDays);
    QVERIFY(lines.first().startsWith(
        newest.addDays(1 - LearningHistory::KeptDays).toString(Qt::ISODate)));
    QVERIFY(lines.last().startsWith("2026-12-01\t"));
    // Written and read again, the file stays the same size.
    QCOMPARE(LearningHistory::fromLines(lines).lines(newest), lines);
}

// A line dated in the future, from a clock once set wrong, costs none of the real days.
void TestLearningHistory::keptDaysCountBackFromToday()
{
    LearningHistory history;
    // 300 days back is 2026-02-04 and 1000 days ahead is 2029-08-27; all three lines stay, so the
    // future day takes no place from the past ones.
    history.add(december.addDays(-300), "English.txt", {.shown = 1});
    history.add(december, "English.txt", {.shown = 2});
    history.add(december.addDays(1000), "English.txt", {.shown = 3});
    QCOMPARE(history.lines(december), (QStringList{"2026-02-04\tEnglish.txt\t1\t0\t0",
                                                   "2026-12-01\tEnglish.txt\t2\t0\t0",
                                                   "2029-08-27\tEnglish.txt\t3\t0\t0"}));
}

void TestLearningHistory::countsNeverGoBelowZero()
{
    LearningHistory history;
    const QDate day(2026, 12, 1);
    history.add(day, "English.txt", {.learnt = 1});
    // The first −1 brings learnt from 1 to 0, and the second holds it at 0, so all counts end at
    // zero.
    history.add(day, "English.txt", {.learnt = -1});
    history.add(day, "English.txt", {.learnt = -1});
    QCOMPARE(history.counts(day, "English.txt"), Counts{});
}

// Runs of 25 seconds each, every one read from the files the last one wrote: the minutes grow
// as the seconds add up, and the history file keeps its form.
void TestLearningHistory::shortSpellsAddUpOverRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("History.txt");
    for (int run = 0; run < 5; ++run) {
        // Each run starts from what the previous run wrote.
        LearningHistory history = readHistoryFile(path).history;
        history.add(december, "English.txt", {.shown = 1, .seconds = 25});
        writeHistoryFile(path, history, december);
    }
    // 5 × 25 = 125 seconds show as 2 whole minutes in the line.
    QCOMPARE(TextFile::readLines(path), QStringList{"2026-12-01\tEnglish.txt\t5\t0\t2"});
    // The counts read back still hold all 125 seconds, so time under a minute is not lost between
    // runs.
    QCOMPARE(readHistoryFile(path).history.counts(december, "English.txt"),
             (Counts{.shown = 5, .seconds = 125}));
}

// A history file that does not read whole is kept aside as it was, and what reads is kept.
void TestLearningHistory::damagedFileIsKeptAside_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("read");
    // A good line, then bytes that are not text, then a cut-off line; only the first line reads.
    QTest::newRow("a damaged line among good ones")
        << false
        << QByteArray("2026-12-01\tEnglish.txt\t10\t3\t5\r\n\xff\xfe\x01garbage\x01\r\n2026-12-0")
        << QStringList{"2026-12-01\tEnglish.txt\t10\t3\t5"};
    // Nothing of a non-text file reads.
    QTest::newRow("another kind of file") << false << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
                                          << QStringList{};
    QTest::newRow("a folder in its place") << true << QByteArray() << QStringList{};
}

void TestLearningHistory::damagedFileIsKeptAside()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, read);
    QTemporaryDir dir;
    const QString path = dir.filePath("History.txt");
    if (folder) {
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const HistoryRead history =
        readHistoryFile(path, QDateTime(december, QTime(14, 5, 30)));
    QVERIFY(history.damaged);
    QCOMPARE(history.history.lines(december), read);
    QCOMPARE(history.keptAs, dir.filePath("History unreadable 2026-12-01 14.05.30.txt"));
    // A folder is moved aside with its contents; a file keeps its bytes unchanged.
    if (folder)
        QVERIFY(QFileInfo::exists(history.keptAs + "/inside"));
    else
        QCOMPARE(bytesOf(history.keptAs), bytes);
    // The next save writes a new file beside the one kept aside.
    writeHistoryFile(path, history.history, december);
    QCOMPARE(TextFile::readLines(path), read);
    // The newly written file reads undamaged, and a missing file is not counted as damaged.
    QVERIFY(!readHistoryFile(path).damaged);
    QVERIFY(!readHistoryFile(dir.filePath("missing.txt")).damaged);
}

void TestLearningHistory::saveWritesTheHistoryLast()
{
    QTemporaryDir exe;
    DictionaryStore store(PrepareDataFolders(exe.path(), exe.filePath("Documents")));
    TextFile::writeLines(store.paths().DictDir + "/English.txt", {"cat = кошка"});
    // No warning is asked for, since the file has a proper card.
    store.LoadMyDict("English", false);
    LearningHistory history;
    const QDate today = QDate::currentDate();
    history.add(today, "English.txt", {.shown = 2, .learnt = 1, .seconds = 90});
    // 90 seconds are written as 1 whole minute.
    SaveAll(store, defaultDataRecord(), &history);
    QCOMPARE(readHistoryFile(store.paths().HistoryPath).history.lines(today),
             QStringList{today.toString(Qt::ISODate) + "\tEnglish.txt\t2\t1\t1"});
    // The save of the program's own files comes first; a history that cannot be written
    // leaves them written.
    QVERIFY(QFile::remove(store.paths().HistoryPath));
    QVERIFY(QDir().mkpath(store.paths().HistoryPath + "/blocked"));
    // Removed so that its reappearance proves the program's own files were written before the
    // history failed.
    QFile::remove(store.paths().LearntNumbersPath);
    QVERIFY_THROWS_EXCEPTION(FileError, SaveAll(store, defaultDataRecord(), &history));
    QVERIFY(QFileInfo::exists(store.paths().LearntNumbersPath));
}

QTEST_GUILESS_MAIN(TestLearningHistory)
#include "tst_learninghistory.moc"
