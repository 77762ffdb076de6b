#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "engine/LearningEngine.h"
#include "shell/MessagePanel.h"
#include "BoxWatcher.h"
#include "TestFiles.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using WindowTest::animals;
using WindowTest::child;

// The review where a learner meets it: cards learnt in the drill fall due days later, the due
// count shows on the status line and on the Dictionaries tab, and the review runs on the card
// screen by the drill's keys and taps.
class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void learntCardFallsDueAsTheDaysMove();
    void reviewByKeysAndLeaveToTheDrill();
    void forgottenCardByTapsReturnsToTheTop();
    void undoOfLearntTakesTheCardOut();
    void damagedScheduleIsKeptAsideAndTold();
};

namespace {

const QDateTime start(QDate(2026, 3, 10), QTime(12, 0));

QString message(TFormVocadrill& window)
{
    return child<MessagePanel>(window, "recMessage")->text();
}

QLabel& dueText(TFormVocadrill& window)
{
    return *child<QLabel>(window, "TextDue");
}

void key(int code)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
}

// Shows the first card with a tap on Next and learns it with Return; returns its line.
QString learnTheCardOnScreen(TFormVocadrill& window)
{
    WindowTest::guardsExpire(window);
    if (window.engine().CurrentLine().isEmpty())
        WindowTest::tapAt(window, {0.1, 0.2});
    const QString line = window.engine().CurrentLine();
    WindowTest::guardsExpire(window);
    key(Qt::Key_Return);
    WindowTest::guardsExpire(window);
    return line;
}

// A tap on Next, after which the window has looked at the day again.
void nextCard(TFormVocadrill& window)
{
    WindowTest::guardsExpire(window);
    WindowTest::tapAt(window, {0.1, 0.2});
    WindowTest::guardsExpire(window);
}

QString question(TFormVocadrill& window)
{
    return window.engine().view().TextQuestion;
}

QString answer(TFormVocadrill& window)
{
    return window.engine().view().TextAnswer;
}

QString scheduleFile(WindowFixture& fixture)
{
    return QString::fromUtf8(fixture.read("Data/ReviewSchedule.txt"));
}

} // namespace

// Learnt on Tuesday, a card is due three review days later, from 4 a.m. on; the status line
// and the Dictionaries tab show it as the clock moves under the running window.
void TestReview::learntCardFallsDueAsTheDaysMove()
{
    WindowFixture fixture;
    fixture.now = start;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    const QString line = learnTheCardOnScreen(window);
    QVERIFY(dueText(window).isHidden());
    QVERIFY(window.SaveAll0());
    QCOMPARE(scheduleFile(fixture),
             QString("\uFEFFAnimals.txt\t" + line + "\t2026-03-10:L\r\n"));

    fixture.now = start.addDays(3).addSecs(-12 * 3600 + 3 * 3600 + 59 * 60);
    nextCard(window);
    QVERIFY(dueText(window).isHidden());
    fixture.now = start.addDays(3).addSecs(-8 * 3600);
    nextCard(window);
    QVERIFY(dueText(window).isVisible());
    QCOMPARE(dueText(window).text(), QString("Повторить: 1"));
    WindowTest::openTab(window, 2);
    QCOMPARE(child<QPushButton>(window, "btReview")->text(), QString("Повторить (1)"));
}

// A week on, two learnt cards are due. The first is shown by its question, its other side by
// Down (Remind), and is known with Right (Next); Escape leaves the review with the second card
// left, and the drill's card is back as it was. The button on the Dictionaries tab starts the
// review again, and Return (Learnt) says "easy".
void TestReview::reviewByKeysAndLeaveToTheDrill()
{
    WindowFixture fixture;
    fixture.now = start;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    const QString one = learnTheCardOnScreen(window);
    const QString other = learnTheCardOnScreen(window);
    // Cards due on the same day come in the order of their lines.
    const QString first = std::min(one, other);
    const QString second = std::max(one, other);
    fixture.now = start.addDays(7);
    nextCard(window);
    QCOMPARE(dueText(window).text(), QString("Повторить: 2"));
    const QString drill = WindowTest::state(window);

    WindowTest::openTab(window, 2);
    WindowTest::clickChild(window, "btReview");
    QCOMPARE(child<QTabWidget>(window, "TabControl1")->currentIndex(), 0);
    // Automatic mode waits for the end of the review.
    QVERIFY(!child<QCheckBox>(window, "cbAuto")->isEnabled());
    // The hint is shown whole, not cut short by the message box.
    QCOMPARE(child<QLabel>(window, "TextMessage")->text(),
             QString("Напомнить: забыл\nСледующий: помню\nВыучено: легко"));
    QCOMPARE(window.engine().CurrentLine(), first);
    QCOMPARE(question(window), first.section(" = ", 0, 0));
    QVERIFY(answer(window).isEmpty());
    key(Qt::Key_Down);
    QCOMPARE(answer(window), first.section(" = ", 1));
    key(Qt::Key_Right);
    QCOMPARE(window.engine().CurrentLine(), second);
    QVERIFY(answer(window).isEmpty());
    QCOMPARE(dueText(window).text(), QString("Повторить: 1"));

    key(Qt::Key_Escape);
    QCOMPARE(WindowTest::state(window), drill);
    QVERIFY(child<QCheckBox>(window, "cbAuto")->isEnabled());
    key(Qt::Key_Right);
    QVERIFY(window.engine().CurrentLine() != second);

    WindowTest::openTab(window, 2);
    QCOMPARE(child<QPushButton>(window, "btReview")->text(), QString("Повторить (1)"));
    const QString drillAgain = WindowTest::state(window);
    WindowTest::clickChild(window, "btReview");
    QCOMPARE(window.engine().CurrentLine(), second);
    key(Qt::Key_Return);
    QCOMPARE(message(window), QString("Повторение закончено"));
    QCOMPARE(WindowTest::state(window), drillAgain);
    QVERIFY(dueText(window).isHidden());
    QVERIFY(window.SaveAll0());
    const QString file = scheduleFile(fixture);
    QVERIFY2(file.contains(first + "\t2026-03-10:L 2026-03-17:3\r\n"), qPrintable(file));
    QVERIFY2(file.contains(second + "\t2026-03-10:L 2026-03-17:4\r\n"), qPrintable(file));
}

