/*
 * Feeds DeckReading files that are damaged or built to be oversized. Each must either be refused
 * with a DeckError naming the file and the reason, or be read with the offending notes counted in
 * Deck::skipped. The refused rows build their file through a MakeFile callback inside a temporary
 * folder. refused() compares the program's entries in the system temp folder before and after each
 * read, so unpacking must clean up even when it throws. Packages are assembled with writeZip,
 * zstdFrame, writeCollection and fileBytes; sqliteFile wraps writeCollection. The remaining tests
 * cover a million empty notes, a 100 MB field, lessons nested half a million deep and a collection
 * in write-ahead mode.
 */
#include "decks/DeckCards.h"
#include "decks/DeckError.h"
#include "decks/DeckReading.h"
#include "PackageWriter.h"

#include <QtTest>

#include <functional>

namespace {

// VOCADRILL_FIXTURES is a string literal joined to the relative path at compile time. The
// truncated-zip row also halves this file.
const QString basicPackage = QStringLiteral(VOCADRILL_FIXTURES "/decks/anki2-basic.apkg");

// meta naming the newest collection.
const QByteArray newestMeta("\x08\x03", 2);

// A zstd frame that declares 100 GB and holds nothing: single segment, an 8-byte size, then
// one empty raw block that is the last.
QByteArray frameDeclaring100Gb()
{
    QByteArray frame("\x28\xb5\x2f\xfd\xe0", 5);
    // 100 << 30 is 107,374,182,400 bytes. The loop writes it least significant byte first: byte i
    // holds bits 8i to 8i+7.
    const quint64 size = 100ULL << 30;
    for (int i = 0; i < 8; ++i)
        frame += char((size >> (8 * i)) & 0xff);
    return frame + QByteArray("\x01\x00\x00", 3);
}

// Every call writes to the same name in dir, so the old file is removed before writeCollection
// makes the new one. An empty path comes back when writing fails. `empty` is the number of empty
// notes to add, as millionEmptyNotes shows by expecting exactly that count skipped.
QString sqliteFile(const QTemporaryDir& dir, const QList<QStringList>& notes, int empty = 0)
{
    const QString path = dir.filePath("collection.sqlite");
    QFile::remove(path);
    return writeCollection(path, notes, empty) ? path : QString();
}

} // namespace

using MakeFile = std::function<bool(const QTemporaryDir& dir, const QString& path)>;
// The callback is stored in a data column, so std::function needs a metatype just as a plain value
// type would.
Q_DECLARE_METATYPE(MakeFile)

class TestHostileDecks : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void millionEmptyNotes();
    void hugeField();
    void endlessLessons();
    void writeAheadCollection();
};

