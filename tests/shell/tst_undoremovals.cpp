#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "engine/LearningEngine.h"
#include "shell/MessagePanel.h"
#include "TestFiles.h"
#include "WindowFixture.h"

#include <QListWidget>
#include <QtTest>

using WindowTest::animalLines;
using WindowTest::animals;
using WindowTest::child;

// Removals taken back where a learner meets them: the right button learns the card on screen,
// the message tells how to bring it back, Ctrl+Z or the Undo tile brings it back.
class TestUndoRemovals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void learntCardComesBackWithItsCounts();
    void undoTileBringsBackADeletedCard();
    void removalComesBackInItsOwnDictionary();
    void learntAfterSwapTakesOutTheCardOnScreen();
};

namespace {

QString message(TFormVocadrill& window)
{
    return child<MessagePanel>(window, "recMessage")->text();
}

QString status(TFormVocadrill& window, const char* field)
{
    return child<QLabel>(window, field)->text();
}

void rightClickOnTheCard(TFormVocadrill& window)
{
    auto* layer = child<QWidget>(window, "recGestures");
    WindowTest::clickAt(window, WindowTest::centreOf(window, *layer), Qt::RightButton);
}

void ctrlZ()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

// Opens the dictionary of that row of the list with a click, and goes back to the card screen.
void openFromTheList(TFormVocadrill& window, int row)
{
    WindowTest::openTab(window, 2);
    auto* list = child<QListWidget>(window, "lbDicts");
    WindowTest::clickAt(
        window, list->viewport()->mapTo(&window, list->visualItemRect(list->item(row)).center()));
    WindowTest::openTab(window, 0);
}

} // namespace

// Learnt, saved, taken back with Ctrl+Z and saved again: the dictionary file, the learnt list
// file and both counts are as before the Learnt.
void TestUndoRemovals::learntCardComesBackWithItsCounts()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    WindowTest::tapAt(window, {0.1, 0.2});
    const QString card = window.engine().CurrentLine();
    const QString question = card.section(" = ", 0, 0);
    WindowTest::guardsExpire(window);
    rightClickOnTheCard(window);
    QCOMPARE(message(window), "Выучено: " + question + ". Ctrl+Z вернёт карточку.");
    QCOMPARE(status(window, "TextLearnt"), QString("1"));
    QCOMPARE(status(window, "TextLearntToday"), QString("1"));
    QVERIFY(window.SaveAll0());
    QVERIFY(TestFiles::read(window.paths().LearntPath).contains(card.toUtf8()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(message(window), "Возвращено: " + question);
    QCOMPARE(window.store().MyDictSL.lines(), animalLines);
    QCOMPARE(status(window, "TextLearnt"), QString("0"));
    QCOMPARE(status(window, "TextLearntToday"), QString("0"));
    QVERIFY(window.SaveAll0());
    QCOMPARE(TestFiles::read(fixture.path("Vocadrill/Animals.txt")), animals);
    QVERIFY(!TestFiles::read(window.paths().LearntPath).contains(card.toUtf8()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(message(window), QString("Нечего возвращать"));
}

void TestUndoRemovals::undoTileBringsBackADeletedCard()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    window.engine().MyNext(true);
    const QPoint dots = WindowTest::centreOf(window, *child<QWidget>(window, "btActions"));
    WindowTest::clickAt(window, dots);
    WindowTest::guardsExpire(window);
    WindowTest::clickAt(window,
                        WindowTest::centreOf(window, *child<QWidget>(window, "tileDelete")));
    QCOMPARE(window.store().MyDictSL.count(), 2);
    QCOMPARE(message(window), QString("Удалено: cat. Ctrl+Z вернёт карточку."));

    WindowTest::clickAt(window, dots);
    WindowTest::clickAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "tileUndo")));
    QCOMPARE(window.store().MyDictSL.lines(), animalLines);
    QCOMPARE(status(window, "TextLearnt"), QString("0"));
}

// A card learnt in one dictionary waits there: Ctrl+Z in another says where it comes back, and
// back in its own dictionary Ctrl+Z brings it back.
void TestUndoRemovals::removalComesBackInItsOwnDictionary()
{
    WindowFixture fixture;
    fixture.putDictionary("Birds.txt", "owl = сова\r\n");
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    window.engine().MyNext(true);
    WindowTest::guardsExpire(window);
    rightClickOnTheCard(window);
    QCOMPARE(window.store().MyDictSL.count(), 2);

    openFromTheList(window, 1);
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Birds.txt"));
    for (int twice = 0; twice < 2; ++twice) {
        ctrlZ();
        QCOMPARE(message(window),
                 QString("«cat» убрано из словаря «Animals»: откройте его, и там Ctrl+Z вернёт "
                         "карточку"));
    }

    openFromTheList(window, 0);
    ctrlZ();
    QCOMPARE(message(window), QString("Возвращено: cat"));
    QCOMPARE(window.store().MyDictSL.lines(), animalLines);
    QCOMPARE(status(window, "TextLearntToday"), QString("0"));
}

// After Swap the card on screen is the swapped line: Learnt takes that line out and counts it,
// and Ctrl+Z puts it back.
void TestUndoRemovals::learntAfterSwapTakesOutTheCardOnScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    window.engine().MyNext(true);
    WindowTest::openTab(window, 2);
    WindowTest::clickAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "btSwap00")));
    const QStringList swapped{"кошка = cat", "собака = dog", "птица = bird"};
    QCOMPARE(window.store().MyDictSL.lines(), swapped);
    WindowTest::openTab(window, 0);
    WindowTest::guardsExpire(window);

    rightClickOnTheCard(window);
    QCOMPARE(window.store().MyDictSL.lines(), swapped.mid(1));
    QCOMPARE(window.store().LearntSL.lines(), QStringList{"кошка = cat"});
    QCOMPARE(status(window, "TextLearnt"), QString("1"));
    QCOMPARE(message(window), QString("Выучено: кошка. Ctrl+Z вернёт карточку."));

    ctrlZ();
    QCOMPARE(window.store().MyDictSL.lines(), swapped);
    QCOMPARE(status(window, "TextLearnt"), QString("0"));
}

QTEST_MAIN(TestUndoRemovals)
#include "tst_undoremovals.moc"
