/*
 * Checks the progress store through IniRead, IniWrite and IniDelete. The store is a file of
 * sections and key=value counts, one per dictionary path. Reads run against a hand-edited fixture,
 * and each row pins one rule for matching keys or parsing values. Changes start from given bytes
 * and compare the whole file afterwards with storeBytes, so layout, CR LF line ends and the
 * byte-order mark are fixed as well. Other tests check that damaged stores keep their counts, that
 * unusual paths round-trip under a windows-1251 legacy encoding, and that folder, permission and
 * path failures throw FileError. init gives every test function and data row a fresh temporary
 * folder, and cleanup restores the default legacy encoding.
 */
#include "cards/FileError.h"
#include "cards/LegacyEncoding.h"
#include "cards/ProgressStore.h"
#include "CorpusTsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a store that was never made compares
// as no bytes instead of failing here.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so a failed open or short write is recorded
// as a failure but the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes the store is written with: UTF-8 with a byte-order mark, CR LF after every line.
QByteArray storeBytes(const QStringList& lines)
{
    // Even an empty list yields these three mark bytes, so the "delete without a store" row
    // expects a file holding only the mark afterwards.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

class TestProgressStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void read_data();
    void read();
    void writeKeepsWhatTheReadingRulesKeep();
    void change_data();
    void change();
    void damagedStoreKeepsItsCounts_data();
    void damagedStoreKeepsItsCounts();
    void pathsAreFoundAgain_data();
    void pathsAreFoundAgain();
    void folderInPlaceOfStore();
    void storeWithoutReadPermissionIsKept();
    void writeErrorThrows();

private:
    // Held by pointer so that init can replace it for each test; the replaced folder is removed
    // with its contents, because QTemporaryDir removes itself by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the store inside the current temporary folder; init names it but does not create the
    // file.
    QString m_store;
};

void TestProgressStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = m_dir->filePath("LearntNumbers.ini");
}

void TestProgressStore::cleanup()
{
    // pathsAreFoundAgain switches the program-wide legacy encoding, and resetting it after every
    // test keeps that setting out of the tests that follow.
    setProgramLegacyEncoding(LegacyEncoding());
}

// All rows but the last three read one hand-edited fixture, so each row isolates one rule through
// the path it asks for.
void TestProgressStore::read_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("dictPath");
    QTest::addColumn<int>("count");
    const QString handEdited = CorpusTsv::fixture("progress/hand_edited.ini");
    QTest::newRow("entry") << handEdited << "/d/English verbs.txt" << 12;
    // Same entry as the row above in other capitals, so keys match regardless of letter case.
    QTest::newRow("other letter case") << handEdited << "/D/ENGLISH VERBS.TXT" << 12;
    QTest::newRow("key and value trimmed") << handEdited << "/d/Spaced.txt" << 4;
    // The path holds an equals sign that the store keeps as a star, so the lookup must make the
    // same substitution to find the entry.
    QTest::newRow("equals sign stored as star") << handEdited << "/d/Rules a=b.txt" << 3;
    // Both hexadecimal rows expect 26, so a 0x or 0X prefix switches the value to base 16.
    QTest::newRow("hexadecimal") << handEdited << "/d/Hex.txt" << 26;
    QTest::newRow("hexadecimal, capital X") << handEdited << "/d/Hex upper.txt" << 26;
    // A prefix with no digits after it reads as 0, and so does a word.
    QTest::newRow("bare 0x") << handEdited << "/d/Bare hex.txt" << 0;
    QTest::newRow("not a number") << handEdited << "/d/Word.txt" << 0;
    QTest::newRow("negative") << handEdited << "/d/Negative.txt" << -5;
    // A value too large for an int reads as 0, not as a truncated number.
    QTest::newRow("beyond 32 bits") << handEdited << "/d/Too big.txt" << 0;
    QTest::newRow("empty value") << handEdited << "/d/Empty.txt" << 0;
    // When a key occurs more than once, the first count wins.
    QTest::newRow("first of several counts") << handEdited << "/d/twice.txt" << 1;
    // Only entries in the store's own section count: a match in another section or above the first
    // header gives 0, while a second appearance of the section still counts.
    QTest::newRow("other section") << handEdited << "/d/other.txt" << 0;
    QTest::newRow("before the first section") << handEdited << "/d/before section.txt" << 0;
    QTest::newRow("section met again") << handEdited << "/d/Later section.txt" << 9;
    // A line without an equals sign is not an entry keyed by the whole line.
    QTest::newRow("line without equals sign") << handEdited << "a line without an equals sign" << 0;
    QTest::newRow("never stored") << handEdited << "/d/never stored.txt" << 0;
    // A store that does not exist, an empty one and one of the mark alone all read as 0 without
    // throwing.
    QTest::newRow("missing store")
        << CorpusTsv::fixture("progress/no such store.ini") << "/d/English verbs.txt" << 0;
    QTest::newRow("empty store") << CorpusTsv::fixture("corpus/lines/empty.txt")
                                 << "/d/English verbs.txt" << 0;
    QTest::newRow("store of a mark only")
        << CorpusTsv::fixture("corpus/lines/bom_only.txt") << "/d/English verbs.txt" << 0;
}

