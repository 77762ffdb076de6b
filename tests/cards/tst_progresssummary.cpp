/*
 * Checks summarise, which turns a learning history read from a fixture file into what the progress
 * view shows. The summary holds a 30-day chart of counts for all dictionaries and for the open
 * one, their total, and a run of consecutive learning days. Each test reads the fixture afresh and
 * calls summarise with a dictionary name and a chosen today.
 */
#include "cards/LearningHistory.h"
#include "cards/ProgressSummary.h"
#include "cards/TextFile.h"

#include <QtTest>

// What the progress view shows, taken from a history file.
class TestProgressSummary : public QObject
{
    Q_OBJECT

private slots:
    void chartOfTheLastDays_data();
    void chartOfTheLastDays();
    void daysInARow_data();
    void daysInARow();
};

namespace {

LearningHistory fixture()
{
    // VOCADRILL_FIXTURES is a string literal prefix joined to the relative path at compile time.
    return LearningHistory::fromLines(
        TextFile::readLines(QStringLiteral(VOCADRILL_FIXTURES "/history/History.txt")));
}

// Keeps only each day's learnt count, so chart rows compare as plain lists.
QList<qint64> learntOf(const QList<LearningHistory::Counts>& days)
{
    QList<qint64> learnt;
    for (const LearningHistory::Counts& counts : days)
        learnt.append(counts.learnt);
    return learnt;
}

} // namespace

void TestProgressSummary::chartOfTheLastDays_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QDate>("today");
    // The last days of the chart, oldest first: learnt from all dictionaries, and from the
    // open one.
    QTest::addColumn<QList<qint64>>("all");
    QTest::addColumn<QList<qint64>>("fromOpen");
    QTest::newRow("English open") << "English.txt" << QDate(2026, 12, 1)
                                  << QList<qint64>{0, 8, 2, 4, 7} << QList<qint64>{0, 5, 0, 4, 7};
    QTest::newRow("German open") << "German.txt" << QDate(2026, 12, 1)
                                 << QList<qint64>{0, 8, 2, 4, 7} << QList<qint64>{0, 3, 2, 0, 0};
    QTest::newRow("none open") << "" << QDate(2026, 12, 1) << QList<qint64>{0, 8, 2, 4, 7}
                               << QList<qint64>{0, 0, 0, 0, 0};
    // Two days on, the same learnt values shift two places to the left, and the two newest days
    // read 0.
    QTest::newRow("two days later") << "English.txt" << QDate(2026, 12, 3)
                                    << QList<qint64>{2, 4, 7, 0, 0} << QList<qint64>{0, 4, 7, 0, 0};
}

void TestProgressSummary::chartOfTheLastDays()
{
    QFETCH(QString, open);
    QFETCH(QDate, today);
    QFETCH(QList<qint64>, all);
    QFETCH(QList<qint64>, fromOpen);
    const ProgressSummary summary = summarise(fixture(), open, today);
    // In every row the chart ends on today and begins 29 days earlier, 30 entries in all; mid(25)
    // then checks its last five.
    QCOMPARE(summary.days.size(), 30);
    QCOMPARE(summary.days.first(), today.addDays(-29));
    QCOMPARE(summary.days.last(), today);
    QCOMPARE(summary.all.size(), 30);
    QCOMPARE(summary.open.size(), 30);
    QCOMPARE(learntOf(summary.all).mid(25), all);
    QCOMPARE(learntOf(summary.open).mid(25), fromOpen);
    // November the 1st lies before the chart's 30 days.
    QCOMPARE(totalOf(summary.all), (LearningHistory::Counts{102, 21, 35 * 60}));
}

void TestProgressSummary::daysInARow_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::newRow("learnt today") << QDate(2026, 12, 1) << 4;
    // A day with nothing learnt yet keeps the run of 4; only a whole missed day, two days on,
    // resets it to 0.
    QTest::newRow("not yet today") << QDate(2026, 12, 2) << 4;
    QTest::newRow("a day missed") << QDate(2026, 12, 3) << 0;
    QTest::newRow("in the middle of the run") << QDate(2026, 11, 29) << 2;
    // A today earlier than the history gives 0.
    QTest::newRow("a day before the history") << QDate(2026, 10, 31) << 0;
}

void TestProgressSummary::daysInARow()
{
    QFETCH(QDate, today);
    QFETCH(int, days);
    QCOMPARE(summarise(fixture(), "English.txt", today).daysInARow, days);
}

QTEST_GUILESS_MAIN(TestProgressSummary)
#include "tst_progresssummary.moc"
