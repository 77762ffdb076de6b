/*
 * Tests DictionaryStore against real files in a fresh temporary folder for each test. init builds
 * the data folders under a QTemporaryDir and a store over them, and cleanup drops the store before
 * the folder. Each test writes dictionary files with TestFiles::write and drives the store through
 * LoadDictionaries, LoadMyDict, SaveOwnFiles and takeBackLearnt. It then checks both the bytes
 * left on disk, read back with TestFiles::read, and the store's lists and counters in memory.
 * Failing saves are provoked by putting a folder where a file should be, and must throw FileError.
 */
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "cards/LegacyEncoding.h"
#include "cards/TextFile.h"
#include "TestFiles.h"

#include <QtTest>

using TestFiles::read;
using TestFiles::write;

namespace {

// Expected rewritten files start with these bytes; a file still byte-identical to what was read
// keeps its own start, so expectations prepend this only after a rewrite.
const QByteArray bom("\xEF\xBB\xBF");

} // namespace

class TestDictionaryStore : public QObject
{
    Q_OBJECT

private slots:
    // Fixing the collation locale once for the run makes the name order checked in
    // listIsInTheOrderOfNames independent of the machine's locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void init();
    void cleanup();

    void openKeepsCardsAndSaveWritesThem();
    void legacyListKeepsItsBytesUntilACardChanges();
    void listedDictionariesAllOpen();
    void listIsInTheOrderOfNames_data();
    void listIsInTheOrderOfNames();
    void noProperLines_data();
    void noProperLines();
    void missingFileLeavesStateAlone();
    void switchingWritesUnsavedChangesAndProgress();
    void learntListMergesWithoutDuplicates();
    void learningTakenBackLeavesTheLearntList();
    void saveWithoutDictionary();
    void failedSaveStopsAndKeepsMemory();
    void saveStoppedBetweenFilesKeepsEveryCard_data();
    void saveStoppedBetweenFilesKeepsEveryCard();

private:
    DictionaryStore& store() { return *m_store; }
    // Path of a dictionary file in the folder the store reads from, under the temporary program
    // folder; MyDictPath is compared against it, so it must match where PrepareDataFolders puts
    // DictDir.
    QString dict(const QString& name) const { return m_exe->path() + "/Vocadrill/" + name; }

    // Temporary folder passed to PrepareDataFolders as the program folder, with Documents inside
    // it.
    std::unique_ptr<QTemporaryDir> m_exe;
    std::unique_ptr<DictionaryStore> m_store;
};

void TestDictionaryStore::init()
{
    // A new folder for every test, so no file written by one test is seen by the next.
    m_exe = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<DictionaryStore>(
        PrepareDataFolders(m_exe->path(), m_exe->filePath("Documents")));
}

void TestDictionaryStore::cleanup()
{
    // The store goes first, so it is destroyed before the folder its paths point into is deleted.
    m_store.reset();
    m_exe.reset();
}

void TestDictionaryStore::openKeepsCardsAndSaveWritesThem()
{
    // The file mixes an LF ending, a blank line, a heading and a CRLF ending, with and without
    // spaces around '='; only the two card lines reach MyDictSL.
    write(dict("Animals.txt"), "cat = кошка\n\nAnimals:\r\ndog=собака");
    QSignalSpy counters(&store(), &DictionaryStore::countersChanged);
    const auto result = store().LoadMyDict("Animals", true);
    QCOMPARE(store().MyDictSL.lines(), (QStringList{"cat = кошка", "dog=собака"}));
    QCOMPARE(store().openFileName(), QString("Animals.txt"));
    QVERIFY(!result.noProperLines);
    // One load emits countersChanged exactly once.
    QCOMPARE(counters.count(), 1);
    QCOMPARE(store().counters().dictName, QString("Animals"));
    QCOMPARE(store().counters().lines, 2);

    // A save with no card changed leaves the dictionary's bytes as read, writes the open
    // dictionary's full path plus CRLF as the pointer, and creates no DataFilePath.
    store().SaveOwnFiles();
    QCOMPARE(read(dict("Animals.txt")), QByteArray("cat = кошка\n\nAnimals:\r\ndog=собака"));
    QCOMPARE(read(store().paths().LastDictFilePath), (dict("Animals.txt") + "\r\n").toUtf8());
    QVERIFY(!QFileInfo::exists(store().paths().DataFilePath));

    // Once a card is added, the whole file is rewritten: mark first, CRLF endings, heading and
    // blank line gone, cards in list order.
    store().MyDictSL.append("ant = муравей");
    store().SaveOwnFiles();
    QCOMPARE(read(dict("Animals.txt")), bom + "cat = кошка\r\ndog=собака\r\nant = муравей\r\n");
}

