#include "../faults/BigDictionary.h"
#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "engine/LearningEngine.h"
#include "save/BackgroundSave.h"
#include "save/SaveScheduler.h"
#include "shell/MessagePanel.h"
#include "widgets/LongWork.h"
#include "WindowFixture.h"
#include "WorkerLatch.h"

#include "dictionaries/ListViewer.h"
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QtTest>

#include <stdexcept>

// The orderings of the interface thread against the workers of the save and of long work: each
// test holds a worker at a chosen point and does what a learner does meanwhile.

namespace {

// Long enough for long work after a card has left it.
constexpr qsizetype bigCount = LongWork::longLines + 100;

QString message(TFormVocadrill& window)
{
    return window.findChild<MessagePanel*>("recMessage")->text();
}

QString refusal()
{
    return QCoreApplication::translate("WindowParts",
                                       "Please wait until the work on the dictionary ends");
}

LongWork& longWork(TFormVocadrill& window)
{
    return *window.findChild<LongWork*>();
}

bool busyCursor()
{
    return QGuiApplication::overrideCursor() &&
           QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

// The busy cursor and the progress bar are shown.
bool busyAndBarShown(TFormVocadrill& window)
{
    return busyCursor() && WindowTest::child<QFrame>(window, "recLongWork")->isVisible();
}

QString learnOneCard(TFormVocadrill& window)
{
    window.execute("Next0");
    const QString card = window.engine().CurrentLine();
    window.execute("Learnt0");
    return card;
}

QByteArray saved(const QStringList& lines)
{
    return BigDictionary::fileBytes(lines);
}

qsizetype backups(const WindowFixture& fixture)
{
    return QDir(fixture.path("Data/Backups")).entryList(QDir::Files).size();
}

// Runs the posted events up to now, and so any message box that they open.
void settle()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

// Starts a save of what changed and holds it at the latch's point.
void holdASave(TFormVocadrill& window, WorkerLatch& latch)
{
    window.backgroundSave().setHold(latch.hold());
    emit window.saveScheduler().saveDue();
    QTRY_VERIFY(latch.isHeld());
    QVERIFY(window.backgroundSave().isRunning());
}

} // namespace

class TestWorkOrderings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void theEndWritesEverythingOnce_data();
    void theEndWritesEverythingOnce();
    void dictionaryCommandsWaitForASave_data();
    void dictionaryCommandsWaitForASave();
    void learntCardsDuringASave_data();
    void learntCardsDuringASave();
    void theLearntListIsMergedOnTheWorker();
    void aFailedSaveIsToldOnce_data();
    void aFailedSaveIsToldOnce();
    void aFailedLongOpenLeavesTheStore_data();
    void aFailedLongOpenLeavesTheStore();
    void automaticModeWaitsForLongWork_data();
    void automaticModeWaitsForLongWork();
};

void TestWorkOrderings::theEndWritesEverythingOnce_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("session");
    for (const bool session : {false, true})
        for (const char* work : {"a save", "Sort", "the write of the dictionary left"})
            QTest::newRow(
                qPrintable(QString("%1 during %2").arg(session ? "session end" : "close", work)))
                << QString(work) << session;
}

// The window closes, or the desktop ends the session, while a save, a Sort, or the write of a
// long sorted dictionary that the learner leaves is held on its worker: the end waits behind
// the busy cursor and the progress bar, then one writer saves everything, the work's result
// too, with one backup of the dictionary.
void TestWorkOrderings::theEndWritesEverythingOnce()
{
    QFETCH(QString, work);
    QFETCH(bool, session);
    WorkerLatch latch(work == "a save" ? WorkerPoint::InsideWrite : WorkerPoint::AfterSnapshot);
    WindowFixture fixture;
    fixture.putDictionary("Small.txt", WindowTest::animals);
    TFormVocadrill& window =
        fixture.startWith("Big.txt", saved(BigDictionary::turned(bigCount, bigCount / 2)));
    const QString first = learnOneCard(window);
    QStringList newest = BigDictionary::turned(bigCount, 0);
    newest.removeOne(first);
    WindowTest::openTab(window, 2);
    if (work == "a save") {
        holdASave(window, latch);
        learnOneCard(window);
        window.store().MyDictSL.move(0, 1);
        newest = window.store().MyDictSL.lines();
    } else if (work == "Sort") {
        longWork(window).setHold(latch.hold());
        WindowTest::clickChild(window, "btSort");
        QTRY_VERIFY(latch.isHeld());
    } else {
        WindowTest::clickChild(window, "btSort");
        QTRY_VERIFY(!busyCursor());
        longWork(window).setHold(latch.hold());
        WindowTest::clickListItem(window, "Small");
        QTRY_VERIFY(latch.isHeld());
    }
    QVERIFY(latch.isHeld());

    BoxWatcher boxes;
    latch.openWhen([&window] { return busyAndBarShown(window); });
    if (session)
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    else
        QVERIFY(window.close());
    QVERIFY(latch.seen());
    QVERIFY(!latch.overstayed());
    QVERIFY(!busyCursor());
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(fixture.read("Vocadrill/Big.txt") == saved(newest));
    QCOMPARE(backups(fixture), 1);
    QVERIFY(fixture.read("Vocadrill/Learnt/Learnt.txt").contains(first.toUtf8()));
    QVERIFY(fixture.read("Data/LearntNumbers.ini")
                .contains(work == "a save" ? "Big.txt=2" : "Big.txt=1"));
    QCOMPARE(window.store().openFileName(),
             QString(work == "the write of the dictionary left" ? "Small.txt" : "Big.txt"));
    QVERIFY(!window.saveScheduler().isPending());
}

