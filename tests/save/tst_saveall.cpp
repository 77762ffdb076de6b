/*
 * Checks that SaveAll and the snapshot path write the settings record, the open dictionary, the
 * last-dictionary file, the learnt list, the learnt numbers and the review schedule. Each test
 * builds its own DictionaryStore over folders made by PrepareDataFolders inside a temporary
 * directory, saves, and then reads the files back. The tests cover the order of writing, where a
 * failure stops the save, and when a schedule file is written at all.
 */
#include "TestFiles.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "review/ScheduleFile.h"
#include "save/SaveAll.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

#include <QtTest>

using TestFiles::read;
using TestFiles::write;

class TestSaveAll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void writesEverything();
    void stopsAtTheFirstFailureAfterTheRecord();
    void writesTheScheduleOnceItHoldsACard();
};

void TestSaveAll::writesEverything()
{
    QTemporaryDir exe;
    DictionaryStore store(PrepareDataFolders(exe.path(), exe.filePath("Documents")));
    write(store.paths().DictDir + "/A.txt", "a = 1\r\n");
    store.LoadMyDict("A", true);
    store.MyDictSL.append("b = 2");
    store.LearntSL.append("c = 3");
    store.LearntNumber = 1;
    DataRecord record = defaultDataRecord();
    record.LearningMode = 2;

    SaveAll(store, record);

    DataRecord readBack = defaultDataRecord();
    QCOMPARE(readDataFile(store.paths().DataFilePath, readBack), SettingsFileStatus::Loaded);
    QCOMPARE(readBack.LearningMode, 2);
    // The dictionary is written with a UTF-8 byte order mark and CRLF line ends: the loaded line,
    // then the appended one.
    QCOMPARE(read(store.paths().DictDir + "/A.txt"), QByteArray("\xEF\xBB\xBF" "a = 1\r\nb = 2\r\n"));
    // Only the start of the last-dictionary file is checked, and it must begin with the open
    // dictionary's path.
    QVERIFY(read(store.paths().LastDictFilePath).startsWith(store.MyDictPath.toUtf8()));
    QVERIFY(read(store.paths().LearntPath).contains("c = 3"));
    QVERIFY(QFileInfo::exists(store.paths().LearntNumbersPath));
}

// The record comes first, then the learnt list: a dictionary that cannot be written stops the
// save after them.
void TestSaveAll::stopsAtTheFirstFailureAfterTheRecord()
{
    QTemporaryDir exe;
    DictionaryStore store(PrepareDataFolders(exe.path(), exe.filePath("Documents")));
    write(store.paths().DictDir + "/A.txt", "a = 1\r\n");
    store.LoadMyDict("A", true);
    store.MyDictSL.append("b = 2");
    // Putting a folder where the dictionary file was makes only the dictionary write fail, while
    // the record and learnt list paths can still be written.
    QVERIFY(QFile::remove(store.paths().DictDir + "/A.txt"));
    QVERIFY(QDir().mkpath(store.paths().DictDir + "/A.txt"));

    QVERIFY_THROWS_EXCEPTION(FileError, SaveAll(store, defaultDataRecord()));
    // The record is already on disk at its full length when the dictionary fails.
    QCOMPARE(read(store.paths().DataFilePath).size(), 624);
    QVERIFY(QFileInfo::exists(store.paths().LearntPath));
    // The learnt numbers file comes after the dictionary, so its absence shows the save stopped at
    // the failure.
    QVERIFY(!QFileInfo::exists(store.paths().LearntNumbersPath));
}

// The schedule is written with the rest, from the save's own copy; a learner who never learnt a
// card gets no file, and one whose last card left the schedule gets an empty one.
void TestSaveAll::writesTheScheduleOnceItHoldsACard()
{
    QTemporaryDir exe;
    DictionaryStore store(PrepareDataFolders(exe.path(), exe.filePath("Documents")));
    const QString path = store.paths().ReviewSchedulePath;
    Schedule schedule;
    // An empty schedule with no file on disk leaves no schedule file.
    SaveAll(store, defaultDataRecord(), nullptr, &schedule);
    QVERIFY(!QFileInfo::exists(path));

    const ScheduleKey cat{"A.txt", "cat = кошка"};
    schedule.enter(cat, QDate(2026, 3, 10));
    SaveSnapshot snapshot = takeSnapshot(store, defaultDataRecord(), nullptr, &schedule);
    // The card is taken back after the snapshot, so what is written shows the snapshot holds its
    // own copy of the schedule.
    schedule.takeBack(cat);
    writeSnapshot(snapshot);
    store.ownFilesWritten(snapshot.files, true);
    QCOMPARE(read(path), QByteArray("\xEF\xBB\xBF" "A.txt\tcat = кошка\t2026-03-10:L\r\n"));

    SaveAll(store, defaultDataRecord(), nullptr, &schedule);
    // Once the schedule is emptied, the existing file is rewritten to just the byte order mark,
    // and reading it gives no cards.
    QCOMPARE(read(path), QByteArray("\xEF\xBB\xBF"));
    QCOMPARE(ScheduleFile::read(path).schedule.cards().size(), 0);
}

QTEST_GUILESS_MAIN(TestSaveAll)
#include "tst_saveall.moc"
