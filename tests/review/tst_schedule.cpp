/*
 * Tests Schedule, which holds learnt cards keyed by dictionary file and card text together with
 * their review histories, and ScheduleFile, which reads and writes them as text. Reading is
 * lenient: bad lines are counted as unread instead of failing the file, the common encodings and
 * line breaks are accepted, and a damaged file is copied aside under a name with the time. The
 * Schedule tests follow cards through enter, review, an Again that sends a card back to the drill,
 * takeBack and a clock set back, checking due counts, the forecast and retention.
 */
#include "review/ScheduleFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ReviewScheduler;

namespace {

// Days in these tests are counted from this Monday. Each key is a (dictionary file, card text)
// pair: cat and dog share a dictionary, so counts for that dictionary see both, while hund is in
// another.
const QDate monday(2026, 1, 5);
const ScheduleKey cat{QStringLiteral("English.txt"), QStringLiteral("cat = кошка")};
const ScheduleKey dog{QStringLiteral("English.txt"), QStringLiteral("dog = собака")};
const ScheduleKey hund{QStringLiteral("German.txt"), QStringLiteral("Hund = dog")};

// Keeps the order cards holds the keys in, so the comparisons check order as well as content.
QList<ScheduleKey> keysOf(const ScheduledCards& cards)
{
    QList<ScheduleKey> keys;
    for (qsizetype at = 0; at < cards.size(); ++at)
        keys.append(cards.key(at));
    return keys;
}

} // namespace

class tst_Schedule : public QObject
{
    Q_OBJECT

private slots:
    void readsLinesLeniently_data();
    void readsLinesLeniently();
    void readsEveryFormOfTheText_data();
    void readsEveryFormOfTheText();
    void readsDamagedFile();
    void keepsTheDamagedFileAside();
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
    // A line holds the dictionary, the card and the reviews, separated by tabs; L marks the day
    // the card was learnt.
    QTest::newRow("learnt, then known") << "English.txt\tcat\t2026-01-05:L 2026-01-08:3" << true;
    // Extra tabs still give a readable line; the damaged fixture shows such a card kept with its
    // tabs.
    QTest::newRow("tabs in the card") << "English.txt\ta\tb\t2026-01-05:L" << true;
    QTest::newRow("no reviews") << "English.txt\tcat\t" << false;
    QTest::newRow("no card") << "English.txt\t\t2026-01-05:L" << false;
    QTest::newRow("no dictionary") << "\tcat\t2026-01-05:L" << false;
    QTest::newRow("one field") << "English.txt" << false;
    QTest::newRow("rating 0") << "English.txt\tcat\t2026-01-05:0" << false;
    QTest::newRow("rating 5") << "English.txt\tcat\t2026-01-05:5" << false;
    QTest::newRow("no rating") << "English.txt\tcat\t2026-01-05" << false;
    // 30 February is no day, so the line is dropped, like a missing rating or a rating of 0 or 5.
    QTest::newRow("bad day") << "English.txt\tcat\t2026-02-30:3" << false;
    // The reviews must already be in day order; 8 then 5 January is rejected rather than sorted.
    QTest::newRow("days out of order") << "English.txt\tcat\t2026-01-08:3 2026-01-05:3" << false;
    QString many = QStringLiteral("English.txt\tcat\t");
    // i runs from 0 to MaxReviews inclusive, so the line holds MaxReviews + 1 reviews, one more
    // than allowed.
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
    // The line is framed as a saved file would frame it: mark, line, CR LF. An empty line follows,
    // and it must add neither a card nor an unread count.
    const ScheduledCards cards =
        ScheduleFile::fromBytes("\xEF\xBB\xBF" + line.toUtf8() + "\r\n\r\n", &unread);
    QCOMPARE(cards.size(), read ? 1 : 0);
    // unread counts the dropped lines, so a rejected row gives 1 and a read row 0.
    QCOMPARE(unread, read ? 0 : 1);
}

