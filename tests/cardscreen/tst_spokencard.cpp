/*
 * Checks the spoken text SpokenCard builds for a card screen, using two data-driven QtTest pairs.
 * Each _data slot adds columns, then rows of inputs with the expected sentence. Qt runs the
 * matching slot once per row: it fetches the row, fills a fresh CardView and compares SpokenCard's
 * result. card() varies the two sides, the transcription and a guide text. counters() keeps one
 * fixed set of counts and varies the indicator's visibility, its form and the learnt flag.
 */
#include "cardscreen/SpokenCard.h"
#include "engine/CardDisplay.h"

#include <QtTest>

// The card screen in words: what the sides, the transcription and each form of the counters
// indicator say.
class TestSpokenCard : public QObject
{
    Q_OBJECT

private slots:
    void card_data();
    void card();
    void counters_data();
    void counters();
};

void TestSpokenCard::card_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("transcription");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("said");
    // An empty side is left out of the sentence, and the transcription is said after the question,
    // the parts joined by ". ".
    QTest::newRow("question asked") << "cat"
                                    << ""
                                    << "[kæt]"
                                    << ""
                                    << "Question: cat. "
                                       "Transcription: [kæt]";
    // With only the answer there is no Question part, and the answer's text, "//" included, is
    // said unchanged.
    QTest::newRow("answer asked") << ""
                                  << "кошка // pet"
                                  << ""
                                  << ""
                                  << "Answer: кошка // pet";
    QTest::newRow("both sides") << "cat"
                                << "кошка"
                                << ""
                                << ""
                                << "Question: cat. Answer: кошка";
    // The guide is said only when all three card fields are empty, and then alone.
    QTest::newRow("guidance while no card") << ""
                                            << ""
                                            << ""
                                            << "Choose a dictionary"
                                            << "Choose a dictionary";
    // With no guide either, the result falls back to "No card".
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "No card";
}

void TestSpokenCard::card()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, transcription);
    QFETCH(QString, guide);
    QFETCH(QString, said);
    CardView view;
    view.TextQuestion = question;
    view.TextAnswer = answer;
    view.TextPhonetic = transcription;
    // The guide is passed beside the view, not stored in it.
    QCOMPARE(SpokenCard::card(view, guide), said);
}

void TestSpokenCard::counters_data()
{
    using Form = IndicatorCounts::Form;
    QTest::addColumn<bool>("visible");
    // The form is held as an int and cast back in counters(), so the column needs no metatype for
    // the enum.
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("learntQ");
    QTest::addColumn<QString>("said");
    // The card's counters: remembered 1 of 2 question shows, 3 of 4 answer shows, 5 together.
    QTest::newRow("manual") << true << int(Form::Manual) << false
                            << "Question side: remembered in a row 1, shown 2. "
                               "Answer side: remembered in a row 3, shown 4";
    QTest::newRow("manual, question side learnt")
        << true << int(Form::Manual) << true
        << "Question side: remembered in a row 1, shown 2, learnt. "
           "Answer side: remembered in a row 3, shown 4";
    // The automatic form says only the shown counts; the remembered counts and the learnt mark
    // drop out.
    QTest::newRow("automatic") << true << int(Form::Automatic) << false
                               << "Question side: shown 2. Answer side: shown 4";
    QTest::newRow("together") << true << int(Form::Together) << false
                              << "Both sides shown together: 5";
    // A hidden indicator says nothing, even with counts set.
    QTest::newRow("indicator hidden") << false << int(Form::Manual) << false << "";
}

void TestSpokenCard::counters()
{
    QFETCH(bool, visible);
    QFETCH(int, form);
    QFETCH(bool, learntQ);
    QFETCH(QString, said);
    CardView view;
    view.indicatorVisible = visible;
    // The same numbers fill every row, so only the form, the learnt flag and visibility decide
    // which parts are said.
    view.counts = {.form = IndicatorCounts::Form(form),
                   .rememberedQ = 1,
                   .shownQ = 2,
                   .learntQ = learntQ,
                   .rememberedA = 3,
                   .shownA = 4,
                   .shownTogether = 5};
    QCOMPARE(SpokenCard::counters(view), said);
}

QTEST_MAIN(TestSpokenCard)
#include "tst_spokencard.moc"
