/*
 * Checks the import of a picked text file into the dictionaries folder, and the helpers around it.
 * ExportedFields::cardsOf turns other programs' tab, semicolon or comma exports into card lines,
 * or declines. TextImport::isText judges a file by its bytes. TextImport::freeTarget picks a free
 * .txt name, and copyIntoDictionaries copies the file under it. RememberedFolder stores the folder
 * of the last pick. Tests that touch files work in their own QTemporaryDir, filled with empty or
 * small files to set the scene.
 */
#include "cards/ExportedFields.h"
#include "cards/FileError.h"
#include "cards/RememberedFolder.h"
#include "cards/TextImport.h"

#include <QtTest>

namespace {

// Empty on failure, so a file that was not made compares as no bytes.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing creates an empty file; freeTarget only needs the name to be present.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestTextImport : public QObject
{
    Q_OBJECT

private slots:
    void freeTarget_data();
    void freeTarget();
    void sameFileThreeTimes();
    void fileFromTheDictionariesFolder();
    void failedCopyMakesNoFile();
    void rememberedFolder();
    void rememberedFolderThatIsGone();
    void exportedFields_data();
    void exportedFields();
    void textOrNot_data();
    void textOrNot();
};

// Other programs' exports: lines of fields become cards; anything else is left alone.
void TestTextImport::exportedFields_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("cards");
    const QStringList none;
    // Fields are trimmed and joined with " = "; the blank line and the heading have no separator
    // and pass through unchanged.
    QTest::newRow("tab") << QStringList{"cat\tкошка", "dog \t собака", "", "Animals"}
                         << QStringList{"cat = кошка", "dog = собака", "", "Animals"};
    // A third field becomes a comment after " // ", and empty trailing fields add nothing.
    QTest::newRow("third field is the comment")
        << QStringList{"cat\tкошка\tpet", "sun\tсолнце\t\t"}
        << QStringList{"cat = кошка // pet", "sun = солнце"};
    // A quoted field may hold the separator, and a doubled quote inside it yields one quote.
    QTest::newRow("semicolon with quotes")
        << QStringList{"\"run; ran\";бежать", "say \"hi\";\"сказать \"\"привет\"\"\""}
        << QStringList{"run; ran = бежать", "say \"hi\" = сказать \"привет\""};
    QTest::newRow("comma with a quoted comma")
        << QStringList{"cat,кошка", "\"big, large\",большой", "go,идти"}
        << QStringList{"cat = кошка", "big, large = большой", "go = идти"};
    // One line already in card form makes the file count as cards, so nothing is converted.
    QTest::newRow("a card already") << QStringList{"cat\tкошка", "dog = собака"} << none;
    // Two field lines among four non-empty ones give no cards, while the tab row's two among three
    // did.
    QTest::newRow("half the lines only")
        << QStringList{"cat\tкошка", "Animals", "Birds", "dog\tсобака"} << none;
    // Commas in prose do not make it fields.
    QTest::newRow("prose with commas")
        << QStringList{"One, two, three.", "Four and five, six.", "Seven."} << none;
    // An empty second field makes a line no card, so the whole file is declined.
    QTest::newRow("empty second field") << QStringList{"cat\t", "dog\t"} << none;
    QTest::newRow("empty file") << QStringList{} << none;
}

void TestTextImport::exportedFields()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, cards);
    const auto made = ExportedFields::cardsOf(lines);
    // A declined file gives no value rather than an empty list, and the "none" rows rely on that.
    QCOMPARE(made.has_value(), !cards.isEmpty());
    if (made)
        QCOMPARE(*made, cards);
}

