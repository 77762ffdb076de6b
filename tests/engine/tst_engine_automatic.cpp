/*
 * Tests the automatic mode of LearningEngine through EngineHarness. Each test builds a harness on
 * a temporary data folder, applies settings words, opens a small dictionary, and then calls
 * setAutomatic and tmMainTimer directly instead of waiting on a real timer. A QSignalSpy on
 * automaticChanged records each change of the lamp with its new state. The checks read the card
 * screen as "question|answer", the mode's interval, and the events the fakes logged.
 */
#include "EngineHarness.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Switching the automatic mode on and off, and its pace. What each tick does to the cards is
// in the learning-run scenarios.
class TestAutomaticMode : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the collation locale for every test, so that comparing the lines does not follow the
    // machine's locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void switchingOnShowsACardAtOnce();
    void switchingOnWithOneSideShownRevealsTheOther();
    void switchingOnTwiceTicksOnce();
    void switchingOffStopsTheTicks();
    void anEmptiedDictionaryStopsTheRun();
    void switchingOnWithoutCardsEndsOff();
    void aRefusingGateHoldsTheMode();
    void intervalFollowsTheDelay_data();
    void intervalFollowsTheDelay();
};

void TestAutomaticMode::switchingOnShowsACardAtOnce()
{
    EngineHarness h;
    h.configure(u"cards=1 delay=2500"_s);
    h.open({u"a = 1"_s});
    QSignalSpy lamp(&h.engine, &LearningEngine::automaticChanged);

    h.engine.setAutomatic(true);

    QCOMPARE(h.shown(), u"a|"_s);
    QVERIFY(h.engine.isAutomatic());
    // The interval takes the delay setting as soon as the mode starts, before any tick.
    QCOMPARE(h.engine.automaticMode().interval(), 2500);
    QCOMPARE(lamp.count(), 1);
    QCOMPARE(lamp.first().first().toBool(), true);
}

void TestAutomaticMode::switchingOnWithOneSideShownRevealsTheOther()
{
    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});
    h.engine.Next0();

    h.engine.setAutomatic(true);

    // Next0 had shown only the question "a", so switching on reveals its answer rather than
    // drawing a new card.
    QCOMPARE(h.shown(), u"a|1"_s);
    QCOMPARE(h.engine.view().TextIndicator, u"1     0"_s);
}

void TestAutomaticMode::switchingOnTwiceTicksOnce()
{
    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});

    h.engine.setAutomatic(true);
    // A second switch-on while already on must not tick again: the question stays shown once.
    h.engine.setAutomatic(true);

    QCOMPARE(h.engine.MyVocabula().ShownQ, 1);
    QCOMPARE(h.shown(), u"a|"_s);
}

void TestAutomaticMode::switchingOffStopsTheTicks()
{
    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});
    h.engine.setAutomatic(true);
    // The spy starts after the mode is on, so it sees only the change to off.
    QSignalSpy lamp(&h.engine, &LearningEngine::automaticChanged);

    h.engine.setAutomatic(false);
    // A stray tick after switching off leaves the card as it was.
    h.engine.tmMainTimer();

    QVERIFY(!h.engine.isAutomatic());
    QCOMPARE(lamp.count(), 1);
    QCOMPARE(lamp.first().first().toBool(), false);
    QCOMPARE(h.shown(), u"a|"_s);
}

void TestAutomaticMode::anEmptiedDictionaryStopsTheRun()
{
    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});
    h.engine.setAutomatic(true);

    // Deleting the only card empties the dictionary, and that ends the run along with the sound
    // and the message.
    h.engine.Delete0();

    QVERIFY(!h.engine.isAutomatic());
    QCOMPARE(h.fakes.events, (QStringList{u"sound"_s, u"message msNoWordsInDictionary"_s}));
}

void TestAutomaticMode::switchingOnWithoutCardsEndsOff()
{
    EngineHarness h;
    h.open({});
    QSignalSpy lamp(&h.engine, &LearningEngine::automaticChanged);

    h.engine.setAutomatic(true);

    QVERIFY(!h.engine.isAutomatic());
    // With no card to show, the lamp goes on and then off again, so the spy sees two changes.
    QCOMPARE(lamp.count(), 2);
    QCOMPARE(lamp.last().first().toBool(), false);
}

void TestAutomaticMode::intervalFollowsTheDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("interval");

    QTest::newRow("the shortest offered") << 50 << 50;
    QTest::newRow("the longest offered") << 20000 << 20000;
    // Worked case: a delay of 0 or -5 gives an interval of 50, the shortest offered.
    QTest::newRow("0 from a damaged record") << 0 << 50;
    QTest::newRow("negative from a damaged record") << -5 << 50;
}

void TestAutomaticMode::intervalFollowsTheDelay()
{
    QFETCH(int, delay);

    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});
    h.engine.setAutomatic(true);

    h.settings().DelayInMilliseconds = delay;
    // The tick reads the changed delay itself, without a call to SettingsChanged.
    h.engine.tmMainTimer();
    QTEST(h.engine.automaticMode().interval(), "interval");

    h.settings().DelayInMilliseconds = 3000;
    // SettingsChanged also brings the interval into line with the delay.
    h.engine.SettingsChanged();
    QCOMPARE(h.engine.automaticMode().interval(), 3000);
}

// While the gate refuses changes of the dictionary, the mode neither starts nor ticks: a tick
// that finds the gate closed ends the mode and leaves the cards alone.
void TestAutomaticMode::aRefusingGateHoldsTheMode()
{
    EngineHarness h;
    h.configure(u"cards=1"_s);
    h.open({u"a = 1"_s});
    bool open = false;
    // The gate reads the flag by reference, so flipping open changes the answer of every later
    // check.
    h.engine.setChangeGate([&open] { return open; });
    QSignalSpy lamp(&h.engine, &LearningEngine::automaticChanged);

    h.engine.setAutomatic(true);
    QVERIFY(!h.engine.isAutomatic());
    // Even a refused start sends one change, carrying false.
    QCOMPARE(lamp.count(), 1);
    QCOMPARE(lamp.first().first().toBool(), false);
    QCOMPARE(h.shown(), u"|"_s);

    open = true;
    h.engine.setAutomatic(true);
    QCOMPARE(h.shown(), u"a|"_s);
    open = false;
    // A tick that finds the gate closed ends the mode and leaves "a" on screen.
    h.engine.tmMainTimer();
    QVERIFY(!h.engine.isAutomatic());
    QCOMPARE(h.shown(), u"a|"_s);
}

QTEST_GUILESS_MAIN(TestAutomaticMode)
#include "tst_engine_automatic.moc"