// A card forgotten in the review goes back to the top of its dictionary and out of the learnt
// list. Here by taps: the due count on the status line starts the review, a tap on Remind shows
// the other side and a second one says "forgot".
void TestReview::forgottenCardByTapsReturnsToTheTop()
{
    WindowFixture fixture;
    fixture.now = start;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    const QString line = learnTheCardOnScreen(window);
    QVERIFY(window.SaveAll0());
    QVERIFY(TestFiles::read(window.paths().LearntPath).contains(line.toUtf8()));
    QVERIFY(!window.store().MyDictSL.lines().contains(line));

    fixture.now = start.addDays(7);
    nextCard(window);
    WindowTest::clickAt(window, WindowTest::textCentreOf(window, dueText(window)));
    QCOMPARE(window.engine().CurrentLine(), line);
    WindowTest::guardsExpire(window);
    WindowTest::tapAt(window, {0.1, 0.8});
    QCOMPARE(answer(window), line.section(" = ", 1));
    WindowTest::guardsExpire(window);
    WindowTest::tapAt(window, {0.1, 0.8});
    QCOMPARE(message(window), QString("Повторение закончено"));
    QCOMPARE(window.store().MyDictSL.lines().first(), line);
    QVERIFY(!window.store().LearntSL.lines().contains(line));
    QVERIFY(dueText(window).isHidden());

    QVERIFY(window.SaveAll0());
    QVERIFY(TestFiles::read(fixture.path("Vocadrill/Animals.txt"))
                .startsWith("\xEF\xBB\xBF" + line.toUtf8() + "\r\n"));
    QVERIFY(!TestFiles::read(window.paths().LearntPath).contains(line.toUtf8()));
    QVERIFY(scheduleFile(fixture).contains(line + "\t2026-03-10:L 2026-03-17:1\r\n"));
    // Waiting for the drill, it is not due however long it waits.
    fixture.now = start.addDays(100);
    nextCard(window);
    QVERIFY(dueText(window).isHidden());
}

// Ctrl+Z of a Learnt takes the card out of the schedule again.
void TestReview::undoOfLearntTakesTheCardOut()
{
    WindowFixture fixture;
    fixture.now = start;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    const QString line = learnTheCardOnScreen(window);
    QVERIFY(window.SaveAll0());
    QVERIFY(scheduleFile(fixture).contains(line));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.SaveAll0());
    QCOMPARE(scheduleFile(fixture), QString("\uFEFF"));
    fixture.now = start.addDays(30);
    nextCard(window);
    QVERIFY(dueText(window).isHidden());
    WindowTest::openTab(window, 2);
    QCOMPARE(child<QPushButton>(window, "btReview")->text(), QString("Повторить"));
}

// A schedule with a line that does not read: the learner is told, in a box over the window, where
// the file as it was is kept; the cards that were read are due as ever, and once the schedule
// changes the save writes them while the copy stays as it was.
void TestReview::damagedScheduleIsKeptAsideAndTold()
{
    WindowFixture fixture;
    fixture.now = start;
    QDir().mkpath(fixture.path("Data"));
    const QByteArray damaged = "\xEF\xBB\xBF"
                               "Animals.txt\tbird = птица\t2026-03-01:L\r\n"
                               "Animals.txt\tdog = собака\t2026-13-01:L\r\n";
    TestFiles::write(fixture.path("Data/ReviewSchedule.txt"), damaged);
    BoxWatcher boxes;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QStringList kept =
        QDir(fixture.path("Data")).entryList({"ReviewSchedule unreadable *.txt"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fixture.read("Data/" + kept.first()), damaged);
    QCOMPARE(boxes.texts.first(),
             "Не удалось прочитать строк расписания повторений Data/ReviewSchedule.txt: 1; они "
             "пропущены. Файл в прежнем виде сохранён как Data/" +
                 kept.first() + ".");
    QCOMPARE(dueText(window).text(), QString("Повторить: 1"));

    WindowTest::clickAt(window, WindowTest::textCentreOf(window, dueText(window)));
    QCOMPARE(window.engine().CurrentLine(), QString("bird = птица"));
    WindowTest::guardsExpire(window);
    WindowTest::tapAt(window, {0.1, 0.2});
    QVERIFY(dueText(window).isHidden());
    QVERIFY(window.SaveAll0());
    QCOMPARE(scheduleFile(fixture),
             QString("\uFEFFAnimals.txt\tbird = птица\t2026-03-01:L 2026-03-10:3\r\n"));
    QCOMPARE(fixture.read("Data/" + kept.first()), damaged);
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