void tst_Schedule::readsEveryFormOfTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<ScheduleKey>>("keys");
    QTest::addColumn<int>("dogReviews");
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray catLine = QStringLiteral("English.txt\tcat = кошка\t2026-01-05:L").toUtf8();
    const QByteArray dogLine = QStringLiteral("English.txt\tdog = собака\t2026-01-05:L").toUtf8();
    const QList<ScheduleKey> both{cat, dog};
    // CR LF, LF alone and CR alone all end a line, and the last line needs no break.
    QTest::newRow("CR LF") << mark + catLine + "\r\n" + dogLine + "\r\n" << both << 1;
    QTest::newRow("LF, no break at the end") << mark + catLine + "\n" + dogLine << both << 1;
    QTest::newRow("lone CR") << mark + catLine + "\r" + dogLine + "\r" << both << 1;
    // Nothing after the NUL is read, so dog is absent and the bytes after the NUL are not counted
    // as unread.
    QTest::newRow("a NUL ends the text")
        << mark + catLine + QByteArray("\r\n\0", 3) + dogLine << QList<ScheduleKey>{cat} << 0;
    // dog comes twice; the later line, with a second review on 8 January, replaces the first, and
    // the keys come out as cat then dog.
    QTest::newRow("out of order, a card twice: the later line counts")
        << mark + dogLine + "\r\n" + catLine + "\r\n" + dogLine + " 2026-01-08:3\r\n"
        << both << 2;
    const QString text = QStringLiteral("English.txt\tcat = кошка\t2026-01-05:L\r\n"
                                        "English.txt\tdog = собака\t2026-01-05:L\r\n");
    // An FF FE mark followed by the text's UTF-16 units, copied raw in the host's byte order.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 with its mark") << utf16 << both << 1;
    QTest::newRow("UTF-8 without a mark") << text.toUtf8() << both << 1;
    QTest::newRow("8-bit page")
        << QByteArray("English.txt\tcat = \xEA\xEE\xF8\xEA\xE0\t2026-01-05:L\r\n"
                      "English.txt\tdog = \xF1\xEE\xE1\xE0\xEA\xE0\t2026-01-05:L\r\n")
        << both << 1;
}

// The program writes UTF-8 with a mark and CR LF, but the file reads as any text file the program
// reads.
void tst_Schedule::readsEveryFormOfTheText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<ScheduleKey>, keys);
    QFETCH(int, dogReviews);
    qsizetype unread = -1;
    Schedule schedule(ScheduleFile::fromBytes(bytes, &unread));
    QCOMPARE(unread, 0);
    QCOMPARE(keysOf(schedule.cards()), keys);
    // A learning reads back as a Good review on its day with the learnt flag set, and cat is then
    // due three days later.
    QCOMPARE(schedule.find(cat)->reviews, (QList<Review>{{monday, Rating::Good, true}}));
    QCOMPARE(schedule.find(dog) ? schedule.find(dog)->reviews.size() : 0, dogReviews);
    QCOMPARE(schedule.nextDue(cat.first, monday.addDays(3)).value_or(ScheduleKey()), cat);
}

// A file with damaged lines among good ones: the good ones are read, the others counted.
void tst_Schedule::readsDamagedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReviewSchedule.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VOCADRILL_FIXTURES "/review/damaged.txt"), path));
    const ScheduleFile::Read read = ScheduleFile::read(path);
    QCOMPARE(read.unread, 6);
    // Counted before the cards are read, and again after.
    QVERIFY(!read.schedule.isRead());
    // On day 16 one English card is due and on day 17 a second; cat, learnt on Monday and reviewed
    // Good on day 3, is the one due on day 17.
    QCOMPARE(read.schedule.dueCount(cat.first, monday.addDays(16)), 1);
    QCOMPARE(read.schedule.dueCount(cat.first, monday.addDays(17)), 2);
    QCOMPARE(read.schedule.dueCount(hund.first, monday.addDays(100)), 0);
    QVERIFY(!read.schedule.isEmpty());
    QCOMPARE(keysOf(read.schedule.cards()),
             (QList<ScheduleKey>{{"English.txt", "cat = кошка"},
                                 {"English.txt", "dog\t= with\ttabs"},
                                 {"German.txt", "Hund = dog"}}));
    QCOMPARE(read.schedule.find(cat)->reviews,
             (QList<Review>{{monday, Rating::Good, true}, {monday.addDays(3), Rating::Good}}));
    QCOMPARE(read.schedule.find(cat)->state.due, monday.addDays(17));
    // Going through cards() and find() leaves the schedule read, and the due counts below must
    // match the ones taken before.
    QVERIFY(read.schedule.isRead());
    QCOMPARE(read.schedule.dueCount(cat.first, monday.addDays(16)), 1);
    QCOMPARE(read.schedule.dueCount(cat.first, monday.addDays(17)), 2);
    QCOMPARE(read.schedule.dueCount(hund.first, monday.addDays(100)), 0);
}