void TestTextImport::textOrNot_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    const QString russian = "cat = кошка\r\ndog = собака\r\n";
    // Uninitialized skips zeroing, because every byte is overwritten next.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // The fixed seed makes the noise the same on every run.
    QRandomGenerator random(25);
    // fillRange writes 32-bit words, hence a quarter of the byte count; 64 KiB divides by 4
    // evenly.
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << noise << false;
    // A short line of text at the front does not make the file text when a program's bytes follow.
    QTest::newRow("a program's bytes after a line of text")
        << QByteArray("cat = dog\r\n") +
               QByteArray::fromHex("7f454c46 02010100 00000000 00000000 03003e00 01000000 "
                                   "10100000 00000000 40000000 00000000")
        << false;
    // An empty file counts as text.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("UTF-8") << russian.toUtf8() << true;
    const auto encoded = [&russian](QStringEncoder encoder) -> QByteArray {
        return encoder.encode(russian);
    };
    QTest::newRow("windows-1251") << encoded(QStringEncoder("windows-1251")) << true;
    // UTF-16 is recognised without a byte-order mark as well.
    QTest::newRow("UTF-16 LE without a mark") << encoded(QStringEncoder("UTF-16LE")) << true;
    QTest::newRow("UTF-16 BE with a mark")
        << encoded(QStringEncoder("UTF-16BE", QStringConverter::Flag::WriteBom)) << true;
    // Tabs and a form feed are control bytes that still count as text.
    QTest::newRow("tab-separated fields") << QByteArray("cat\tкошка\r\n\fdog\tсобака\r\n") << true;
    // Trailing NUL padding does not turn text into binary.
    QTest::newRow("text padded with NULs") << russian.toUtf8() + QByteArray(4096, '\0') << true;
}

// The beginning of a file says whether it is text, whatever its encoding.
void TestTextImport::textOrNot()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("picked");
    {
        // The inner block closes the file before isText opens it, so every byte has been written.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTEST(TextImport::isText(path, LegacyEncoding{true, "windows-1252"}), "text");
}

void TestTextImport::freeTarget_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("target");

    QTest::newRow("first import") << QStringList{} << "Words.txt"
                                  << "Words.txt";
    // The picked extension is dropped: a .csv pick targets Words.txt, which exists, so it becomes
    // Words (1).txt.
    QTest::newRow("csv beside txt") << QStringList{"Words.txt"} << "Words.csv"
                                    << "Words (1).txt";
    // The lowest free number is used, filling the gap at (1).
    QTest::newRow("gap at (1)") << QStringList{"Words.txt", "Words (2).txt"} << "Words.txt"
                                << "Words (1).txt";
    // A numbered file alone does not block the plain name.
    QTest::newRow("only a numbered one") << QStringList{"Words (1).txt"} << "Words.txt"
                                         << "Words.txt";
    // Percent signs and %1-style placeholders in names are kept literally, not expanded.
    QTest::newRow("percent signs, imported twice") << QStringList{"C%2B%2B.txt"} << "C%2B%2B.txt"
                                                   << "C%2B%2B (1).txt";
    QTest::newRow("placeholders, imported three times")
        << QStringList{"%1 %2.txt", "%1 %2 (1).txt"} << "%1 %2.txt" << "%1 %2 (2).txt";
    QTest::newRow("two dots") << QStringList{} << "a.b.txt"
                              << "a.b.txt";
    // In every row the target ends in lower-case .txt, whatever the pick had.
    QTest::newRow("no extension") << QStringList{} << "notes"
                                  << "notes.txt";
    QTest::newRow("capital extension") << QStringList{} << "Words.TXT"
                                       << "Words.txt";
    // A name that is empty or blank once the extension goes becomes Imported.
    QTest::newRow("only an extension") << QStringList{} << ".txt"
                                       << "Imported.txt";
    QTest::newRow("only an extension, twice") << QStringList{"Imported.txt"} << ".txt"
                                              << "Imported (1).txt";
    QTest::newRow("blank name") << QStringList{} << "   .txt"
                                << "Imported.txt";
    // A leading dot is dropped when a name follows it; .bashrc leaves no name and also becomes
    // Imported.
    QTest::newRow("hidden name") << QStringList{} << ".notes.txt"
                                 << "notes.txt";
    QTest::newRow("no name at all") << QStringList{} << ".bashrc"
                                    << "Imported.txt";
}