// Decks that are damaged or built to harm: refused with a message that says why, the temporary
// files gone.
void TestHostileDecks::refused_data()
{
    QTest::addColumn<MakeFile>("make");
    QTest::addColumn<QString>("message");
    // The first three rows share one message, each for a different way of unpacking to far more
    // than the package holds. The first is 20 << 20 = 20,971,520 zero bytes deflated in a zip. The
    // second is a frame that declares 100 GiB, and the third is 40 MiB of zeros in a frame that
    // declares no size.
    const QString tooLarge = "the package unpacks to more than it may hold";
    QTest::newRow("zip bomb") << MakeFile([](const QTemporaryDir&, const QString& path) {
        return writeZip(path, {{"collection.anki2", QByteArray(20 << 20, '\0')}});
    }) << tooLarge;
    QTest::newRow("zstd frame declaring 100 GB")
        << MakeFile([](const QTemporaryDir&, const QString& path) {
               return writeZip(path, {{"meta", newestMeta},
                                      {"collection.anki21b", frameDeclaring100Gb()}});
           })
        << tooLarge;
    QTest::newRow("zstd bomb declaring no size")
        << MakeFile([](const QTemporaryDir&, const QString& path) {
               return writeZip(path, {{"meta", newestMeta},
                                      {"collection.anki21b",
                                       zstdFrame(QByteArray(40 << 20, '\0'), false)}});
           })
        << tooLarge;
    // The first half of a valid package, so the zip's central directory is cut away. The write
    // only has to put out at least one byte.
    QTest::newRow("truncated zip") << MakeFile([](const QTemporaryDir&, const QString& path) {
        QFile file(path);
        const QByteArray bytes = fileBytes(basicPackage);
        return file.open(QIODevice::WriteOnly) && file.write(bytes.first(bytes.size() / 2)) > 0;
    }) << "the package is damaged";
    QTest::newRow("truncated zstd frame")
        << MakeFile([](const QTemporaryDir& dir, const QString& path) {
               // A valid collection compressed into a frame and then cut in half, so the zip
               // itself is intact but the frame ends early.
               const QByteArray frame = zstdFrame(fileBytes(sqliteFile(dir, {{"cat", "кошка"}})));
               return writeZip(path, {{"meta", newestMeta},
                                      {"collection.anki21b", frame.first(frame.size() / 2)}});
           })
        << "the package is damaged";
    QTest::newRow("damaged SQLite") << MakeFile([](const QTemporaryDir& dir, const QString& path) {
        // Keeps the first 100 bytes, which are the SQLite header, and the last 100 bytes, and
        // overwrites everything between with 'x'. The file still begins like SQLite, but its pages
        // are garbage.
        QByteArray collection = fileBytes(sqliteFile(dir, {{"cat", "кошка"}}));
        collection.replace(100, collection.size() - 200, QByteArray(collection.size() - 200, 'x'));
        return writeZip(path, {{"collection.anki2", collection}});
    }) << "the package's collection is damaged";
    // 4096 bytes of 'x' with no SQLite header at all. The expected message is the same as for the
    // damaged database.
    QTest::newRow("not SQLite") << MakeFile([](const QTemporaryDir&, const QString& path) {
        return writeZip(path, {{"collection.anki2", QByteArray(4096, 'x')}});
    }) << "the package's collection is damaged";
    QTest::newRow("meta naming a collection that is missing")
        << MakeFile([](const QTemporaryDir& dir, const QString& path) {
               // meta names the newest collection, but the zip only holds collection.anki2. The
               // expected "missing" message shows the reader does not fall back to the other name.
               return writeZip(path, {{"meta", newestMeta},
                                      {"collection.anki2",
                                       fileBytes(sqliteFile(dir, {{"stand", "in"}}))}});
           })
        << "the package's collection is missing";
    // Three levels of entities: c expands to 13 × 13 copies of a's 40 characters, 6,760 characters
    // in all. The expected message shows the declaration alone is refused, whatever its size.
    QTest::newRow("KVTML declaring entities")
        << MakeFile([](const QTemporaryDir&, const QString& path) {
               QFile file(path);
               return file.open(QIODevice::WriteOnly) &&
                      file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n"
                                 "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
                                 "<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                                 "<translation id=\"0\"><text>&c;</text></translation>"
                                 "<translation id=\"1\"><text>x</text></translation>"
                                 "</entry></entries></kvtml>\n") > 0;
           })
        << "the file declares entities, which are refused";
    // An entity declared as a SYSTEM reference to a local file is refused with the same message as
    // the internal ones.
    QTest::newRow("KVTML naming an external entity")
        << MakeFile([](const QTemporaryDir&, const QString& path) {
               QFile file(path);
               return file.open(QIODevice::WriteOnly) &&
                      file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n"
                                 "<!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n"
                                 "<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                                 "<translation id=\"0\"><text>&secret;</text></translation>"
                                 "</entry></entries></kvtml>\n") > 0;
           })
        << "the file declares entities, which are refused";
    // The document stops inside an open translation element, with no closing tags.
    QTest::newRow("KVTML cut short") << MakeFile([](const QTemporaryDir&, const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\">"
                          "<text>cat</text>") > 0;
    }) << "the file is damaged";
    // The same entity rule holds for the XML inside a Mnemosyne zip.
    QTest::newRow("Mnemosyne's cards declaring entities")
        << MakeFile([](const QTemporaryDir&, const QString& path) {
               return writeZip(path, {{"cards.xml",
                                       "<!DOCTYPE x [<!ENTITY a \"b\">]><openSM2sync>"
                                       "<log type=\"16\"><f>&a;</f><b>b</b></log>"
                                       "</openSM2sync>"}});
           })
        << "the file declares entities, which are refused";
}