void TestWorkOrderings::dictionaryCommandsWaitForASave_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("open another") << "B";
    QTest::newRow("Copy") << "btCopy00";
    QTest::newRow("Delete") << "btDelete";
}

// A click on the Dictionaries tab while a save is held inside its write: the command waits
// behind the busy cursor with the window answering, and runs once the save has written the
// dictionary it leaves, copies or deletes.
void TestWorkOrderings::dictionaryCommandsWaitForASave()
{
    QFETCH(QString, click);
    WorkerLatch latch(WorkerPoint::InsideWrite);
    WindowFixture fixture;
    fixture.putDictionary("B.txt", "b = 1\r\n");
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QString card = learnOneCard(window);
    const QByteArray learning = saved(window.store().MyDictSL.lines());
    holdASave(window, latch);

    BoxWatcher boxes;
    WindowTest::openTab(window, 2);
    if (click.startsWith("bt"))
        WindowTest::clickChild(window, click.toLatin1().constData());
    else
        WindowTest::clickListItem(window, click);
    QTRY_VERIFY(busyCursor());
    QVERIFY(latch.isHeld());
    QCOMPARE(window.store().openFileName(), QString("Animals.txt"));
    latch.open();
    QTRY_VERIFY(!busyCursor());
    settle();
    QCOMPARE(boxes.texts.size(), click == "btDelete" ? 1 : 0);

    const QByteArray progress = fixture.read("Data/LearntNumbers.ini");
    QVERIFY(fixture.read("Vocadrill/Learnt/Learnt.txt").contains(card.toUtf8()));
    if (click == "B") {
        QCOMPARE(window.store().openFileName(), QString("B.txt"));
        QCOMPARE(fixture.read("Vocadrill/Animals.txt"), learning);
        QVERIFY(progress.contains("Animals.txt=1"));
    } else if (click == "btCopy00") {
        QCOMPARE(fixture.read("Vocadrill/Animals.txt"), learning);
        QCOMPARE(fixture.read("Vocadrill/Animals (1).txt"), learning);
    } else {
        QVERIFY(!QFileInfo::exists(fixture.path("Vocadrill/Animals.txt")));
        QVERIFY(window.store().MyDictPath.isEmpty());
        QVERIFY(!progress.contains("Animals.txt"));
    }
}

void TestWorkOrderings::learntCardsDuringASave_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Ctrl+Z of the Learnt") << "undo";
    QTest::newRow("the Learnt view") << "view";
    QTest::newRow("a double click on the learnt count") << "reset";
}

