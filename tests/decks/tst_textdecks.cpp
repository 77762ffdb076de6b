/*
 * Writes small text files into a temporary folder, or uses the text fixtures, and checks how
 * DeckReading recognises and reads other programs' text exports. The formats are TSV, CSV, Anki's
 * text export with its '#' header lines, and SuperMemo Q&A. isDeck judges a file by its beginning,
 * while readIfDeck and read judge the whole file; notADeck and beginningAloneIsNoDeck pin where
 * these agree and where they differ. Other tests check field names and roles taken from a header,
 * a deck column split into decks, and the exception for a missing file.
 */
#include "cards/FileError.h"
#include "decks/DeckCards.h"
#include "decks/DeckError.h"
#include "decks/DeckReading.h"

#include <QtTest>

Q_DECLARE_METATYPE(FieldRoles)

namespace {

// Returns an empty path when the file cannot be opened or not every byte was written, so the
// calling test then fails on that path.
QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestTextDecks : public QObject
{
    Q_OBJECT

private slots:
    void textDeck_data();
    void textDeck();
    void notADeck_data();
    void notADeck();
    void beginningAloneIsNoDeck();
    void fieldNamesAndRoles_data();
    void fieldNamesAndRoles();
    void decksOfAColumn();
    void fixture_data();
    void fixture();
    void unreadableFile();
};

// Other programs' text exports: their notes as card lines with the default roles, and what was
// left out of them.
void TestTextDecks::textDeck_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("pictures");
    // Spaces around a tab are trimmed, and the blank line gives no note.
    QTest::newRow("tab") << QByteArray("cat\tкошка\ndog \t собака\n\n") << "TSV"
                         << QStringList{"cat = кошка", "dog = собака"} << 0 << 0;
    // An empty third field gives no "//" comment, and the "\r\n" line ends leave no '\r' behind.
    QTest::newRow("third field is the comment")
        << QByteArray("cat\tкошка\tpet\r\nsun\tсолнце\t\t\r\n") << "TSV"
        << QStringList{"cat = кошка // pet", "sun = солнце"} << 0 << 0;
    // A semicolon is taken as the separator. A quoted field keeps its semicolon, and a doubled
    // quote inside quotes stands for one quote.
    QTest::newRow("semicolon with quotes")
        << QByteArray("\"run; ran\";бежать\nsay \"hi\";\"сказать \"\"привет\"\"\"\n") << "CSV"
        << QStringList{"run; ran = бежать", "say \"hi\" = сказать \"привет\""} << 0 << 0;
    QTest::newRow("comma with a quoted comma")
        << QByteArray("cat,кошка\n\"big, large\",большой\ngo,идти\n") << "CSV"
        << QStringList{"cat = кошка", "big, large = большой", "go = идти"} << 0 << 0;
    // Tags are stripped, so the '=' inside the style attribute never reaches the line. "&nbsp;"
    // becomes a space and "&amp;" becomes '&'.
    QTest::newRow("HTML attribute holding an equals sign")
        << QByteArray("<span style=\"color: red\">cat</span>\tкошка\n"
                      "<b>dog</b>\t<i>собака</i>&nbsp;&amp;&nbsp;пёс\n")
        << "TSV" << QStringList{"cat = кошка", "dog = собака & пёс"} << 0 << 0;
    QTest::newRow("equals sign in a meaning")
        << QByteArray("equal,равный (a = b)\nsame,тот же\n") << "CSV"
        << QStringList{"equal = равный (a ＝ b)", "same = тот же"} << 0 << 0;
    // A first row of "Front,Back" is taken as a header, not as a note.
    QTest::newRow("header row")
        << QByteArray("Front,Back\ncat,кошка\ndog,собака\n") << "CSV"
        << QStringList{"cat = кошка", "dog = собака"} << 0 << 0;
    // A quoted field may span a line break, which then becomes "; " like any break inside a field.
    QTest::newRow("quoted TSV fields, one over two lines")
        << QByteArray("\"say \"\"hi\"\"\"\t\"сказать\nпривет\"\ncat\tкошка\n") << "TSV"
        << QStringList{"say \"hi\" = сказать; привет", "cat = кошка"} << 0 << 0;
    QTest::newRow("HTML line breaks and paragraphs")
        << QByteArray("run\t<div>бежать</div><div>бегать</div>\ngo\tидти<br>ехать\n") << "TSV"
        << QStringList{"run = бежать; бегать", "go = идти; ехать"} << 0 << 0;
    // An audio element is counted as a sound. In the next row both "[sound:...]" marks count as
    // sounds and the img tag counts as a picture.
    QTest::newRow("an audio element left out")
        << QByteArray("sing\t<audio src=\"sing.mp3\" controls></audio>петь\n") << "TSV"
        << QStringList{"sing = петь"} << 1 << 0;
    QTest::newRow("sounds and pictures left out")
        << QByteArray("cat [sound:cat.mp3]\tкошка <img src=\"cat.jpg\">\n"
                      "dog\t[sound:dog.ogg]собака\n")
        << "TSV" << QStringList{"cat = кошка", "dog = собака"} << 2 << 1;
    // A quote that never closes stays as a literal character, and the next line is still its own
    // note.
    QTest::newRow("a quote that never closes")
        << QByteArray("\"cat\tкошка\ndog\tсобака\n") << "TSV"
        << QStringList{"\"cat = кошка", "dog = собака"} << 0 << 0;
    // The '#' lines set the separator, HTML, column names and a tags column, and the tags are not
    // part of any card. With html:true, "&lt;" becomes '<'.
    QTest::newRow("Anki's text export")
        << QByteArray("#separator:tab\n#html:true\n#columns:Front\tBack\tTags\n#tags column:3\n"
                      "<b>cat</b>\t\"кошка<br>кот\"\tanimals\n"
                      "a &lt; b\t[sound:x.mp3]меньше\t\n")
        << "Anki text" << QStringList{"cat = кошка; кот", "a < b = меньше"} << 1 << 0;
    // With html:false "<b>" stays as text, and the separator may be given by name.
    QTest::newRow("Anki's text export without HTML, comma")
        << QByteArray("#separator:Comma\n#html:false\n\"<b>\",тег\n\"a, b\",\"два\"\n")
        << "Anki text" << QStringList{"<b> = тег", "a, b = два"} << 0 << 0;
    // Consecutive Q: lines join with "; ", and so do A: lines. A blank line ends a card, and the
    // prefixes are matched in either case.
    QTest::newRow("Q&A text")
        << QByteArray("Q: cat\nA: кошка\n\nQ: What is\nQ: a dog?\nA: собака\nA: пёс\n\n"
                      "q: sun\na: солнце\n")
        << "SuperMemo Q&A text"
        << QStringList{"cat = кошка", "What is; a dog? = собака; пёс", "sun = солнце"} << 0
        << 0;
}