// A list in a legacy page opens right on an English UTF-8 locale and keeps its bytes until a
// card changes; the first rewrite tells once how the file changed form.
void TestDictionaryStore::legacyListKeepsItsBytesUntilACardChanges()
{
    // The program's legacy page differs from the page the file is encoded in, yet the cards read
    // back in Cyrillic, so the load does not decode with that setting alone.
    setProgramLegacyEncoding(LegacyEncoding{true, "windows-1252"});
    const QByteArray bytes =
        QStringEncoder("windows-1251")
            .encode(QString("Животные:\r\ncat = кошка\r\n\r\ndog = собака\r\n"));
    write(dict("Animals.txt"), bytes);
    QSignalSpy told(&store(), &DictionaryStore::formChanged);
    store().LoadMyDict("Animals", true);
    QCOMPARE(store().MyDictSL.lines(), (QStringList{"cat = кошка", "dog = собака"}));
    // Two unchanged save and reload rounds must leave the bytes identical and emit no formChanged.
    store().SaveOwnFiles();
    store().LoadMyDict("Animals", true);
    store().SaveOwnFiles();
    QCOMPARE(read(dict("Animals.txt")), bytes);
    QCOMPARE(told.count(), 0);

    // Swapping two cards is a change, so this save rewrites the file, reports the change of form
    // once with these values and leaves one backup of the old file.
    store().MyDictSL.move(0, 1);
    store().SaveOwnFiles();
    QCOMPARE(read(dict("Animals.txt")), bom + "dog = собака\r\ncat = кошка\r\n");
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().value<DictionaryStore::FormChange>(),
             (DictionaryStore::FormChange{true, 2}));
    QCOMPARE(store().backups().backupsOf("Animals").size(), 1);

    // A second rewrite of the already rewritten file emits no further formChanged.
    store().MyDictSL.move(0, 1);
    store().SaveOwnFiles();
    QCOMPARE(told.count(), 1);
}

// Every listed name opens its own file, also names that end in a cut extension or whose
// extension is in capitals.
void TestDictionaryStore::listedDictionariesAllOpen()
{
    // Only these first three files should be listed: notes.doc lacks the extension and inner.txt
    // sits in a subfolder.
    write(dict("a.txt"), "a = 1\r\n");
    write(dict("B.TXT"), "b = 2\r\n");
    write(dict("Photo.jpg.txt"), "photo = фото\r\n");
    write(dict("notes.doc"), "n = 3\r\n");
    write(dict("Learnt/inner.txt"), "i = 4\r\n");
    const auto list = store().LoadDictionaries();
    using Item = DictionaryStore::DictItem;
    // Names drop only the last extension, whatever its case, so "Photo.jpg.txt" lists as
    // "Photo.jpg".
    QCOMPARE(list.items,
             (QList<Item>{{"a", "a.txt"}, {"B", "B.TXT"}, {"Photo.jpg", "Photo.jpg.txt"}}));
    // Listing opens nothing.
    QCOMPARE(store().openFileName(), QString());
    for (const Item& item : list.items) {
        // LoadMyDict is given the full file name here, while counters still report the name
        // without extension.
        store().LoadMyDict(item.fileName, true);
        QCOMPARE(store().openFileName(), item.fileName);
        QCOMPARE(store().MyDictPath, dict(item.fileName));
        QCOMPARE(store().MyDictSL.count(), 1);
        QCOMPARE(store().counters().dictName, item.name);
    }
}