void TestProgressStore::read()
{
    QFETCH(QString, store);
    QFETCH(QString, dictPath);
    // QTEST compares the read count with the row's "count" column.
    QTEST(IniRead(store, dictPath), "count");
}

void TestProgressStore::writeKeepsWhatTheReadingRulesKeep()
{
    // Works on a copy so that the fixture itself is never written.
    QVERIFY(QFile::copy(CorpusTsv::fixture("progress/hand_edited.ini"), m_store));
    // TWICE in capitals must match the fixture's lower-case key; the whole file must then equal
    // the after-write fixture byte for byte, which pins everything the write leaves around the
    // changed entry.
    IniWrite(m_store, "/d/TWICE.txt", 42);
    QCOMPARE(bytesOf(m_store), bytesOf(CorpusTsv::fixture("progress/hand_edited.after-write.ini")));
}

// Selects which of the two mutating calls a change_data row runs.
enum class Change
{
    Write,
    Delete
};

void TestProgressStore::change_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("dictPath");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("after");
    // An empty "before" means there is no store yet.
    QTest::newRow("first write") << QByteArray() << Change::Write << "/d/a.txt" << 2
                                 << QStringList{"[Learnt]", "/d/a.txt=2", ""};
    // There is no store and a delete runs, yet the expected bytes are storeBytes of nothing, which
    // is the mark alone, so the delete leaves a file holding only the mark.
    QTest::newRow("delete without a store")
        << QByteArray() << Change::Delete << "/d/a.txt" << 0 << QStringList{};
    // The section is absent, so it is appended after the existing one with a blank line between;
    // the LF input comes back with CR LF and a mark.
    QTest::newRow("section added at the end")
        << QByteArray("[Other]\nx=1\n") << Change::Write << "/d/a.txt" << 3
        << QStringList{"[Other]", "x=1", "", "[Learnt]", "/d/a.txt=3", ""};
    // All three copies match whatever their capitals; they are removed, and one entry spelt as the
    // written path goes at the end of the section.
    QTest::newRow("three copies in any case leave one")
        << QByteArray("[Learnt]\n/d/a.txt=1\nb=5\n/D/A.TXT=2\n/d/A.txt=3\n") << Change::Write
        << "/d/a.txt" << 7 << QStringList{"[Learnt]", "b=5", "/d/a.txt=7", ""};
    // With four copies, the first three are removed and the fourth is overwritten where it stands,
    // still before b=5.
    QTest::newRow("fourth copy replaced in place")
        << QByteArray("[Learnt]\n/d/a.txt=1\n/d/a.txt=2\n/d/a.txt=3\n/d/a.txt=4\nb=5\n")
        << Change::Write << "/d/a.txt" << 7 << QStringList{"[Learnt]", "/d/a.txt=7", "b=5", ""};
    // Delete also removes three copies and leaves the fourth in place.
    QTest::newRow("delete removes three copies")
        << QByteArray("[Learnt]\n/d/a.txt=1\n/d/a.txt=2\n/d/a.txt=3\n/d/a.txt=4\nb=5\n")
        << Change::Delete << "/d/a.txt" << 0 << QStringList{"[Learnt]", "/d/a.txt=4", "b=5", ""};
    QTest::newRow("delete leaves other dictionaries")
        << QByteArray("[Learnt]\n/d/a.txt=1\n/d/b.txt=2\n") << Change::Delete << "/d/a.txt" << 0
        << QStringList{"[Learnt]", "/d/b.txt=2", ""};
    // A matching key outside the store's section is kept.
    QTest::newRow("delete leaves other sections")
        << QByteArray("[Other]\n/d/a.txt=1\n") << Change::Delete << "/d/a.txt" << 0
        << QStringList{"[Other]", "/d/a.txt=1", ""};
    // The equals sign in the path is written out as a star.
    QTest::newRow("equals sign in the path")
        << QByteArray() << Change::Write << "/d/Rules a=b.txt" << 3
        << QStringList{"[Learnt]", "/d/Rules a*b.txt=3", ""};
    QTest::newRow("negative count") << QByteArray() << Change::Write << "/d/a.txt" << -2
                                    << QStringList{"[Learnt]", "/d/a.txt=-2", ""};
    // A value that does not parse is overwritten rather than kept beside the new one.
    QTest::newRow("value that is not a number replaced")
        << QByteArray("[Learnt]\n/d/a.txt=twelve\n") << Change::Write << "/d/a.txt" << 12
        << QStringList{"[Learnt]", "/d/a.txt=12", ""};
}

