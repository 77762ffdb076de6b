/*
 * Checks how DeckCards::cardLines turns a deck's notes into card lines, and that LineToVocabula
 * reads each line back as the expected card. cardLine runs one note per data row through both
 * calls and compares the line and the card's Q, A and T. skippedNotes checks the per-reason tally
 * of notes that give no line, and oneDeckOfSeveral checks the deck-index argument. Each test
 * builds its Deck by hand: deckNames lists the decks, and each DeckNote's second value is an index
 * into that list.
 */
#include "cards/CardLine.h"
#include "decks/DeckCards.h"

#include <QtTest>

// FieldRoles is the type of a data column, so QTest needs it registered as a metatype before
// QFETCH can read it.
Q_DECLARE_METATYPE(FieldRoles)

class TestDeckCards : public QObject
{
    Q_OBJECT

private slots:
    void cardLine_data();
    void cardLine();
    void skippedNotes();
    void oneDeckOfSeveral();
};

// A note becomes one card line, and the line read back as a card shows the whole of each side.
void TestDeckCards::cardLine_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<FieldRoles>("roles");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("transcription");
    // Judging by the rows, a default FieldRoles takes field 0 as the question and field 1 as the
    // answer and ignores the rest, while `all` also takes field 2 as the comment and field 3 as
    // the transcription.
    const FieldRoles two;
    const FieldRoles all{0, 1, 2, 3};
    QTest::newRow("two fields") << QStringList{"cat", "кошка"} << two << "cat = кошка"
                                << "cat" << "кошка" << "";
    QTest::newRow("comment and transcription")
        << QStringList{"cat", "кошка", "a pet", "kæt"} << all << "cat = кошка // a pet [kæt]"
        << "cat" << "кошка" << "[kæt]";
    // However the transcription field is written (bare, in brackets or in slashes), it comes out
    // once, in square brackets, at the end of the line.
    QTest::newRow("transcription in its own brackets")
        << QStringList{"cat", "кошка", "", "[kæt]"} << all << "cat = кошка [kæt]" << "cat"
        << "кошка" << "[kæt]";
    QTest::newRow("transcription in slashes")
        << QStringList{"cat", "кошка", "", "/kæt/"} << all << "cat = кошка [kæt]" << "cat"
        << "кошка" << "[kæt]";
    // The characters the line format reserves are swapped for lookalikes inside a field: '='
    // becomes '＝', square brackets become '［］', and the second slash of each "//" becomes '∕'. The
    // line then still splits into exactly one question and one answer.
    QTest::newRow("equals sign in the question")
        << QStringList{"a = b", "равно"} << two << "a ＝ b = равно" << "a ＝ b" << "равно" << "";
    QTest::newRow("equals sign in the answer")
        << QStringList{"equal", "равный (a = b)"} << two << "equal = равный (a ＝ b)" << "equal"
        << "равный (a ＝ b)" << "";
    QTest::newRow("bracketed gap in the answer")
        << QStringList{"He ___ home.", "He [went] home."} << two
        << "He ___ home. = He ［went］ home." << "He ___ home." << "He ［went］ home." << "";
    QTest::newRow("brackets in the comment")
        << QStringList{"go", "идти", "[irregular]", ""} << all << "go = идти // ［irregular］"
        << "go" << "идти" << "";
    QTest::newRow("two slashes")
        << QStringList{"http://example.org", "a // b ///"} << two
        << "http:/∕example.org = a /∕ b /∕/" << "http:/∕example.org" << "a /∕ b /∕/" << "";
    // Line breaks inside a field become "; ", including "\r\n". The break after "line." in the
    // second field comes out as a single space instead.
    QTest::newRow("lines of a field")
        << QStringList{"one\ntwo", "first line.\n\nsecond\r\nthird"} << two
        << "one; two = first line. second; third" << "one; two"
        << "first line. second; third" << "";
    // Tab and NUL turn into spaces, and the U+2028 line separator turns into "; " like a line
    // break.
    QTest::newRow("control characters")
        << QStringList{QString("a\tb") + QChar(0) + "c", QString("d") + QChar(0x2028) + "e"}
        << two << "a b c = d; e" << "a b c" << "d; e" << "";
    // Each {{cN::text}} in the question becomes "...", and the hidden texts joined by ", " form
    // the answer when the second field is empty. In the next row a hint after a second "::" stays
    // as "(city)", and a non-empty second field becomes the comment after "//".
    QTest::newRow("cloze")
        << QStringList{"{{c1::Paris}} is the capital of {{c2::France}}.", ""} << two
        << "... is the capital of .... = Paris, France" << "... is the capital of ...."
        << "Paris, France" << "";
    QTest::newRow("cloze with a hint and an extra field")
        << QStringList{"{{c1::Paris::city}} is big", "in Europe"} << two
        << "...(city) is big = Paris // in Europe" << "...(city) is big" << "Paris" << "";
    QTest::newRow("cloze with brackets in the gap")
        << QStringList{"I {{c1::[have] been}} there", ""} << two
        << "I ... there = ［have］ been" << "I ... there" << "［have］ been" << "";
    // Cloze marks in the answer field are replaced by their text rather than turned into gaps.
    QTest::newRow("cloze marks in the answer field are filled in")
        << QStringList{"capital of France", "{{c1::Paris}}"} << two
        << "capital of France = Paris" << "capital of France" << "Paris" << "";
}