void TestDictionaryStore::listIsInTheOrderOfNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    // Numbers inside names compare by value, so 2 comes before 10, and case is ignored, so "lesson
    // 1" comes first.
    QTest::newRow("numbers inside names")
        << QStringList{"Lesson 10.txt", "Lesson 2.txt", "lesson 1.txt"}
        << QStringList{"lesson 1", "Lesson 2", "Lesson 10"};
    // The bare name comes first, then the copies by their number in brackets (1, 2, 10), then
    // "Words utf16".
    QTest::newRow("a name before its copies")
        << QStringList{"Words utf16.txt", "Words (1).txt", "Words.txt", "Words (10).txt",
                       "Words (2).txt"}
        << QStringList{"Words", "Words (1)", "Words (2)", "Words (10)", "Words utf16"};
    // Case is ignored and, under the English collation set in initTestCase, Latin names come
    // before Cyrillic ones.
    QTest::newRow("case and script") << QStringList{"b.txt", "Слова.txt", "A.txt", "c.TXT"}
                                     << QStringList{"A", "b", "c", "Слова"};
}

void TestDictionaryStore::listIsInTheOrderOfNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    // Every file holds the same single card, so only the names decide the order.
    for (const QString& file : files)
        write(dict(file), "a = 1\r\n");
    QStringList listed;
    for (const DictionaryStore::DictItem& item : store().LoadDictionaries().items)
        listed << item.name;
    QCOMPARE(listed, names);
}

void TestDictionaryStore::noProperLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("warn");
    // A heading and a line with nothing before '=' give no card, so a load asked to warn reports
    // noProperLines.
    QTest::newRow("headings only, warned") << QByteArray("Animals:\r\n= b\r\n") << true;
    QTest::newRow("empty file, warned") << QByteArray() << true;
    // A file holding only the mark gives no card; here the load is not asked to warn.
    QTest::newRow("only a mark, silent") << bom << false;
}

void TestDictionaryStore::noProperLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warn);
    write(dict("Empty.txt"), bytes);
    const auto result = store().LoadMyDict("Empty", warn);
    // The warn flag passed in is expected back as noProperLines in every row.
    QCOMPARE(result.noProperLines, warn);
    // Even with no cards the file becomes the open dictionary, with an empty list.
    QCOMPARE(store().openFileName(), QString("Empty.txt"));
    QCOMPARE(store().MyDictPath, dict("Empty.txt"));
    QVERIFY(store().MyDictSL.isEmpty());
}

void TestDictionaryStore::missingFileLeavesStateAlone()
{
    write(dict("A.txt"), "a = 1\r\n");
    store().LoadMyDict("A", true);
    store().LearntNumber = 5;
    // A full path outside the dictionary folder that does not exist.
    const auto result = store().LoadMyDict(m_exe->path() + "/elsewhere/Missing.txt", true);
    // The failed load clears the open name and path but keeps the previous cards and LearntNumber,
    // and gives no warning.
    QCOMPARE(store().openFileName(), QString());
    QVERIFY(!result.noProperLines);
    QCOMPARE(store().MyDictPath, QString());
    QCOMPARE(store().MyDictSL.lines(), QStringList{"a = 1"});
    QCOMPARE(store().LearntNumber, 5);
}

