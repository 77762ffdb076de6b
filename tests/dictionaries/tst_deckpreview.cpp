#include "decks/DeckCards.h"
#include "dictionaries/DeckPreview.h"
#include "WorkerLatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <QtTest>

namespace {

// Words in two decks, with a field of sounds the preview leaves out by default.
Deck twoDecks()
{
    Deck deck;
    deck.format = QStringLiteral("Anki package");
    deck.fieldNames = QStringList{"Front", "Back", "Sound", "IPA"};
    deck.deckNames = QStringList{"Default", "French::Food", "French::Verbs"};
    deck.notes = {{{"pain", "bread", "", "pɛ̃"}, 1},
                  {{"eau", "water", "", "o"}, 1},
                  {{"manger", "to eat", "", "mɑ̃ʒe"}, 2}};
    deck.roles = {.question = 0, .answer = 1, .comment = -1, .transcription = 3};
    deck.skipped = {{QStringLiteral("empty note"), 2}};
    deck.soundsDropped = 3;
    return deck;
}

Deck oneDeck(const QString& name)
{
    Deck deck = twoDecks();
    deck.deckNames = QStringList{name};
    for (DeckNote& note : deck.notes)
        note.deck = 0;
    return deck;
}

// A deck longer than the preview counts at once: every third note has no answer.
Deck longDeck()
{
    Deck deck = oneDeck("Long");
    deck.notes.clear();
    for (int i = 0; i < 5000; ++i) {
        const QString n = QString::number(i);
        deck.notes.append({{"word" + n, i % 3 == 0 ? QString() : "meaning" + n, "", ""}, 0});
    }
    deck.skipped.clear();
    deck.soundsDropped = 0;
    deck.roles.transcription = -1;
    return deck;
}

template <typename T> T* child(QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// A click at the centre of the dialog's child, as a learner clicks.
void clickChild(QWidget& dialog, const char* name)
{
    QWidget* widget = child<QWidget>(dialog, name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Opens a combo box's list with a click and moves down steps items with the arrow key, then
// takes the item with Return.
void choose(QWidget& dialog, const char* combo, int steps)
{
    clickChild(dialog, combo);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* list = QApplication::activePopupWidget()->findChild<QAbstractItemView*>();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QString summary(QWidget& preview)
{
    return child<QLabel>(preview, "lbDeckSummary")->text();
}

QStringList shownCards(QWidget& preview)
{
    return child<QPlainTextEdit>(preview, "mmDeckCards")->toPlainText().split(u'\n');
}

QStringList names(const QList<DeckPreview::NewDictionary>& dictionaries)
{
    QStringList made;
    for (const DeckPreview::NewDictionary& dictionary : dictionaries)
        made << dictionary.name;
    return made;
}

} // namespace

class TestDeckPreview : public QObject
{
    Q_OBJECT

private slots:
    // The held worker of a count must leave a thread to the count that supersedes it.
    void initTestCase()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(
            std::max(2, QThreadPool::globalInstance()->maxThreadCount()));
    }

    void showsTheDefaults();
    void defaultName_data();
    void defaultName();
    void fieldChoiceChangesTheCards();
    void severalDecks();
    void longDeckIsCountedOnAWorker();
    void fieldChoiceSupersedesARunningCount();
    void skippedNotesFollowTheFields();
};

// The roles the reader chose, the cards they make, and what was left behind.
void TestDeckPreview::showsTheDefaults()
{
    DeckPreview preview(twoDecks(), "/somewhere/French.apkg");
    preview.show();
    QCOMPARE(child<QComboBox>(preview, "cbQuestionField")->currentText(), "Front");
    QCOMPARE(child<QComboBox>(preview, "cbAnswerField")->currentText(), "Back");
    QCOMPARE(child<QComboBox>(preview, "cbCommentField")->currentText(), "(none)");
    QCOMPARE(child<QComboBox>(preview, "cbTranscriptionField")->currentText(), "IPA");
    QCOMPARE(preview.roles(), (FieldRoles{0, 1, -1, 3}));
    QCOMPARE(child<QPlainTextEdit>(preview, "mmDeckCards")->toPlainText().split(u'\n'),
             DeckCards::cardLines(twoDecks(), twoDecks().roles));
    QCOMPARE(child<QLabel>(preview, "lbDeckSummary")->text(),
             "Anki package: 3 cards\nNotes skipped: 2 (empty note)\nSounds not brought over: 3");
    QVERIFY(child<QPushButton>(preview, "btImport")->isDefault());
}

void TestDeckPreview::defaultName_data()
{
    QTest::addColumn<Deck>("deck");
    QTest::addColumn<QString>("name");
    QTest::newRow("one deck") << oneDeck("Irregular verbs") << "Irregular verbs";
    QTest::newRow("a nested deck") << oneDeck("French::Food") << "French - Food";
    QTest::newRow("a deck name with a slash") << oneDeck("Nouns/Verbs") << "Nouns Verbs";
    QTest::newRow("a deck without a name") << oneDeck("") << "French";
    QTest::newRow("several decks: the file's name") << twoDecks() << "French";
}

void TestDeckPreview::defaultName()
{
    QFETCH(Deck, deck);
    QFETCH(QString, name);
    DeckPreview preview(deck, "/somewhere/French.apkg");
    preview.show();
    child<QRadioButton>(preview, "rbOneDictionary")->setChecked(true);
    QCOMPARE(child<QLineEdit>(preview, "edDictionaryName")->text(), name);
    QCOMPARE(names(preview.dictionaries()), QStringList{name});
}

// The learner makes the transcription field the answer: the cards shown and the cards written
// follow.
void TestDeckPreview::fieldChoiceChangesTheCards()
{
    DeckPreview preview(oneDeck("Words"), "/somewhere/Words.apkg");
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    choose(preview, "cbAnswerField", 2);
    QCOMPARE(preview.roles(), (FieldRoles{0, 3, -1, 3}));
    const QStringList expected = DeckCards::cardLines(oneDeck("Words"), preview.roles());
    QCOMPARE(child<QPlainTextEdit>(preview, "mmDeckCards")->toPlainText().split(u'\n'), expected);
    QCOMPARE(preview.dictionaries().first().lines, expected);
    QVERIFY(child<QLabel>(preview, "lbDeckSummary")->text().startsWith("Anki package: 3 cards"));
}

// Each deck that holds notes becomes a dictionary of its own by default; the other choice
// makes one of them all, under the name the learner gives.
void TestDeckPreview::severalDecks()
{
    const Deck deck = twoDecks();
    DeckPreview preview(deck, "/somewhere/French.apkg");
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QVERIFY(child<QRadioButton>(preview, "rbDictionaryPerDeck")->isChecked());
    QCOMPARE(child<QRadioButton>(preview, "rbDictionaryPerDeck")->text(),
             "One dictionary for each deck (2)");
    QVERIFY(!child<QLineEdit>(preview, "edDictionaryName")->isEnabled());
    const QList<DeckPreview::NewDictionary> perDeck = preview.dictionaries();
    QCOMPARE(names(perDeck), (QStringList{"French - Food", "French - Verbs"}));
    QCOMPARE(perDeck.at(0).lines, DeckCards::cardLines(deck, deck.roles, 1));
    QCOMPARE(perDeck.at(1).lines, DeckCards::cardLines(deck, deck.roles, 2));

    // On its round mark, at the left, as the button is as wide as the preview.
    auto* oneForAll = child<QRadioButton>(preview, "rbOneDictionary");
    QTest::mouseClick(oneForAll, Qt::LeftButton, {},
                      QPoint(oneForAll->height() / 2, oneForAll->height() / 2));
    QLineEdit* name = child<QLineEdit>(preview, "edDictionaryName");
    QVERIFY(name->isEnabled());
    clickChild(preview, "edDictionaryName");
    name->selectAll();
    QTest::keyClicks(name, "All French");
    const QList<DeckPreview::NewDictionary> one = preview.dictionaries();
    QCOMPARE(names(one), QStringList{"All French"});
    QCOMPARE(one.first().lines, DeckCards::cardLines(deck, deck.roles));
}

// A long deck's first cards show at once, while a worker counts its cards; the counts come
// when it is done.
void TestDeckPreview::longDeckIsCountedOnAWorker()
{
    const Deck deck = longDeck();
    QVERIFY(deck.notes.size() > DeckPreview::notesCountedAtOnce);
    WorkerLatch latch(WorkerPoint::AfterSnapshot);
    DeckPreview preview(deck, "/somewhere/Long.apkg", nullptr, latch.hold());
    preview.show();
    const QStringList first =
        DeckCards::cardLines(deck, deck.roles).mid(0, DeckPreview::shownCards);
    QCOMPARE(shownCards(preview), first);
    QCOMPARE(summary(preview), "Anki package: counting the cards…");
    QVERIFY(child<QPushButton>(preview, "btImport")->isEnabled());
    QVERIFY(preview.counting());

    QTRY_VERIFY(latch.isHeld());
    latch.open();
    QTRY_VERIFY(!preview.counting());
    QCOMPARE(summary(preview), "Anki package: 3333 cards\nNotes skipped: 1667 (no answer)");
    QCOMPARE(shownCards(preview), first);
    QVERIFY(child<QPushButton>(preview, "btImport")->isEnabled());
    QVERIFY(!latch.overstayed());
}

// The learner picks another answer while the first count is done but not yet delivered: the
// count of the new choice is shown, and the first one, coming later, changes nothing.
void TestDeckPreview::fieldChoiceSupersedesARunningCount()
{
    WorkerLatch latch(WorkerPoint::BeforeDeliver);
    DeckPreview preview(longDeck(), "/somewhere/Long.apkg", nullptr, latch.hold());
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QTRY_VERIFY(latch.isHeld());

    choose(preview, "cbAnswerField", 1);
    QCOMPARE(preview.roles(), (FieldRoles{0, 2, -1, -1}));
    QTRY_VERIFY(!preview.counting());
    const QString sounds = "Anki package: 0 cards\nNotes skipped: 5000 (no answer)";
    QCOMPARE(summary(preview), sounds);
    QVERIFY(!child<QPushButton>(preview, "btImport")->isEnabled());

    latch.open();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(summary(preview), sounds);
    QVERIFY(!child<QPushButton>(preview, "btImport")->isEnabled());
    QVERIFY(!latch.overstayed());
}

void TestDeckPreview::skippedNotesFollowTheFields()
{
    Deck deck = twoDecks();
    deck.notes[1].fields[1].clear();
    DeckPreview preview(deck, "/somewhere/French.apkg");
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QCOMPARE(summary(preview), "Anki package: 2 cards\nNotes skipped: 2 (empty note)\nNotes "
                               "skipped: 1 (no answer)\nSounds not brought over: 3");
    choose(preview, "cbQuestionField", 2);
    QCOMPARE(summary(preview), "Anki package: 0 cards\nNotes skipped: 2 (empty note)\nNotes "
                               "skipped: 3 (no question)\nSounds not brought over: 3");
}

QTEST_MAIN(TestDeckPreview)
#include "tst_deckpreview.moc"