// Each row must give exactly one line. That line must pass IsVocabula and parse back to the row's
// question, answer and transcription, so the format's escaping is checked in both directions.
void TestDeckCards::cardLine()
{
    QFETCH(QStringList, fields);
    QFETCH(FieldRoles, roles);
    QFETCH(QString, line);
    Deck deck;
    deck.deckNames << "Deck";
    deck.notes << DeckNote{fields, 0};
    const QStringList lines = DeckCards::cardLines(deck, roles);
    QCOMPARE(lines, QStringList{line});
    QVERIFY(IsVocabula(line));
    const TVocabula card = LineToVocabula(line);
    QTEST(card.Q, "question");
    QTEST(card.A, "answer");
    QTEST(card.T, "transcription");
}

// A note that gives no card is counted under its reason.
void TestDeckCards::skippedNotes()
{
    Deck deck;
    deck.deckNames << "Deck";
    deck.notes << DeckNote{{"cat", "кошка", "pet"}, 0} << DeckNote{{"", "собака", ""}, 0}
               << DeckNote{{"bird", "  ", "wings"}, 0} << DeckNote{{"fish", "", ""}, 0}
               << DeckNote{{"[]", "//", ""}, 0};
    QMap<QString, int> skipped;
    const QStringList lines = DeckCards::cardLines(deck, FieldRoles{}, -1, &skipped);
    QCOMPARE(lines, (QStringList{"cat = кошка", "［］ = /∕"}));
    QCOMPARE(skipped, (QMap<QString, int>{{"no question", 1}, {"no answer", 2}}));
}

// The notes of one deck of several, or of all.
void TestDeckCards::oneDeckOfSeveral()
{
    Deck deck;
    deck.deckNames << "Animals" << "Food";
    deck.notes << DeckNote{{"cat", "кошка"}, 0} << DeckNote{{"bread", "хлеб"}, 1}
               << DeckNote{{"dog", "собака"}, 0};
    QCOMPARE(DeckCards::cardLines(deck, FieldRoles{}, 0),
             (QStringList{"cat = кошка", "dog = собака"}));
    QCOMPARE(DeckCards::cardLines(deck, FieldRoles{}, 1), QStringList{"bread = хлеб"});
    QCOMPARE(DeckCards::cardLines(deck, FieldRoles{}).size(), 3);
}

QTEST_GUILESS_MAIN(TestDeckCards)
#include "tst_deckcards.moc"
