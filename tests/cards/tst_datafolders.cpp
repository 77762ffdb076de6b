/*
 * Tests of the helpers that name data files and prepare the program's folders. The folder tests
 * make temporary directories standing for the program folder and the documents folder, call
 * PrepareDataFolders, and check the paths in the returned DataPaths and what it created or copied.
 * touch makes the fixture files those tests start from.
 */
#include "cards/DataPaths.h"
#include "cards/FileNames.h"
#include "cards/TextFile.h"

#include <QtTest>

namespace {

// The parent folders are created first because QFile does not create them; the default bytes form
// a one-card word list.
void touch(const QString& path, const QByteArray& bytes = "a = b\r\n")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestDataFolders : public QObject
{
    Q_OBJECT

private slots:
    void bareFileName_data();
    void bareFileName();
    void namesWithoutExt();
    void listFiles();
    void firstStartInEmptyFolder();
    void firstStartCopiesShippedTree();
    void existingDictionariesAreNotRefreshed();
    void userPhoneticFolderWins();
    void lastDictionaryPointer();
};

void TestDataFolders::bareFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("bare");
    // The rows show that only .txt, .jpeg and .exe are stripped, in any case, that only the last
    // dot counts, and that dots in folder names are ignored.
    QTest::newRow("txt") << "/data/Vocadrill/Words.txt"
                         << "Words";
    QTest::newRow("no extension") << "Words"
                                  << "Words";
    QTest::newRow("other extension") << "/x/Notes.doc"
                                     << "Notes.doc";
    QTest::newRow("only last dot") << "a.b.TXT"
                                   << "a.b";
    QTest::newRow("Jpeg any case") << "Photo.Jpeg"
                                   << "Photo";
    QTest::newRow("csv stays") << "list.csv"
                               << "list.csv";
    QTest::newRow("exe") << "Vocadrill.exe"
                         << "Vocadrill";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot in folder only") << "/a.b/c"
                                        << "c";
}

void TestDataFolders::bareFileName()
{
    QFETCH(QString, path);
    QTEST(BareFileName(path), "bare");
}

void TestDataFolders::namesWithoutExt()
{
    // A name that is only an extension becomes empty rather than being dropped.
    QStringList list{"/a/Verbs.txt", "/a/x.y.txt", "/a/plain", "/a/.txt"};
    QCOMPARE(NamesWithoutExt(list), (QStringList{"Verbs", "x.y", "plain", ""}));
}

void TestDataFolders::listFiles()
{
    QTemporaryDir dir;
    touch(dir.filePath("b.txt"));
    touch(dir.filePath("A.TXT"));
    touch(dir.filePath("notes.doc"));
    touch(dir.filePath("sub/inner.txt"));
    // Only the top folder is searched, the pattern matches in any case, and the order puts A.TXT
    // before b.txt.
    QCOMPARE(ListFiles(dir.path(), "*.txt"),
             (QStringList{dir.filePath("A.TXT"), dir.filePath("b.txt")}));
}

void TestDataFolders::firstStartInEmptyFolder()
{
    QTemporaryDir exe;
    QTemporaryDir docs;
    // With nothing shipped, the folders are created under the program folder and only the pointer
    // file lives in the documents folder.
    const DataPaths p = PrepareDataFolders(exe.path(), docs.path());
    for (const QString& folder :
         {p.DataDir, p.ShippedDictDir, p.DictDir, p.LearntDir, p.BackgroundsDir + "/0",
          p.BackgroundsDir + "/1", p.BackgroundsDir + "/2"})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QCOMPARE(p.DictDir, exe.path() + "/Vocadrill");
    QCOMPARE(p.DataFilePath, exe.path() + "/Data/DataFile");
    QCOMPARE(p.LearntPath, exe.path() + "/Vocadrill/Learnt/Learnt.txt");
    QCOMPARE(p.PhoneticPath, exe.path() + "/Data/OriginalPhonetic/Phonetic.txt");
    QCOMPARE(p.LearntNumbersPath, exe.path() + "/Data/LearntNumbers.ini");
    QCOMPARE(p.BackupsDir, exe.path() + "/Data/Backups");
    QCOMPARE(p.LastDictFilePath, docs.path() + "/LastDictFileName");
    // Nothing is copied, and neither the data file nor the shipped phonetic folder is created.
    QCOMPARE(QDir(p.DictDir).entryList(QDir::Files), QStringList());
    QVERIFY(!QFileInfo::exists(p.DataFilePath));
    QVERIFY(!QFileInfo::exists(p.ShippedPhoneticDir));
}