// While a save that writes a learnt card is held inside its write, taking the card back,
// viewing the learnt cards and resetting the learnt count are done at once; the save after it
// writes what they changed.
void TestWorkOrderings::learntCardsDuringASave()
{
    QFETCH(QString, step);
    WorkerLatch latch(WorkerPoint::InsideWrite);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    WindowTest::tapAt(window, {0.1, 0.2});
    const QString card = window.engine().CurrentLine();
    WindowTest::guardsExpire(window);
    window.execute("Learnt0");
    holdASave(window, latch);

    if (step == "undo") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(message(window).endsWith(card.section(" = ", 0, 0)));
        QCOMPARE(window.store().MyDictSL.lines(), WindowTest::animalLines);
    } else if (step == "view") {
        WindowTest::openTab(window, 2);
        WindowTest::clickChild(window, "btLearnt00");
        QTRY_VERIFY(WindowTest::child<QWidget>(window, "recMemo")->isVisible());
        QCOMPARE(WindowTest::child<ListViewer>(window, "recMemo")->text(), card);
    } else {
        WindowTest::doubleClickAt(
            window,
            WindowTest::textCentreOf(window, *WindowTest::child<QLabel>(window, "TextLearnt")));
        QCOMPARE(WindowTest::child<QLabel>(window, "TextLearnt")->text(), QString("0"));
    }
    QVERIFY(latch.isHeld());
    latch.open();

    QTRY_VERIFY(!window.backgroundSave().isRunning());
    emit window.saveScheduler().saveDue();
    QTRY_VERIFY(!window.saveScheduler().isPending() && !window.backgroundSave().isRunning());
    const QByteArray learnt = fixture.read("Vocadrill/Learnt/Learnt.txt");
    const QByteArray progress = fixture.read("Data/LearntNumbers.ini");
    if (step == "undo") {
        QVERIFY(!learnt.contains(card.toUtf8()));
        QCOMPARE(fixture.read("Vocadrill/Animals.txt"), WindowTest::animals);
        QVERIFY(progress.contains("Animals.txt=0"));
    } else {
        QVERIFY(learnt.contains(card.toUtf8()));
        QVERIFY(progress.contains(step == "reset" ? "Animals.txt=0" : "Animals.txt=1"));
    }
}

// The view of all learnt cards reads and sorts the learnt list on the worker: while it is held
// there, the window shows the busy cursor and refuses changes of the dictionary, then shows the
// merged list.
void TestWorkOrderings::theLearntListIsMergedOnTheWorker()
{
    WorkerLatch latch(WorkerPoint::AfterSnapshot);
    WindowFixture fixture;
    QDir().mkpath(fixture.path("Vocadrill/Learnt"));
    QFile learnt(fixture.path("Vocadrill/Learnt/Learnt.txt"));
    QVERIFY(learnt.open(QIODevice::WriteOnly));
    learnt.write("zebra = зебра\r\n");
    learnt.close();
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QString card = learnOneCard(window);
    longWork(window).setHold(latch.hold());
    WindowTest::openTab(window, 2);
    WindowTest::clickChild(window, "btLearnt00");
    QTRY_VERIFY(latch.isHeld());
    QVERIFY(busyCursor());
    QVERIFY(!WindowTest::child<QWidget>(window, "recMemo")->isVisible());
    QVERIFY(window.execute("Sort00"));
    QCOMPARE(message(window), refusal());

    latch.open();
    QTRY_VERIFY(WindowTest::child<QWidget>(window, "recMemo")->isVisible());
    QCOMPARE(WindowTest::child<ListViewer>(window, "recMemo")->text(),
             QStringList({card, "zebra = зебра"}).join('\n'));
    QVERIFY(!busyCursor());
}

void TestWorkOrderings::aFailedSaveIsToldOnce_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("no save after it") << false;
    QTest::newRow("the close saves after it") << true;
}

// A save on the worker fails, here as a folder stands where the settings record goes, and is
// held before its outcome is handed out. Alone, its failure is told in one box; when the close
// takes over and writes everything, no box comes, neither then nor later.
void TestWorkOrderings::aFailedSaveIsToldOnce()
{
    QFETCH(bool, closed);
    WorkerLatch latch(WorkerPoint::BeforeDeliver);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QString card = learnOneCard(window);
    QVERIFY(QDir().mkpath(fixture.path("Data/DataFile/in the way")));
    holdASave(window, latch);
    QVERIFY(QDir(fixture.path("Data/DataFile")).removeRecursively());

    BoxWatcher boxes;
    if (!closed) {
        latch.open();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains(fixture.path("Data/DataFile")));
        settle();
        QCOMPARE(boxes.texts.size(), 1);
        return;
    }
    latch.openWhen([] { return busyCursor(); });
    QVERIFY(window.close());
    QVERIFY(latch.seen());
    settle();
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(fixture.read("Data/DataFile").size(), 624);
    QVERIFY(fixture.read("Vocadrill/Learnt/Learnt.txt").contains(card.toUtf8()));
}

void TestWorkOrderings::aFailedLongOpenLeavesTheStore_data()
{
    QTest::addColumn<bool>("fileGone");
    QTest::newRow("the file is gone when the worker reads it") << true;
    QTest::newRow("another failure on the worker") << false;
}