void TestDictionaryStore::switchingWritesUnsavedChangesAndProgress()
{
    write(dict("A.txt"), "a = 1\r\n");
    write(dict("B.txt"), "b = 2\r\n");
    store().LoadMyDict("A", true);
    store().MyDictSL.append("c = 3");
    store().LearntNumber = 2;
    // Switching to B first writes A with its unsaved card.
    store().LoadMyDict("B", true);
    QCOMPARE(read(dict("A.txt")), bom + "a = 1\r\nc = 3\r\n");
    // LearntNumber belongs to each dictionary: B starts at 0, and reopening A restores the 2 saved
    // on the switch.
    QCOMPARE(store().LearntNumber, 0);
    store().LoadMyDict("A", true);
    QCOMPARE(store().LearntNumber, 2);
    QCOMPARE(store().MyDictSL.lines(), (QStringList{"a = 1", "c = 3"}));
    // Reopening without a change leaves the file as it was read.
    write(dict("B.txt"), "b = 2\n");
    store().LoadMyDict("B", true);
    store().LoadMyDict("A", true);
    QCOMPARE(read(dict("B.txt")), QByteArray("b = 2\n"));
}

void TestDictionaryStore::learntListMergesWithoutDuplicates()
{
    // The file already holds cat, which is also appended in memory, and ant is appended twice.
    write(store().paths().LearntPath, "dog = собака\r\ncat = кошка\r\n");
    store().LearntSL.append("cat = кошка");
    store().LearntSL.append("ant = муравей");
    store().LearntSL.append("ant = муравей");
    // The second save must add no line the first already wrote.
    store().SaveOwnFiles();
    store().SaveOwnFiles();
    // The merged file holds each card once, in alphabetical order.
    QCOMPARE(read(store().paths().LearntPath),
             bom + "ant = муравей\r\ncat = кошка\r\ndog = собака\r\n");
    // The duplicates are dropped only in the file; memory keeps all three entries.
    QCOMPARE(store().LearntSL.count(), 3);
}

// A learning taken back leaves the learnt list file at the next save, but a line the file held
// before the run stays in it.
void TestDictionaryStore::learningTakenBackLeavesTheLearntList()
{
    write(store().paths().LearntPath, bom + "old = 0\r\n");
    store().LearntSL.append("new = 1");
    store().LearntSL.append("old = 0");
    store().SaveOwnFiles();
    QCOMPARE(read(store().paths().LearntPath), bom + "new = 1\r\nold = 0\r\n");

    // Taking back both cards empties the list in memory, yet at the next save only "new = 1"
    // leaves the file.
    store().takeBackLearnt("new = 1");
    store().takeBackLearnt("old = 0");
    QCOMPARE(store().LearntSL.lines(), QStringList());
    store().SaveOwnFiles();
    QCOMPARE(read(store().paths().LearntPath), bom + "old = 0\r\n");

    // Learnt again, the card returns to the file alongside the kept old line.
    store().LearntSL.append("new = 1");
    store().SaveOwnFiles();
    QCOMPARE(read(store().paths().LearntPath), bom + "new = 1\r\nold = 0\r\n");
}

void TestDictionaryStore::saveWithoutDictionary()
{
    // A card in memory with no dictionary open has no file to go to.
    store().MyDictSL.append("x = y");
    store().SaveOwnFiles();
    // The save still writes an empty pointer and a learnt list holding only the mark, and writes
    // no dictionary and no learnt numbers.
    QCOMPARE(read(store().paths().LastDictFilePath), QByteArray());
    QCOMPARE(read(store().paths().LearntPath), bom);
    QCOMPARE(QDir(store().paths().DictDir).entryList(QDir::Files), QStringList());
    QVERIFY(!QFileInfo::exists(store().paths().LearntNumbersPath));
}

void TestDictionaryStore::failedSaveStopsAndKeepsMemory()
{
    write(dict("A.txt"), "a = 1\r\n");
    store().LoadMyDict("A", true);
    store().MyDictSL.append("b = 2");
    // A folder in the place of the learnt list: the save stops at its first step.
    QVERIFY(QDir().mkpath(store().paths().LearntPath));
    // Set before the failing save so the final reload shows it was written by the later save.
    store().LearntNumber = 4;
    // The throw comes before the dictionary and learnt numbers are written, and the cards in
    // memory stay.
    QVERIFY_THROWS_EXCEPTION(FileError, store().SaveOwnFiles());
    QCOMPARE(read(dict("A.txt")), QByteArray("a = 1\r\n"));
    QVERIFY(!QFileInfo::exists(store().paths().LearntNumbersPath));
    QCOMPARE(store().MyDictSL.count(), 2);

    QVERIFY(QDir(store().paths().LearntPath).removeRecursively());
    // With the folder gone, the same save succeeds and LearntNumber 4 survives a reload.
    store().SaveOwnFiles();
    store().LoadMyDict("A", true);
    QCOMPARE(store().LearntNumber, 4);
}