void TestTextDecks::textDeck()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString path = written(dir, "deck.txt", text);
    QVERIFY(DeckReading::isDeck(path));
    const Deck deck = DeckReading::read(path);
    QTEST(deck.format, "format");
    // A text file holds one deck, named after the file's base name.
    QCOMPARE(deck.deckNames, QStringList{"deck"});
    QTEST(DeckCards::cardLines(deck, deck.roles), "lines");
    QTEST(deck.soundsDropped, "sounds");
    QTEST(deck.picturesDropped, "pictures");
}

// Files that are no deck: a list of card lines, which is imported as it is, and text that is no
// list of fields.
void TestTextDecks::notADeck_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each row must be refused by all three calls alike: isDeck false, readIfDeck empty, read
    // throwing DeckError. One card line among fields, or lines without a separator, is enough to
    // refuse.
    QTest::newRow("card lines") << QByteArray("cat = кошка\ndog = собака // a pet\n");
    QTest::newRow("a card line among fields") << QByteArray("cat\tкошка\ndog = собака\n");
    QTest::newRow("card lines with commas")
        << QByteArray("cat = кошка, кот\ndog = собака, пёс\n");
    QTest::newRow("half the lines only")
        << QByteArray("cat\tкошка\nAnimals\nBirds\ndog\tсобака\n");
    QTest::newRow("prose with commas") << QByteArray("One, two, three.\nFour and five, six.\n");
    QTest::newRow("empty second field") << QByteArray("cat\t\ndog\t\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestTextDecks::notADeck()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const QString path = written(dir, "words.txt", text);
    QVERIFY(!DeckReading::isDeck(path));
    QVERIFY(!DeckReading::readIfDeck(path));
    QVERIFY_THROWS_EXCEPTION(DeckError, DeckReading::read(path));
}

// A long file whose beginning is a list of fields and which holds a card line further on: the
// beginning says deck, the whole file says no deck.
void TestTextDecks::beginningAloneIsNoDeck()
{
    QByteArray text;
    // 5,000 lines of fields come before the single card line.
    for (int i = 0; i < 5000; ++i)
        text += "word" + QByteArray::number(i) + "\tслово\n";
    text += "cat = кошка\n";
    QTemporaryDir dir;
    const QString path = written(dir, "words.txt", text);
    // isDeck judges by the beginning and says yes; readIfDeck and read see the card line at the
    // end and refuse.
    QVERIFY(DeckReading::isDeck(path));
    QVERIFY(!DeckReading::readIfDeck(path));
    QVERIFY_THROWS_EXCEPTION(DeckError, DeckReading::read(path));
}