// The open of a long dictionary fails on its worker: a box tells why, with the system's reason
// for a file that cannot be read, and the dictionary that was open stays open, with its lines,
// its learnt count and its file, which the next save writes.
void TestWorkOrderings::aFailedLongOpenLeavesTheStore()
{
    QFETCH(bool, fileGone);
    WorkerLatch latch(WorkerPoint::AfterSnapshot);
    WindowFixture fixture;
    const QByteArray big = saved(BigDictionary::turned(bigCount, 0));
    fixture.putDictionary("Big.txt", big);
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    learnOneCard(window);
    // Saved now, so that no save soon after the change runs into the open.
    QVERIFY(window.SaveAll0());
    const QStringList lines = window.store().MyDictSL.lines();
    if (fileGone)
        longWork(window).setHold(latch.hold());
    else
        longWork(window).setHold([](WorkerPoint point) {
            if (point == WorkerPoint::AfterSnapshot)
                throw std::runtime_error("the worker failed");
        });

    BoxWatcher boxes;
    WindowTest::openTab(window, 2);
    WindowTest::clickListItem(window, "Big");
    if (fileGone) {
        QTRY_VERIFY(latch.isHeld());
        QVERIFY(QFile::remove(fixture.path("Vocadrill/Big.txt")));
        latch.open();
    }
    QTRY_VERIFY(!busyCursor());
    QTRY_COMPARE(boxes.texts.size(), 1);
    if (fileGone) {
        QVERIFY(boxes.texts.first().startsWith(fixture.path("Vocadrill/Big.txt") + ": "));
        QVERIFY(boxes.texts.first().size() > fixture.path("Vocadrill/Big.txt: ").size());
    } else {
        QCOMPARE(boxes.texts.first(), QString("the worker failed"));
    }
    QCOMPARE(window.store().openFileName(), QString("Animals.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), lines);
    QCOMPARE(WindowTest::child<QLabel>(window, "TextLearnt")->text(), QString("1"));
    QCOMPARE(window.findChild<QListWidget*>("lbDicts")->selectedItems().first()->text(),
             QString("Animals"));
    QVERIFY(window.SaveAll0());
    QCOMPARE(fixture.read("Vocadrill/Animals.txt"), saved(lines));
    QVERIFY(fixture.read("Data/LearntNumbers.ini").contains("Animals.txt=1"));
    if (!fileGone)
        QVERIFY(fixture.read("Vocadrill/Big.txt") == big);
}

void TestWorkOrderings::automaticModeWaitsForLongWork_data()
{
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QString>("control");
    for (const bool sort : {true, false})
        for (const char* control : {"lbAuto", "CircleAuto1", "middle click"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(sort ? "Sort" : "long open", control)))
                << sort << QString(control);
}

// While Sort or the open of a long dictionary is held on its worker, the Auto strip, its lamp
// and a middle click on the card screen do not start the automatic mode: the learner is told
// to wait, and no card moves under the work.
void TestWorkOrderings::automaticModeWaitsForLongWork()
{
    QFETCH(bool, sort);
    QFETCH(QString, control);
    WorkerLatch latch(WorkerPoint::AfterSnapshot);
    WindowFixture fixture;
    const QStringList big = BigDictionary::turned(bigCount, bigCount / 2);
    fixture.putDictionary("Big.txt", saved(big));
    TFormVocadrill& window = sort ? fixture.startWith("Big.txt", saved(big))
                                  : fixture.startWith("Animals.txt", WindowTest::animals);
    longWork(window).setHold(latch.hold());
    WindowTest::openTab(window, 2);
    if (sort)
        WindowTest::clickChild(window, "btSort");
    else
        WindowTest::clickListItem(window, "Big");
    QTRY_VERIFY(latch.isHeld());

    WindowTest::openTab(window, 0);
    if (control == "middle click")
        WindowTest::clickAt(
            window,
            WindowTest::centreOf(window, *WindowTest::child<QWidget>(window, "recGestures")),
            Qt::MiddleButton);
    else
        WindowTest::clickChild(window, control.toLatin1().constData());
    QVERIFY(!WindowTest::child<QCheckBox>(window, "cbAuto")->isChecked());
    QVERIFY(!window.engine().isAutomatic());
    QCOMPARE(message(window), refusal());
    QVERIFY(latch.isHeld());
    latch.open();

    QTRY_VERIFY(!busyCursor());
    QVERIFY(window.store().LearntSL.isEmpty());
    QCOMPARE(window.store().openFileName(), QString("Big.txt"));
    QVERIFY(window.store().MyDictSL.lines() == (sort ? BigDictionary::turned(bigCount, 0) : big));
}

QTEST_MAIN(TestWorkOrderings)
#include "tst_workorderings.moc"