// The file with damaged lines is copied aside before a save writes the cards that were read over
// it; a file read whole is not.
void tst_Schedule::keepsTheDamagedFileAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReviewSchedule.txt"));
    QVERIFY(QFile::copy(QStringLiteral(VOCADRILL_FIXTURES "/review/damaged.txt"), path));
    const QByteArray damaged = TestFiles::read(path);
    const QDateTime now(QDate(2026, 12, 1), QTime(14, 5, 30));
    const ScheduleFile::Read read = ScheduleFile::read(path, now);
    // The copy is named after the file, with "unreadable" and the time passed in, written with
    // dots between hours, minutes and seconds.
    QCOMPARE(read.keptAs, dir.filePath("ReviewSchedule unreadable 2026-12-01 14.05.30.txt"));
    QCOMPARE(TestFiles::read(read.keptAs), damaged);
    // Read again before a save: a second copy beside the first.
    QCOMPARE(ScheduleFile::read(path, now).keptAs,
             dir.filePath("ReviewSchedule unreadable 2026-12-01 14.05.30 (2).txt"));

    // Writing the cards that were read replaces the damaged file and leaves the kept copy as it
    // was.
    ScheduleFile::write(path, read.schedule.cards());
    QCOMPARE(TestFiles::read(read.keptAs), damaged);
    const ScheduleFile::Read again = ScheduleFile::read(path, now.addSecs(60));
    QCOMPARE(again.unread, 0);
    QVERIFY(again.keptAs.isEmpty());
    // Three files: the rewritten schedule and the two copies; reading the whole file made no
    // further copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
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
    // One line per card with CR LF after each, the learning written as L and each later review as
    // its rating number, Easy being 4.
    QCOMPARE(TestFiles::read(path),
             QByteArray("\xEF\xBB\xBF"
                        "English.txt\tcat = кошка\t2026-01-05:L 2026-01-08:4\r\n"
                        "German.txt\tHund = dog\t2026-01-06:L\r\n"));
    const ScheduleFile::Read read = ScheduleFile::read(path);
    QCOMPARE(read.unread, 0);
    // A missing file reads as an empty schedule, not as a failure.
    QCOMPARE(read.schedule.cards().text(), schedule.cards().text());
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
    // A Good review on day 3 moves the due day to day 17, fourteen days on; review returns false
    // for a card never entered.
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
    // Both are overdue on day 10; cat, due on day 3, has waited longer than dog, due on day 4, so
    // it comes first, and dog is next once cat is reviewed.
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
    // The forecast leaves the card out as well: thirty days of zero.
    QCOMPARE(schedule.forecast(monday, 30), QList<qsizetype>(30, 0));
    schedule.enter(cat, monday.addDays(4));
    // Learning it again appends to the history, learning, Again and learning, three in all, and
    // the card falls due again.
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
    // takeBack removes only the latest learning: the card stays, with its Again review last, and
    // waits for the drill instead of falling due.
    schedule.takeBack(cat);
    QCOMPARE(schedule.find(cat)->reviews.last().rating, Rating::Again);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 0);
}

// A review or a learning on a clock set back before the card's last review is kept, on that
// last day, so that the file, which holds the reviews in order of their days, reads it back.
void tst_Schedule::reviewWithClockSetBackIsKept()
{
    Schedule schedule;
    schedule.enter(cat, monday.addDays(5));
    // The Easy review dated five days before the learning is kept on the learning's day, and
    // review still returns true.
    QVERIFY(schedule.review(cat, monday, Rating::Easy));
    std::optional<ScheduledCard> card = schedule.find(cat);
    QCOMPARE(card->reviews.size(), 2);
    QCOMPARE(card->reviews.last(), (Review{monday.addDays(5), Rating::Easy}));
    QVERIFY(card->state.due > monday.addDays(5));

    schedule.review(cat, monday.addDays(30), Rating::Again);
    // Learnt again on day 20 after an Again on day 30, the learning is stored on day 30 as Good
    // with the learnt flag, so the card is not due on day 30 but is by day 100.
    schedule.enter(cat, monday.addDays(20));
    card = schedule.find(cat);
    QCOMPARE(card->reviews.last(), (Review{monday.addDays(30), Rating::Good, true}));
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(30)), 0);
    QCOMPARE(schedule.dueCount(cat.first, monday.addDays(100)), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReviewSchedule.txt"));
    ScheduleFile::write(path, schedule.cards());
    const ScheduleFile::Read read = ScheduleFile::read(path);
    QCOMPARE(read.unread, 0);
    QCOMPARE(read.schedule.find(cat)->reviews, card->reviews);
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
    // Index 0 is the start day, day 2: cat, due on day 3, is at index 1, and hund, learnt on day 1
    // and due on day 4, is at index 2.
    QCOMPARE(schedule.forecast(monday.addDays(2), 30), expected);
    // Overdue cards count on the first day.
    expected = QList<qsizetype>(30, 0);
    expected[0] = 2;
    QCOMPARE(schedule.forecast(monday.addDays(20), 30), expected);

    schedule.review(cat, monday.addDays(3), Rating::Good);
    schedule.review(hund, monday.addDays(4), Rating::Easy);
    const Retention retention = schedule.retention();
    // Learnings are not counted, only the three reviews: cat's Good and hund's Easy are
    // remembered, dog's Again is not.
    QCOMPARE(retention.reviews, 3);
    QCOMPARE(retention.remembered, 2);
}

QTEST_GUILESS_MAIN(tst_Schedule)
#include "tst_schedule.moc"
