#include "review/ScheduleFile.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ReviewScheduler;

namespace {

const QDate monday(2026, 1, 5);
const ScheduleKey cat{QStringLiteral("English.txt"), QStringLiteral("cat = кошка")};
const ScheduleKey dog{QStringLiteral("English.txt"), QStringLiteral("dog = собака")};
const ScheduleKey hund{QStringLiteral("German.txt"), QStringLiteral("Hund = dog")};

} // namespace

class tst_Schedule : public QObject
{
    Q_OBJECT

private slots:
    void readsLinesLeniently_data();
    void readsLinesLeniently();
    void readsDamagedFile();
    void writesWhatItReads();
    void learntCardFallsDue();
    void nextDueIsTheLongestOverdue();
    void forgottenCardWaitsForTheDrill();
    void takeBackUndoesTheLatestLearning();
    void reviewWithClockSetBackIsKept();
    void forecastAndRetention();
};

void tst_Schedule::readsLinesLeniently_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("read");
    QTest::newRow("learnt, then known") << "English.txt\tcat\t2026-01-05:L 2026-01-08:3" << true;
    QTest::newRow("tabs in the card") << "English.txt\ta\tb\t2026-01-05:L" << true;
    QTest::newRow("no reviews") << "English.txt\tcat\t" << false;
    QTest::newRow("no card") << "English.txt\t\t2026-01-05:L" << false;
    QTest::newRow("no dictionary") << "\tcat\t2026-01-05:L" << false;
    QTest::newRow("one field") << "English.txt" << false;
    QTest::newRow("rating 0") << "English.txt\tcat\t2026-01-05:0" << false;
    QTest::newRow("rating 5") << "English.txt\tcat\t2026-01-05:5" << false;
    QTest::newRow("no rating") << "English.txt\tcat\t2026-01-05" << false;
    QTest::newRow("bad day") << "English.txt\tcat\t2026-02-30:3" << false;
    QTest::newRow("days out of order") << "English.txt\tcat\t2026-01-08:3 2026-01-05:3" << false;
    QString many = QStringLiteral("English.txt\tcat\t");
    for (qsizetype i = 0; i <= Schedule::MaxReviews; ++i)
        many += QStringLiteral("2026-01-05:3 ");
    QTest::newRow("too many reviews") << many << false;
    QTest::newRow("too long") << "English.txt\t" + QString(70000, u'x') + "\t2026-01-05:L" << false;
}

void tst_Schedule::readsLinesLeniently()
{
    QFETCH(QString, line);
    QFETCH(bool, read);
    qsizetype unread = -1;
    const ScheduledCards cards = ScheduleFile::fromLines({line, QString()}, &unread);
    QCOMPARE(cards.size(), read ? 1 : 0);
    QCOMPARE(unread, read ? 0 : 1);
}

// A file with damaged lines among good ones: the good ones are read, the others counted.
void tst_Schedule::readsDamagedFile()
{
    const ScheduleFile::Read read =
        ScheduleFile::read(QStringLiteral(VOCADRILL_FIXTURES "/review/damaged.txt"));
    QCOMPARE(read.unread, 6);
    const ScheduledCards& cards = read.schedule.cards();
    QCOMPARE(cards.keys(), (QList<ScheduleKey>{{"English.txt", "cat = кошка"},
                                                {"English.txt", "dog\t= with\ttabs"},
                                                {"German.txt", "Hund = dog"}}));
    QCOMPARE(cards.value(cat).reviews,
             (QList<Review>{{monday, Rating::Good, true}, {monday.addDays(3), Rating::Good}}));
    QCOMPARE(cards.value(cat).state.due, monday.addDays(17));
}

void tst_Schedule::writesWhatItReads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReviewSchedule.txt"));
    Schedule schedule;
    schedule.enter(cat, monday);
    schedule.review(cat, monday.addDays(3), Rating::Easy);
    schedule.enter(hund, monday.addDays(1));
    ScheduleFile::write(path, schedule.cards());
    QCOMPARE(TestFiles::read(path),
             QByteArray("\xEF\xBB\xBF"
                        "English.txt\tcat = кошка\t2026-01-05:L 2026-01-08:4\r\n"
                        "German.txt\tHund = dog\t2026-01-06:L\r\n"));
    const ScheduleFile::Read read = ScheduleFile::read(path);
    QCOMPARE(read.unread, 0);
    QCOMPARE(ScheduleFile::lines(read.schedule.cards()), ScheduleFile::lines(schedule.cards()));
    QCOMPARE(ScheduleFile::read(dir.filePath(QStringLiteral("missing.txt"))).schedule.cards().size(),
             0);
}

