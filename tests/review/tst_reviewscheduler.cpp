/*
 * Compares ReviewScheduler::replay and retrievability, within 1e-6, with rows read from a fixture
 * of reference vectors. Two further tests check edge rules. A review dated before the card's last
 * one is replayed on that last day. Retrievability is 1 on and before the last review, near 0.9
 * once the stability's days have passed, and 0 for a state with no review.
 */
#include "review/ReviewScheduler.h"

#include <QFile>
#include <QTest>

using namespace ReviewScheduler;

namespace {

// "2026-01-05:3 2026-01-08:1" as reviews.
QList<Review> reviewsOf(const QString& text)
{
    QList<Review> reviews;
    // Each space-separated field is day:rating, and the number after the colon is cast straight to
    // Rating; doubled spaces give empty fields, which are skipped.
    for (const QString& field : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = field.split(u':');
        reviews.append({QDate::fromString(parts[0], Qt::ISODate), Rating(parts[1].toInt())});
    }
    return reviews;
}

} // namespace

class tst_ReviewScheduler : public QObject
{
    Q_OBJECT

private slots:
    void matchesReference_data();
    void matchesReference();
    void reviewBeforeTheLastCountsOnItsDay();
    void retrievabilityFallsWithTime();
};

// The vectors come from the reference scheduler (tools/review-vectors.cjs): each row a history
// and the due day, interval, stability and difficulty after it, and the retrievability ten days
// after the last review.
void tst_ReviewScheduler::matchesReference_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QDate>("due");
    QTest::addColumn<int>("interval");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("retrievability");
    QFile file(QStringLiteral(VOCADRILL_FIXTURES "/review/vectors.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int row = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Blank lines and lines starting with # are skipped; every other line must split into six
        // tab-separated fields, or the data function fails.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        QCOMPARE(f.size(), 6);
        QTest::addRow("%d: %s", ++row, qPrintable(f[0]))
            << f[0] << QDate::fromString(f[1], Qt::ISODate) << f[2].toInt() << f[3].toDouble()
            << f[4].toDouble() << f[5].toDouble();
    }
    // At least 40 rows must be read, so an empty or cut-short fixture fails instead of running no
    // rows at all.
    QVERIFY(row >= 40);
}

void tst_ReviewScheduler::matchesReference()
{
    QFETCH(QString, history);
    QFETCH(QDate, due);
    QFETCH(int, interval);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, retrievability);

    const State state = replay(reviewsOf(history));
    QCOMPARE(state.due, due);
    QCOMPARE(state.interval, interval);
    // Compared with a fixed tolerance, and on failure the message prints the value with 12
    // significant digits to show how far off it is.
    QVERIFY2(qAbs(state.memory.stability - stability) < 1e-6,
             qPrintable(QString::number(state.memory.stability, 'g', 12)));
    QVERIFY2(qAbs(state.memory.difficulty - difficulty) < 1e-6,
             qPrintable(QString::number(state.memory.difficulty, 'g', 12)));
    // Measured ten days after the card's last review, the day the fixture's last column is taken
    // at.
    const double r = ReviewScheduler::retrievability(state, state.lastReview.addDays(10));
    QVERIFY2(qAbs(r - retrievability) < 1e-6, qPrintable(QString::number(r, 'g', 12)));
}

// A clock set back gives a review a day before the card's last one: it still counts, as a review
// on that last day, so no review is lost and no interval runs backwards.
void tst_ReviewScheduler::reviewBeforeTheLastCountsOnItsDay()
{
    const QDate day(2026, 3, 10);
    const State backwards = replay({{day, Rating::Good}, {day.addDays(-2), Rating::Good}});
    const State sameDay = replay({{day, Rating::Good}, {day, Rating::Good}});
    QCOMPARE(backwards.lastReview, day);
    QCOMPARE(backwards.due, sameDay.due);
    QCOMPARE(backwards.memory.difficulty, sameDay.memory.difficulty);
}

void tst_ReviewScheduler::retrievabilityFallsWithTime()
{
    const State state = replay({{QDate(2026, 1, 5), Rating::Good}});
    QCOMPARE(ReviewScheduler::retrievability(state, state.lastReview), 1.0);
    // A day before the last review also gives exactly 1, never more.
    QVERIFY(ReviewScheduler::retrievability(state, state.lastReview.addDays(-3)) == 1.0);
    const double atStability = ReviewScheduler::retrievability(
        state, state.lastReview.addDays(qRound(state.memory.stability)));
    QVERIFY(qAbs(atStability - 0.9) < 0.02);
    // A default State, with no review, has retrievability 0.
    QCOMPARE(ReviewScheduler::retrievability(State{}, QDate(2026, 1, 5)), 0.0);
}

QTEST_GUILESS_MAIN(tst_ReviewScheduler)
#include "tst_reviewscheduler.moc"
