/*
 * Reads each packaged fixture with DeckReading::read and checks every part of the resulting Deck.
 * That covers the format name, field names, deck names, default roles, the card lines
 * DeckCards::cardLines makes with those roles, the counts of dropped sounds and pictures, and the
 * skipped notes by reason. package() also compares the fixture's bytes before and after reading.
 * decksOfPackage passes one deck index and checks only that deck's lines.
 */
#include "decks/DeckCards.h"
#include "decks/DeckReading.h"

#include <QtTest>

Q_DECLARE_METATYPE(FieldRoles)

using Counts = QMap<QString, int>;

class TestPackageDecks : public QObject
{
    Q_OBJECT

private slots:
    void package_data();
    void package();
    void decksOfPackage_data();
    void decksOfPackage();
};

// The fixtures, as their programs wrote them (see tests/fixtures/decks/README.md): the
// format, the fields and decks, the default roles, and the notes as card lines.
void TestPackageDecks::package_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("decks");
    // Judging by the rows, the four indices are the question, answer, comment and transcription
    // fields, with -1 for none. The Mnemosyne row {0, 1, 3, 2} takes Notes as the comment and
    // Pronunciation as the transcription.
    QTest::addColumn<FieldRoles>("roles");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<Counts>("skipped");
    // Several lines of one field join with "; ", and HTML entities come out as "a < b & c". One
    // sound and one picture are dropped, and one empty note is counted.
    QTest::newRow("Anki, collection.anki2")
        << "anki2-basic.apkg" << "Anki package" << QStringList{"Front", "Back"}
        << QStringList{"Animals"} << FieldRoles{0, 1, -1, -1}
        << QStringList{"cat = кошка; кот", "dog = собака; пёс",
                       "He ___ home. = He ［went］ home.", "a < b & c = a ＝ b"}
        << 1 << 1 << Counts{{"an empty note", 1}};
    QTest::newRow("Anki, collection.anki21 beside its stand-in")
        << "anki21-standin.apkg" << "Anki package" << QStringList{"Front", "Back"}
        << QStringList{"Animals"} << FieldRoles{0, 1, -1, -1}
        << QStringList{"cat = кошка", "dog = собака"} << 0 << 0 << Counts{};
    // A nested Anki deck keeps its "::" path as one name. A cloze hint becomes "(country)", and a
    // cloze's extra field becomes the "//" comment.
    QTest::newRow("Anki, collection.anki21b with cloze notes")
        << "anki21b-two-decks.colpkg" << "Anki package" << QStringList{"Front", "Back"}
        << QStringList{"Languages::Verbs", "Geography"} << FieldRoles{0, 1, -1, -1}
        << QStringList{"to go = идти; ехать",
                       "... is the capital of ...(country). = Paris, France // in Europe",
                       "river = река", "The ... flows into the ［Caspian］ Sea. = Volga",
                       "to run = бежать"}
        << 1 << 0 << Counts{};
    QTest::newRow("Mnemosyne's cards")
        << "mnemosyne.cards" << "Mnemosyne cards"
        << QStringList{"Question", "Answer", "Pronunciation", "Notes"}
        << QStringList{"Animals"} << FieldRoles{0, 1, 3, 2}
        << QStringList{"cat = кошка", "dog = собака; пёс", "bird = птица // a ＝ b ［sic］ [bɜːd]",
                       "A ... says ...(sound). = cat, miaow"}
        << 0 << 0 << Counts{};
    // Deck 0 here gathers the entries in no lesson, as decksOfPackage's third row shows.
    QTest::newRow("KVTML 2 with lessons")
        << "kvtml2-lessons.kvtml" << "KVTML"
        << QStringList{"English", "Russian", "English: pronunciation", "English: comment",
                       "Russian: comment"}
        << QStringList{"Animals and food", "Animals", "Food"} << FieldRoles{0, 1, 3, 2}
        << QStringList{"cat = кошка // a pet [kæt]", "bread = хлеб [bred]", "dog = собака",
                       "a < b = a ＝ b?"}
        << 0 << 0 << Counts{};
    QTest::newRow("KVTML 1")
        << "kvtml1.kvtml" << "KVTML"
        << QStringList{"en", "ru", "en: pronunciation", "en: comment", "ru: comment"}
        << QStringList{"Lesson 1", "Lesson 2"} << FieldRoles{0, 1, 3, 2}
        << QStringList{"cat = кошка // a pet [kæt]", "dog = пёс", "bird = птица [bɜːd]"} << 0
        << 0 << Counts{};
}

void TestPackageDecks::package()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(VOCADRILL_FIXTURES "/decks/") + file;
    // An unopenable fixture gives an empty array, and the comparison after reading then fails
    // unless the file is unreadable then too.
    const QByteArray before = [&path] {
        QFile original(path);
        return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }();
    QVERIFY(DeckReading::isDeck(path));
    const Deck deck = DeckReading::read(path);
    QTEST(deck.format, "format");
    QTEST(deck.fieldNames, "fields");
    QTEST(deck.deckNames, "decks");
    QTEST(deck.roles, "roles");
    QTEST(DeckCards::cardLines(deck, deck.roles), "lines");
    QTEST(deck.soundsDropped, "sounds");
    QTEST(deck.picturesDropped, "pictures");
    QTEST(deck.skipped, "skipped");
    // The source is only read.
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

// A package's decks one by one.
void TestPackageDecks::decksOfPackage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("deck");
    QTest::addColumn<QStringList>("lines");
    // Deck indices follow the order of deck names from package(), so here 0 is "Languages::Verbs"
    // and 1 is "Geography".
    QTest::newRow("Anki, nested deck") << "anki21b-two-decks.colpkg" << 0
                                       << QStringList{"to go = идти; ехать", "to run = бежать"};
    QTest::newRow("Anki, second deck")
        << "anki21b-two-decks.colpkg" << 1
        << QStringList{"... is the capital of ...(country). = Paris, France // in Europe",
                       "river = река", "The ... flows into the ［Caspian］ Sea. = Volga"};
    QTest::newRow("KVTML, entries in no lesson") << "kvtml2-lessons.kvtml" << 0
                                                  << QStringList{"a < b = a ＝ b?"};
    QTest::newRow("KVTML, a lesson") << "kvtml2-lessons.kvtml" << 1
                                     << QStringList{"cat = кошка // a pet [kæt]", "dog = собака"};
}

void TestPackageDecks::decksOfPackage()
{
    QFETCH(QString, file);
    QFETCH(int, deck);
    const Deck read = DeckReading::read(QStringLiteral(VOCADRILL_FIXTURES "/decks/") + file);
    // The third argument keeps only the notes of that deck, in their order in the file.
    QTEST(DeckCards::cardLines(read, read.roles, deck), "lines");
}

QTEST_GUILESS_MAIN(TestPackageDecks)
#include "tst_packagedecks.moc"