// Learnt on Monday, a card is first due three days later, as the scheduler says for a first
// rating "known".
void tst_Schedule::learntCardFallsDue()
{
    Schedule schedule;
    schedule.enter(cat, monday);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(2)), 0);
    QVERIFY(!schedule.nextDue(cat.first, monday.addDays(2)));
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(3)), 1);
    QCOMPARE(schedule.nextDue(cat.first, monday.addDays(3)).value_or(ScheduleKey()), cat);
    QCOMPARE(schedule.dueCount(hund.first, monday.addDays(3)), 0);
    QVERIFY(schedule.review(cat, monday.addDays(3), Rating::Good));
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(3)), 0);
    QCOMPARE(schedule.find(cat)->state.due, monday.addDays(17));
    QVERIFY(!schedule.review(dog, monday, Rating::Good));
}

void tst_Schedule::nextDueIsTheLongestOverdue()
{
    Schedule schedule;
    schedule.enter(dog, monday.addDays(1));
    schedule.enter(cat, monday);
    const QDate later = monday.addDays(10);
    QCOMPARE(schedule.dueCount(cat.first, later), 2);
    QCOMPARE(schedule.nextDue(cat.first, later).value_or(ScheduleKey()), cat);
    schedule.review(cat, later, Rating::Good);
    QCOMPARE(schedule.nextDue(cat.first, later).value_or(ScheduleKey()), dog);
}

// A forgotten card goes back to the drill: it is due no more until it is learnt again, and then
// its reviews go on from where they were.
void tst_Schedule::forgottenCardWaitsForTheDrill()
{
    Schedule schedule;
    schedule.enter(cat, monday);
    schedule.review(cat, monday.addDays(3), Rating::Again);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 0);
    QCOMPARE(schedule.forecast(monday, 30), QList<qsizetype>(30, 0));
    schedule.enter(cat, monday.addDays(4));
    QCOMPARE(schedule.find(cat)->reviews.size(), 3);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 1);
}

void tst_Schedule::takeBackUndoesTheLatestLearning()
{
    Schedule schedule;
    schedule.enter(cat, monday);
    const quint64 before = schedule.generation();
    schedule.takeBack(cat);
    QVERIFY(!schedule.contains(cat));
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 0);
    QVERIFY(schedule.generation() > before);

    schedule.enter(cat, monday);
    schedule.review(cat, monday.addDays(3), Rating::Again);
    schedule.enter(cat, monday.addDays(4));
    schedule.takeBack(cat);
    QCOMPARE(schedule.find(cat)->reviews.last().rating, Rating::Again);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 0);
}

// A review on a clock set back before the card's last review is kept, on that last day.
void tst_Schedule::reviewWithClockSetBackIsKept()
{
    Schedule schedule;
    schedule.enter(cat, monday.addDays(5));
    QVERIFY(schedule.review(cat, monday, Rating::Easy));
    const ScheduledCard* card = schedule.find(cat);
    QCOMPARE(card->reviews.size(), 2);
    QCOMPARE(card->reviews.last(), (Review{monday.addDays(5), Rating::Easy}));
    QVERIFY(card->state.due > monday.addDays(5));
}

void tst_Schedule::forecastAndRetention()
{
    Schedule schedule;
    schedule.enter(cat, monday);
    schedule.enter(dog, monday);
    schedule.enter(hund, monday.addDays(1));
    schedule.review(dog, monday.addDays(3), Rating::Again);
    // cat due on day 3, hund on day 4, both counted from day 2; dog waits for the drill.
    QList<qsizetype> expected(30, 0);
    expected[1] = 1;
    expected[2] = 1;
    QCOMPARE(schedule.forecast(monday.addDays(2), 30), expected);
    // Overdue cards count on the first day.
    expected = QList<qsizetype>(30, 0);
    expected[0] = 2;
    QCOMPARE(schedule.forecast(monday.addDays(20), 30), expected);

    schedule.review(cat, monday.addDays(3), Rating::Good);
    schedule.review(hund, monday.addDays(4), Rating::Easy);
    const Retention retention = schedule.retention();
    QCOMPARE(retention.reviews, 3);
    QCOMPARE(retention.remembered, 2);
}

QTEST_GUILESS_MAIN(tst_Schedule)
#include "tst_schedule.moc"