void TestDictionaryStore::saveStoppedBetweenFilesKeepsEveryCard_data()
{
    // takenBack: whether the card is first saved as learnt and then taken back; switching: whether
    // the failure comes from switching dictionaries instead of SaveOwnFiles; blocked: which file a
    // folder replaces.
    QTest::addColumn<bool>("takenBack");
    QTest::addColumn<bool>("switching");
    QTest::addColumn<QString>("blocked");
    QTest::newRow("learnt, learnt list blocked") << false << false << "learnt list";
    QTest::newRow("learnt, switch, learnt list blocked") << false << true << "learnt list";
    QTest::newRow("learnt, dictionary blocked") << false << false << "dictionary";
    QTest::newRow("taken back, dictionary blocked") << true << false << "dictionary";
    QTest::newRow("taken back, pointer blocked") << true << false << "pointer";
}

// A card thrown out as learnt goes from the dictionary to the learnt list, and one taken back
// goes the other way. A save (or the switch to another dictionary) that stops at a file, as a
// kill may stop it anywhere, leaves the card in the dictionary's file or in the learnt list's,
// and the next save leaves it in the one it belongs to.
void TestDictionaryStore::saveStoppedBetweenFilesKeepsEveryCard()
{
    QFETCH(bool, takenBack);
    QFETCH(bool, switching);
    QFETCH(QString, blocked);
    const QString card = "cat = кошка";
    write(dict("A.txt"), "cat = кошка\r\ndog = собака\r\n");
    write(dict("B.txt"), "ant = муравей\r\n");
    store().LoadMyDict("A", true);
    // In memory the card moves from the dictionary to the learnt list.
    store().MyDictSL.removeAt(0);
    store().LearntSL.append(card);
    // The first save writes the move to both files; the card then goes back to the dictionary in
    // memory only.
    if (takenBack) {
        store().SaveOwnFiles();
        store().MyDictSL.insert(0, card);
        store().takeBackLearnt(card);
    }

    // A folder stands in the place of the blocked file, which is kept aside meanwhile.
    const QString path = blocked == "learnt list" ? store().paths().LearntPath
                         : blocked == "pointer"   ? store().paths().LastDictFilePath
                                                  : dict("A.txt");
    const QString aside = path + ".aside";
    // The file may not exist yet, for example the pointer before any save, so there may be nothing
    // to set aside.
    QVERIFY(!QFileInfo::exists(path) || QFile::rename(path, aside));
    QVERIFY(QDir().mkpath(path));
    // Loading B saves A first, so the switch meets the blocked file just as SaveOwnFiles does.
    if (switching)
        QVERIFY_THROWS_EXCEPTION(FileError, store().LoadMyDict("B", true));
    else
        QVERIFY_THROWS_EXCEPTION(FileError, store().SaveOwnFiles());
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(!QFileInfo::exists(aside) || QFile::rename(aside, path));
    const auto holds = [&](const QString& file) { return read(file).contains(card.toUtf8()); };
    // Wherever the save stopped, the card is still in at least one of the two files.
    QVERIFY(holds(dict("A.txt")) || holds(store().paths().LearntPath));

    // A complete save then leaves it in exactly one: the dictionary if taken back, otherwise the
    // learnt list.
    store().SaveOwnFiles();
    QCOMPARE(holds(dict("A.txt")), takenBack);
    QCOMPARE(holds(store().paths().LearntPath), !takenBack);
}

QTEST_GUILESS_MAIN(TestDictionaryStore)
#include "tst_dictionarystore.moc"