// Field names from a header, and the roles they give.
void TestTextDecks::fieldNamesAndRoles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<FieldRoles>("roles");
    // Without a header the fields are named "Field 1" onward, and the third is taken as the
    // comment.
    QTest::newRow("no header") << QByteArray("cat\tкошка\tpet\n")
                               << QStringList{"Field 1", "Field 2", "Field 3"}
                               << FieldRoles{0, 1, 2, -1};
    // Roles follow the names, not the column order: Word (2) is the question, Translation (1) the
    // answer, Notes (3) the comment and Pronunciation (0) the transcription.
    QTest::newRow("named columns in another order")
        << QByteArray("Pronunciation\tTranslation\tWord\tNotes\nkæt\tкошка\tcat\tpet\n")
        << QStringList{"Pronunciation", "Translation", "Word", "Notes"}
        << FieldRoles{2, 1, 3, 0};
    // "#columns:" supplies the names, and Front at index 1 is still the question.
    QTest::newRow("Anki's columns")
        << QByteArray("#separator:;\n#columns:Back;Front;Extra\nкошка;cat;pet\n")
        << QStringList{"Back", "Front", "Extra"} << FieldRoles{1, 0, 2, -1};
}

void TestTextDecks::fieldNamesAndRoles()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const Deck deck = DeckReading::read(written(dir, "deck.tsv", text));
    QTEST(deck.fieldNames, "names");
    QTEST(deck.roles, "roles");
    // Only the first 11 characters are compared, because the rows differ after "cat = кошка" in
    // comment and transcription. value(0) yields an empty string when no line came back, so the
    // comparison then fails.
    QCOMPARE(DeckCards::cardLines(deck, deck.roles).value(0).left(11), "cat = кошка");
}

// Anki's text export with a column of decks: one deck a name, in their order.
void TestTextDecks::decksOfAColumn()
{
    QTemporaryDir dir;
    // The notetype column and the deck column are not fields, so the cards take the third and
    // fourth columns.
    const Deck deck = DeckReading::read(
        written(dir, "deck.txt",
                "#separator:tab\n#html:false\n#notetype column:1\n#deck column:2\n"
                "Basic\tAnimals\tcat\tкошка\nBasic\tFood\tbread\tхлеб\n"
                "Basic\tAnimals\tdog\tсобака\n"));
    // Deck names are in first-seen order, and each note keeps the index of its own deck.
    QCOMPARE(deck.deckNames, (QStringList{"Animals", "Food"}));
    QCOMPARE(DeckCards::cardLines(deck, deck.roles, 0),
             (QStringList{"cat = кошка", "dog = собака"}));
    QCOMPARE(DeckCards::cardLines(deck, deck.roles, 1), QStringList{"bread = хлеб"});
}

// The text fixtures, as other programs write them.
void TestTextDecks::fixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("lines");
    // This export gives a line for each direction of a card, as "bird = ..." and "птица = bird;
    // ..." show, and its other fields join into the answer with "; ".
    QTest::newRow("Mnemosyne's TSV")
        << "mnemosyne.tsv" << "TSV"
        << QStringList{"cat = кошка", "dog = собака; пёс", "bird = bɜːd; птица; a ＝ b ［sic］",
                       "птица = bird; bɜːd; a ＝ b ［sic］", "A ［...］ says miaow. = cat",
                       "A cat says ［sound］. = miaow"};
    // The UTF-16 encoding is detected from the file itself, since nothing here names it.
    QTest::newRow("Q&A in UTF-16")
        << "qa-utf16.txt" << "SuperMemo Q&A text"
        << QStringList{"cat = кошка", "to go = идти; ехать"};
}

void TestTextDecks::fixture()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(VOCADRILL_FIXTURES "/decks/") + file;
    QVERIFY(DeckReading::isDeck(path));
    const Deck deck = DeckReading::read(path);
    QTEST(deck.format, "format");
    QTEST(DeckCards::cardLines(deck, deck.roles), "lines");
}

void TestTextDecks::unreadableFile()
{
    QTemporaryDir dir;
    QVERIFY(!DeckReading::isDeck(dir.filePath("missing.tsv")));
    // A file that cannot be opened is not a deck for isDeck, and read throws FileError rather than
    // DeckError.
    QVERIFY_THROWS_EXCEPTION(FileError, DeckReading::read(dir.filePath("missing.tsv")));
}

QTEST_GUILESS_MAIN(TestTextDecks)
#include "tst_textdecks.moc"
