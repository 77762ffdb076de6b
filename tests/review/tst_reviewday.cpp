/*
 * Checks ReviewDay::of, which maps a moment to the day it counts for in review: the rows show the
 * day turning at 4:00 on the local clock rather than at midnight, and a further test gives the
 * same moment in UTC and in a +14 hours zone and expects the local clock's day.
 */
#include "review/ReviewDay.h"

#include <QTest>
#include <QTimeZone>

class tst_ReviewDay : public QObject
{
    Q_OBJECT

private slots:
    void dayStartsAtFour_data();
    void dayStartsAtFour();
    void followsTheLocalZone();
};

void tst_ReviewDay::dayStartsAtFour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDate>("day");
    const QDate date(2026, 3, 10);
    // Before 4:00 a moment belongs to the previous day, so 00:00 and 3:59:59 on 10 March both give
    // 9 March.
    QTest::newRow("midnight") << QTime(0, 0) << date.addDays(-1);
    QTest::newRow("3:59") << QTime(3, 59, 59) << date.addDays(-1);
    QTest::newRow("4:00") << QTime(4, 0) << date;
    QTest::newRow("noon") << QTime(12, 0) << date;
    QTest::newRow("23:59") << QTime(23, 59) << date;
}

void tst_ReviewDay::dayStartsAtFour()
{
    QFETCH(QTime, time);
    QFETCH(QDate, day);
    QCOMPARE(ReviewDay::of(QDateTime(QDate(2026, 3, 10), time)), day);
}

// The day is the one of the local clock, whatever zone the moment was taken in.
void tst_ReviewDay::followsTheLocalZone()
{
    const QDateTime local(QDate(2026, 3, 10), QTime(3, 0));
    QCOMPARE(ReviewDay::of(local.toUTC()), QDate(2026, 3, 9));
    QCOMPARE(ReviewDay::of(local.toTimeZone(QTimeZone(14 * 3600))), QDate(2026, 3, 9));
}

QTEST_GUILESS_MAIN(tst_ReviewDay)
#include "tst_reviewday.moc"