void TestHostileDecks::refused()
{
    QFETCH(MakeFile, make);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("deck.apkg");
    // Every row is written as deck.apkg, even the KVTML text. isDeck must still accept each one,
    // so the refusal checked below comes from read and not from recognition.
    QVERIFY(make(dir, path));
    // The temporary folders of this program, where a package's collection is unpacked.
    const auto temporary = [] {
        // Matches the "<applicationName>-" prefix in the system temp folder, both files and
        // folders.
        return QDir::temp().entryList({QCoreApplication::applicationName() + "-*"},
                                      QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    const QStringList tempBefore = temporary();
    QVERIFY(DeckReading::isDeck(path));
    try {
        // read must throw; reaching QFAIL means it returned a Deck instead.
        DeckReading::read(path);
        QFAIL("read a deck that should be refused");
    } catch (const DeckError& error) {
        // The message is the file's name, then ": ", then the reason.
        QCOMPARE(error.message(), "deck.apkg: " + message);
    }
    // An unchanged listing means any folder created while unpacking was removed again before the
    // exception left read.
    QCOMPARE(temporary(), tempBefore);
}

// A million empty notes are counted, not kept, in a text export and in a package.
void TestHostileDecks::millionEmptyNotes()
{
    QTemporaryDir dir;
    const QString text = dir.filePath("empty.txt");
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header lines set a tab separator and no HTML. Then come one real note and 1,000,000
        // lines of "\t\n", each a note with both fields empty.
        file.write("#separator:tab\n#html:false\ncat\tкошка\n");
        file.write(QByteArray("\t\n").repeated(1'000'000));
    }
    const Deck fromText = DeckReading::read(text);
    QCOMPARE(fromText.notes.size(), 1);
    // The empty notes are only counted, so notes holds just the cat note.
    QCOMPARE(fromText.skipped, (QMap<QString, int>{{"an empty note", 1'000'000}}));

    const QString package = dir.filePath("empty.apkg");
    QVERIFY(writeZip(package, {{"collection.anki2",
                                fileBytes(sqliteFile(dir, {{"cat", "кошка"}}, 1'000'000)),
                                true}}));
    const Deck fromPackage = DeckReading::read(package);
    // The same million empty notes inside an SQLite collection give the same count and the single
    // line.
    QCOMPARE(DeckCards::cardLines(fromPackage, fromPackage.roles), QStringList{"cat = кошка"});
    QCOMPARE(fromPackage.skipped, (QMap<QString, int>{{"an empty note", 1'000'000}}));
}

// A field of 100 MB: its note is left out, the others come in.
void TestHostileDecks::hugeField()
{
    QTemporaryDir dir;
    // 100 << 20 = 104,857,600 characters of 'a'. The one note holding it is skipped under "a field
    // is too long", and its neighbours are kept, first from a package and then from a TSV.
    const QString huge = QString(100 << 20, u'a');
    const QString package = dir.filePath("huge.apkg");
    QVERIFY(writeZip(package, {{"collection.anki2",
                                fileBytes(sqliteFile(dir, {{"cat", "кошка"}, {"big", huge}})),
                                true}}));
    const Deck deck = DeckReading::read(package);
    QCOMPARE(DeckCards::cardLines(deck, deck.roles), QStringList{"cat = кошка"});
    QCOMPARE(deck.skipped, (QMap<QString, int>{{"a field is too long", 1}}));

    const QString text = dir.filePath("huge.tsv");
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // toLatin1 gives one byte per 'a', so the TSV field is the same length as the package's.
        file.write("dog\tсобака\nbig\t" + huge.toLatin1() + "\ncat\tкошка\n");
    }
    const Deck fromText = DeckReading::read(text);
    QCOMPARE(DeckCards::cardLines(fromText, fromText.roles),
             (QStringList{"dog = собака", "cat = кошка"}));
    QCOMPARE(fromText.skipped, (QMap<QString, int>{{"a field is too long", 1}}));
}

// Lessons nested half a million deep are read without using up the stack.
void TestHostileDecks::endlessLessons()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("deep.kvtml");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                   "<translation id=\"0\"><text>cat</text></translation>"
                   "<translation id=\"1\"><text>кошка</text></translation>"
                   "</entry></entries><lessons>");
        // 500,000 nested container elements, each with a name, wrap a single reference to entry 0.
        // Reading must finish and still give that entry's line.
        file.write(QByteArray("<container><name>L</name>").repeated(500'000));
        file.write("<entry id=\"0\"/>");
        file.write(QByteArray("</container>").repeated(500'000));
        file.write("</lessons></kvtml>");
    }
    const Deck deck = DeckReading::read(path);
    QCOMPARE(DeckCards::cardLines(deck, deck.roles), QStringList{"cat = кошка"});
}

// A collection saved in write-ahead mode, without its -wal file, is read; its notes lie in Anki's
// own deck, Default, which goes by the file's name.
void TestHostileDecks::writeAheadCollection()
{
    QTemporaryDir dir;
    // Bytes 18 and 19 of an SQLite header are the write and read format versions. 2 in both marks
    // write-ahead mode, and the zip holds no -wal file beside the collection.
    QByteArray collection = fileBytes(sqliteFile(dir, {{"cat", "кошка"}}));
    collection[18] = 2;
    collection[19] = 2;
    const QString package = dir.filePath("wal.apkg");
    QVERIFY(writeZip(package, {{"collection.anki2", collection}}));
    const Deck deck = DeckReading::read(package);
    QCOMPARE(DeckCards::cardLines(deck, deck.roles), QStringList{"cat = кошка"});
    // The notes sit in Anki's Default deck, and the expected name is the package's base name,
    // "wal".
    QCOMPARE(deck.deckNames, QStringList{"wal"});
}

QTEST_GUILESS_MAIN(TestHostileDecks)
#include "tst_hostiledecks.moc"