void TestTextImport::freeTarget()
{
    QFETCH(QStringList, present);
    QFETCH(QString, picked);
    QFETCH(QString, target);

    QTemporaryDir dicts;
    for (const QString& name : present)
        touch(dicts.filePath(name));
    // The pick lies in another folder, and only its file name shapes the target.
    QCOMPARE(TextImport::freeTarget("/somewhere/else/" + picked, dicts.path()),
             dicts.filePath(target));
}

void TestTextImport::sameFileThreeTimes()
{
    const QString picked = VOCADRILL_FIXTURES "/corpus/encodings/everyday500.utf16le-bom.crlf.txt";
    QTemporaryDir dicts;
    QStringList made;
    // Each copy sees the ones made before it, so the three names count up.
    for (int i = 0; i < 3; ++i)
        made << QFileInfo(TextImport::copyIntoDictionaries(picked, dicts.path())).fileName();

    // Only the last extension is removed; the inner dots stay in the base name.
    const QString base = "everyday500.utf16le-bom.crlf";
    QCOMPARE(made, (QStringList{base + ".txt", base + " (1).txt", base + " (2).txt"}));
    // Every copy is byte-identical to the pick, its UTF-16 mark and CR LF included.
    for (const QString& name : made)
        QCOMPARE(read(dicts.filePath(name)), read(picked));
}

void TestTextImport::fileFromTheDictionariesFolder()
{
    QTemporaryDir dicts;
    QFile words(dicts.filePath("Words.txt"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("cat = кошка\r\n");
    words.close();

    // Picking a file that already lies in the dictionaries folder makes a numbered copy and leaves
    // the original as it was.
    QCOMPARE(TextImport::copyIntoDictionaries(dicts.filePath("Words.txt"), dicts.path()),
             dicts.filePath("Words (1).txt"));
    QCOMPARE(read(dicts.filePath("Words (1).txt")), QByteArray("cat = кошка\r\n"));
    QCOMPARE(read(dicts.filePath("Words.txt")), QByteArray("cat = кошка\r\n"));
}

void TestTextImport::failedCopyMakesNoFile()
{
    QTemporaryDir dicts;
    QVERIFY_THROWS_EXCEPTION(
        FileError, TextImport::copyIntoDictionaries(dicts.filePath("gone.txt"), dicts.path()));
    // A failed copy leaves no empty or partial target behind.
    QVERIFY(QDir(dicts.path()).isEmpty());
}

void TestTextImport::rememberedFolder()
{
    QTemporaryDir data;
    const QString file = data.filePath("TxtName.txt");
    const QString picked = QDir(VOCADRILL_FIXTURES "/corpus/dict").filePath("everyday500.txt");

    RememberedFolder first(file);
    // With no file yet, load leaves the start folder at home.
    first.load();
    QCOMPARE(first.startFolder(), QDir::homePath());
    first.pick(picked);
    first.save();
    // save writes the pick's absolute folder as UTF-8 followed by CR LF.
    QCOMPARE(read(file), (QFileInfo(picked).absolutePath() + "\r\n").toUtf8());

    // The next run starts where the last pick was.
    RememberedFolder next(file);
    next.load();
    QCOMPARE(next.startFolder(), QFileInfo(picked).absolutePath());
}

void TestTextImport::rememberedFolderThatIsGone()
{
    QTemporaryDir data;
    const QString file = data.filePath("BGName.txt");
    QFile pointer(file);
    QVERIFY(pointer.open(QIODevice::WriteOnly));
    // The surrounding spaces and the trailing blank line check that load trims what it reads.
    pointer.write("  " + data.filePath("vanished").toUtf8() + "\r\n\r\n");
    pointer.close();

    RememberedFolder folder(file);
    folder.load();
    // DirName keeps the trimmed folder even though that folder does not exist.
    QCOMPARE(folder.DirName, data.filePath("vanished"));
    // The folder was never created, so startFolder falls back to home.
    QCOMPARE(folder.startFolder(), QDir::homePath());
}

QTEST_GUILESS_MAIN(TestTextImport)
#include "tst_textimport.moc"