void TestProgressStore::change()
{
    QFETCH(QByteArray, before);
    QFETCH(Change, change);
    QFETCH(QString, dictPath);
    QFETCH(int, count);
    QFETCH(QStringList, after);
    // An empty "before" writes no file at all, so the change itself must create the store.
    if (!before.isEmpty())
        writeFile(m_store, before);
    if (change == Change::Write)
        IniWrite(m_store, dictPath, count);
    else
        IniDelete(m_store, dictPath);
    // Compares the entire file, so line ends, the mark and entry order all count.
    QCOMPARE(bytesOf(m_store), storeBytes(after));
}

// A store that does not read cleanly still gives its counts, and a write keeps every entry: the
// entries of the first and the last path, around damage, keep their keys, non-ASCII ones too.
void TestProgressStore::damagedStoreKeepsItsCounts_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    const QString a = "/d/a.txt";
    const QString c = "/d/c.txt";
    // The middle entry holds a byte that is not valid UTF-8; the entries before and after it must
    // still read 5 and 7.
    QTest::newRow("byte that breaks UTF-8 after the mark")
        << QByteArray("\xEF\xBB\xBF[Learnt]\r\n/d/a.txt=5\r\n/d/b\xFF.txt=2\r\n/d/c.txt=7\r\n")
        << a << c;
    // Entries read even though no section header precedes them.
    QTest::newRow("no section header")
        << QByteArray("\xEF\xBB\xBF/d/a.txt=5\r\n/d/b.txt=2\r\n/d/c.txt=7\r\n") << a << c;
    QTest::newRow("damaged section header")
        << QByteArray("\xEF\xBB\xBF[Lea\r\n/d/a.txt=5\r\n/d/b.txt=2\r\n/d/c.txt=7\r\n") << a << c;
    const QString verbs = "/home/ученик/Словари/Глаголы.txt";
    const QString japanese = "/home/ученик/Словари/日本語.txt";
    QTest::newRow("non-ASCII paths around a damaged line")
        << "\xEF\xBB\xBF[Learnt]\r\n" + verbs.toUtf8() + "=5\r\n/d/b\xFF.txt=2\r\n" +
               japanese.toUtf8() + "=7\r\n"
        << verbs << japanese;
    // The second entry's path is in an 8-bit Cyrillic page, not UTF-8; the row expects its count 7
    // under the Cyrillic name given as "last".
    QTest::newRow("damaged line in the Cyrillic 8-bit page")
        << "\xEF\xBB\xBF[Learnt]\r\n" + verbs.toUtf8() +
               "=5\r\n/d/\xCA\xEE\xF8\xEA\xE8.txt=7\r\n"
        << verbs << "/d/Кошки.txt";
}

void TestProgressStore::damagedStoreKeepsItsCounts()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, first);
    QFETCH(QString, last);
    writeFile(m_store, before);
    // Counts the equals bytes in the raw file, one per entry in these rows, so a write that drops
    // or duplicates a line changes the number.
    const auto entries = [this] { return bytesOf(m_store).count('='); };
    const qsizetype held = entries();
    QCOMPARE(IniRead(m_store, first), 5);
    QCOMPARE(IniRead(m_store, last), 7);
    // Changing the first entry makes the store rewrite the damaged file; the last entry must come
    // back with its key and count intact.
    IniWrite(m_store, first, 6);
    QCOMPARE(IniRead(m_store, first), 6);
    QCOMPARE(IniRead(m_store, last), 7);
    // The number of entries is the same before and after the write.
    QCOMPARE(entries(), held);
}