void TestDataFolders::firstStartCopiesShippedTree()
{
    QTemporaryDir exe;
    const QString shipped = exe.filePath("Data/OriginalDictionaries");
    touch(shipped + "/English.txt", "cat = кошка\r\n");
    touch(shipped + "/Verbs/Irregular.txt");
    touch(shipped + "/Verbs/Deep/More.txt");
    QDir().mkpath(shipped + "/Empty");
    // An empty documents path leaves the pointer file as a bare relative name.
    const DataPaths p = PrepareDataFolders(exe.path(), QString());
    QVERIFY(QFileInfo(p.DictDir + "/Verbs/Deep/More.txt").isFile());
    QVERIFY(QFileInfo(p.DictDir + "/Verbs/Irregular.txt").isFile());
    QVERIFY(QFileInfo(p.DictDir + "/Empty").isDir());
    // The copied bytes are unchanged, so the non-ASCII text is not recoded.
    QCOMPARE(TextFile::readBytes(p.DictDir + "/English.txt"), QByteArray("cat = кошка\r\n"));
    // No folder named like the dictionary folder with .partial added is left once the copy ends.
    QVERIFY(!QFileInfo::exists(p.DictDir + ".partial"));
    QCOMPARE(p.LastDictFilePath, QString("LastDictFileName"));
}

void TestDataFolders::existingDictionariesAreNotRefreshed()
{
    QTemporaryDir exe;
    touch(exe.filePath("Data/OriginalDictionaries/English.txt"));
    DataPaths p = PrepareDataFolders(exe.path(), exe.path());
    QVERIFY(QFile::remove(p.DictDir + "/English.txt"));
    QVERIFY(QDir(p.BackgroundsDir + "/1").removeRecursively());
    // A second start restores neither a deleted dictionary nor a deleted backgrounds folder;
    // copying happens only when the dictionary folder is missing.
    p = PrepareDataFolders(exe.path(), exe.path());
    QVERIFY(!QFileInfo::exists(p.DictDir + "/English.txt"));
    QVERIFY(!QFileInfo::exists(p.BackgroundsDir + "/1"));

    // After the learner removed the whole folder, the shipped dictionaries come back.
    QVERIFY(QDir(p.DictDir).removeRecursively());
    p = PrepareDataFolders(exe.path(), exe.path());
    QVERIFY(QFileInfo(p.DictDir + "/English.txt").isFile());
}

void TestDataFolders::userPhoneticFolderWins()
{
    QTemporaryDir exe;
    touch(exe.filePath("Data/OriginalPhonetic/Phonetic.txt"));
    QDir().mkpath(exe.filePath("Vocadrill/Phonetic"));
    const DataPaths p = PrepareDataFolders(exe.path(), exe.path());
    // A Vocadrill/Phonetic folder of the user is chosen even though it is empty and the shipped
    // file exists.
    QCOMPARE(p.PhoneticPath, exe.path() + "/Vocadrill/Phonetic/Phonetic.txt");
}

void TestDataFolders::lastDictionaryPointer()
{
    QTemporaryDir exe;
    const DataPaths p = PrepareDataFolders(exe.path(), exe.path());
    // Without a pointer file the result is empty; a non-ASCII path written by writeOnePath reads
    // back the same.
    QCOMPARE(ReadLastDictPath(p), QString());
    TextFile::writeOnePath(p.LastDictFilePath, p.DictDir + "/Слова.txt");
    QCOMPARE(ReadLastDictPath(p), p.DictDir + "/Слова.txt");
}

// No widgets are used, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