void TestProgressStore::pathsAreFoundAgain_data()
{
    QTest::addColumn<QString>("dictPath");
    QTest::newRow("Cyrillic and CJK") << "/home/ученик/Словари/日本語.txt";
    QTest::newRow("beyond the basic plane") << "/d/\U0001F600 smile.txt";
    QTest::newRow("equals sign") << "/d/Rules a=b.txt";
    // The path holds a line break, and the read must still find the entry, so the break cannot end
    // it early.
    QTest::newRow("line break") << "/d/two\nlines.txt";
    QTest::newRow("carriage return") << "/d/two\rlines.txt";
}

void TestProgressStore::pathsAreFoundAgain()
{
    QFETCH(QString, dictPath);
    // A locale whose legacy code page cannot hold most of these paths.
    setProgramLegacyEncoding(LegacyEncoding{false, "windows-1251"});
    // A second entry sits next to the tested one, so the later checks show that read and delete
    // touch only the matching key.
    IniWrite(m_store, dictPath, 5);
    IniWrite(m_store, "/d/other.txt", 1);
    QCOMPARE(IniRead(m_store, dictPath), 5);
    QCOMPARE(IniRead(m_store, "/d/other.txt"), 1);
    // After the delete the path reads 0 and its neighbour still reads 1.
    IniDelete(m_store, dictPath);
    QCOMPARE(IniRead(m_store, dictPath), 0);
    QCOMPARE(IniRead(m_store, "/d/other.txt"), 1);
}

void TestProgressStore::folderInPlaceOfStore()
{
    // A directory takes the store's name, so every call meets a folder where a file should be.
    QVERIFY(QDir().mkdir(m_store));
    QVERIFY_THROWS_EXCEPTION(FileError, IniRead(m_store, "/d/a.txt"));
    QVERIFY_THROWS_EXCEPTION(FileError, IniWrite(m_store, "/d/a.txt", 1));
    QVERIFY_THROWS_EXCEPTION(FileError, IniDelete(m_store, "/d/a.txt"));
    // None of the failing calls removes or replaces the folder.
    QVERIFY(QFileInfo(m_store).isDir());
}

void TestProgressStore::storeWithoutReadPermissionIsKept()
{
    const QByteArray stored("[Learnt]\n/d/a.txt=3\n");
    writeFile(m_store, stored);
    // Only write permission is left, so the store can be opened for writing but not for reading.
    QVERIFY(QFile::setPermissions(m_store, QFile::WriteOwner));
    // A user with elevated rights can read the file anyway, and then the condition under test
    // cannot be made.
    if (QFile(m_store).open(QIODevice::ReadOnly))
        QSKIP("This user may read every file, so the store cannot be made unreadable.");
    // Both changes throw; the comparison below shows they left the file's bytes unchanged.
    QVERIFY_THROWS_EXCEPTION(FileError, IniWrite(m_store, "/d/b.txt", 1));
    QVERIFY_THROWS_EXCEPTION(FileError, IniDelete(m_store, "/d/b.txt"));
    // Read permission is restored first, or bytesOf could not open the file and would return
    // empty.
    QVERIFY(QFile::setPermissions(m_store, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(bytesOf(m_store), stored);
}

void TestProgressStore::writeErrorThrows()
{
    // A file stands where the store's folder must go, so the folder cannot be made.
    QFile blocker(m_dir->filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store's folder would be the path of the plain file just made, so it cannot be created.
    const QString store = m_dir->filePath("blocked/LearntNumbers.ini");
    try {
        IniWrite(store, "/d/a.txt", 1);
        // Reached only when IniWrite returned without throwing.
        QFAIL("IniWrite into a blocked folder did not throw");
    } catch (const FileError& error) {
        // The error message must name the store path.
        QVERIFY(error.message().contains(store));
    }
    // Delete fails on the same path as well.
    QVERIFY_THROWS_EXCEPTION(FileError, IniDelete(store, "/d/a.txt"));
}

QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
