/*
 * Drives the main window's Dictionaries tab through clicks, key presses and named actions, then
 * checks the open store, the learning engine, files on disk, the list and the message panel. Every
 * test builds its own WindowFixture, which puts dictionary files into its folder and starts the
 * window, so tests share no state. The helpers in the anonymous namespace look widgets up by
 * object name, so renaming a widget breaks them. BoxWatcher answers the next message boxes with a
 * fixed button and records their texts, which lets confirmation paths run without a person.
 */
#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "cards/ProgressStore.h"
#include "dictionaries/ListViewer.h"
#include "engine/LearningEngine.h"
#include "shell/MessagePanel.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

namespace {

// The UTF-8 byte order mark; files written by the window are expected to start with it, so
// expected contents are built as bom plus text.
const QByteArray bom("\xEF\xBB\xBF");

// Actions that the tests expect to be disabled while no dictionary is selected and enabled once
// one is.
const QStringList dictionaryActions{"Mix00", "Sort00", "Swap0", "Copy00", "Delete00", "Look00"};

// Text of the first selected list item, or a null QString when nothing is selected, which tests
// compare against QString(); item texts are file names without ".txt".
QString selected(TFormVocadrill& window)
{
    const QList<QListWidgetItem*> items =
        window.findChild<QListWidget*>("lbDicts")->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Requires the window to contain a ListViewer, since the result of findChild is used without a
// check.
QString viewerText(TFormVocadrill& window)
{
    return window.findChild<ListViewer*>()->text();
}

// The label that holds the number of lines the viewer shows.
QString viewerCount(TFormVocadrill& window)
{
    return window.findChild<QLabel*>("lbMyDictSL2")->text();
}

QString viewerTitle(TFormVocadrill& window)
{
    return window.findChild<QLabel*>("lbMemoTitle")->text();
}

// The message the window shows now; nothing while the panel is hidden.
QString message(TFormVocadrill& window)
{
    // Returning nothing while the panel is hidden keeps a test from reading text left over from an
    // earlier message.
    const auto* panel = window.findChild<MessagePanel*>("recMessage");
    return panel->isVisible() ? panel->text() : QString();
}

// Three dictionaries, the middle one open, and the Dictionaries tab shown by a click on its tab.
TFormVocadrill& startOnTheMiddleOfThree(WindowFixture& fixture)
{
    // A and C are written first and B is started with, so the list reads A, B, C and the open
    // dictionary sits at row 1.
    fixture.putDictionary("A.txt", bom + "a = 1\r\n");
    fixture.putDictionary("C.txt", bom + "c = 3\r\n");
    TFormVocadrill& window = fixture.startWith("B.txt", bom + "b = 2\r\n");
    // Tab index 2 is the Dictionaries tab throughout these tests.
    WindowTest::openTab(window, 2);
    return window;
}

// A click on a button of the Dictionaries tab, shown by a click on its tab, at the button's
// place in the window.
void clickButton(TFormVocadrill& window, const char* button)
{
    // The tab is opened first so that the button is shown; clickAt hits whatever widget lies at
    // that point, and a hidden button would be missed.
    WindowTest::openTab(window, 2);
    WindowTest::clickAt(window,
                        WindowTest::centreOf(window, *WindowTest::child<QWidget>(window, button)));
}

// The centre of a dictionary's item in the list, in window coordinates.
QPoint itemCentre(TFormVocadrill& window, int row)
{
    auto* list = window.findChild<QListWidget*>("lbDicts");
    // visualItemRect is in viewport coordinates, so the centre is mapped from the viewport, not
    // from the list frame, into the window.
    return list->viewport()->mapTo(&window, list->visualItemRect(list->item(row)).center());
}

// Every item text in row order, for comparing the whole list at once.
QStringList listed(TFormVocadrill& window)
{
    const auto* list = window.findChild<QListWidget*>("lbDicts");
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

} // namespace

// Each private slot is a test that QtTest runs in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestDictionaryTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so that name order in the list does not depend on the machine's
    // locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void enablingFollowsSelection();
    void mixDropsDuplicatesAndCounts();
    void sortKeepsLinesThatDifferedBeforeNormalising();
    void swapAsksTheOtherSide();
    void copyTakesFirstFreeNameWithUnsavedChanges();
    void deleteAnsweredNo();
    void deleteAnsweredYes();
    void viewItShowsMemoryOrder();
    void keysMoveThroughTheViewer();
    void learntViewers_data();
    void learntViewers();
    void arrowKeysOpenWhatTheyHighlight();
    void listShowsNamesInTheirOrder();
    void pressReleasedAwayLeavesTheOpenOneHighlighted();
    void failedOpenLeavesTheOpenOneHighlighted();
    void listFollowsTheFolder();
    void deletedDictionaryComesBack_data();
    void deletedDictionaryComesBack();
};

void TestDictionaryTab::enablingFollowsSelection()
{
    WindowFixture fixture;
    fixture.putDictionary("Animals.txt", "cat = кошка\r\n");
    // Started with no dictionary open, so every action in dictionaryActions must be off while the
    // learnt viewers and FromFile stay on.
    TFormVocadrill& window = fixture.start();
    for (const QString& name : dictionaryActions)
        QVERIFY2(!window.action(name)->isEnabled(), qPrintable(name));
    QVERIFY(window.action("Learnt00")->isEnabled());
    QVERIFY(window.action("LearntToday0")->isEnabled());
    QVERIFY(window.action("FromFile0")->isEnabled());

    // Selecting row 0 directly, without a click, must be enough to switch the actions on.
    window.findChild<QListWidget*>("lbDicts")->setCurrentRow(0);
    for (const QString& name : dictionaryActions)
        QVERIFY2(window.action(name)->isEnabled(), qPrintable(name));
}

void TestDictionaryTab::mixDropsDuplicatesAndCounts()
{
    WindowFixture fixture;
    // Four lines with "cat = кошка" twice: after Mix, 3 remain, and the message ends with that
    // count after a newline.
    TFormVocadrill& window = fixture.startWith(
        "Animals.txt", "cat = кошка\r\ndog = собака\r\ncat = кошка\r\nbird = птица\r\n");
    clickButton(window, "btMix");
    QCOMPARE(window.store().MyDictSL.count(), 3);
    QCOMPARE(message(window), window.messageText("msMixed") + "\n3");
}

void TestDictionaryTab::sortKeepsLinesThatDifferedBeforeNormalising()
{
    WindowFixture fixture;
    // "a = 1" and "a=1" are different lines as read, so Sort keeps both and shows them normalised
    // as two equal lines, giving 3 and not 2.
    TFormVocadrill& window = fixture.startWith("Letters.txt", "b = 2\r\na = 1\r\na=1\r\n");
    clickButton(window, "btSort");
    QCOMPARE(window.store().MyDictSL.lines(), (QStringList{"a = 1", "a = 1", "b = 2"}));
    QCOMPARE(message(window), window.messageText("msSorted") + "\n3");
}

void TestDictionaryTab::swapAsksTheOtherSide()
{
    WindowFixture fixture;
    // The phonetic part moves with the word and the "// pet" comment with the translation when the
    // sides are swapped.
    TFormVocadrill& window = fixture.startWith("Pets.txt", "cat [kæt] = кошка // pet\r\n");
    clickButton(window, "btSwap00");
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"кошка // pet = cat [kæt]"});
    QCOMPARE(message(window), QString("Стороны обменены\n1"));
    // After the swap, the next card must ask "кошка" without its comment, answer "cat" and show
    // "[kæt]" as its phonetic.
    window.engine().MyNext(true);
    window.execute("Remind0");
    const CardView& card = window.engine().view();
    QCOMPARE(card.TextQuestion, QString("кошка"));
    QCOMPARE(card.TextAnswer, QString("cat"));
    QCOMPARE(card.TextPhonetic, QString("[kæt]"));
}

void TestDictionaryTab::copyTakesFirstFreeNameWithUnsavedChanges()
{
    WindowFixture fixture;
    // "English (1)" already exists, so the copy must take "English (2)".
    fixture.putDictionary("English (1).txt", bom + "old = старый\r\n");
    TFormVocadrill& window = fixture.startWith("English.txt", "cat = кошка\r\ndog = собака\r\n");
    // The swap is not saved before the copy; both the copy and the open file must then hold the
    // swapped lines, while English stays the open dictionary.
    clickButton(window, "btSwap00");
    clickButton(window, "btCopy00");

    const QByteArray swapped = bom + "кошка = cat\r\nсобака = dog\r\n";
    QCOMPARE(fixture.read("Vocadrill/English (2).txt"), swapped);
    QCOMPARE(fixture.read("Vocadrill/English.txt"), swapped);
    QCOMPARE(fixture.read("Vocadrill/English (1).txt"), bom + "old = старый\r\n");
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/English.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), (QStringList{"кошка = cat", "собака = dog"}));
    QCOMPARE(selected(window), QString("English"));
    QCOMPARE(window.findChild<QListWidget*>("lbDicts")->count(), 3);
    QCOMPARE(message(window), QString("Скопировано в English (2)"));
}

void TestDictionaryTab::deleteAnsweredNo()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    // Answering No must leave the file, the open path, the lines and the highlight as they were.
    BoxWatcher no(QMessageBox::No);
    QVERIFY(window.execute("Delete00"));
    QCOMPARE(no.texts, QStringList{window.messageText("msAreYouSure") + "\nAnimals"});
    QVERIFY(QFileInfo::exists(fixture.path("Vocadrill/Animals.txt")));
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Animals.txt"));
    QCOMPARE(window.store().MyDictSL.count(), 1);
    QCOMPARE(selected(window), QString("Animals"));
}

void TestDictionaryTab::deleteAnsweredYes()
{
    WindowFixture fixture;
    fixture.putDictionary("Other.txt", "a = b\r\n");
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\ndog = собака\r\n");
    // One card is shown and marked learnt, and SaveAll0 writes the progress, so the ini holds 1
    // under the dictionary's full path before the delete.
    window.execute("Next0");
    window.execute("Learnt0");
    QVERIFY(window.SaveAll0());
    const QString dictionary = fixture.path("Vocadrill/Animals.txt");
    QCOMPARE(IniRead(window.paths().LearntNumbersPath, dictionary), 1);

    BoxWatcher yes(QMessageBox::Yes);
    QVERIFY(window.execute("Delete00"));
    QVERIFY(!QFileInfo::exists(dictionary));
    // The delete must drop the progress entry itself, not just zero it: the ini file no longer
    // names Animals.
    QCOMPARE(IniRead(window.paths().LearntNumbersPath, dictionary), 0);
    QVERIFY(!fixture.read("Data/LearntNumbers.ini").contains("Animals"));
    // With the open dictionary gone, nothing is open or selected, both counters read 0, the
    // actions turn off and the engine has no card.
    QVERIFY(window.store().MyDictPath.isEmpty());
    QCOMPARE(window.findChild<QListWidget*>("lbDicts")->count(), 1);
    QCOMPARE(selected(window), QString());
    QCOMPARE(window.findChild<QLabel*>("TextMyDictSL")->text(), QString("0"));
    QCOMPARE(window.findChild<QLabel*>("TextLearnt")->text(), QString("0"));
    for (const QString& name : dictionaryActions)
        QVERIFY2(!window.action(name)->isEnabled(), qPrintable(name));
    QVERIFY(window.engine().CurrentLine().isEmpty());
    QCOMPARE(window.engine().shownCards().size(), 0);
}

void TestDictionaryTab::viewItShowsMemoryOrder()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Letters.txt", "b = 2\r\nc = 3\r\na = 1\r\n");
    // Sort changes only the lines in memory, and View it must show them in that order, not the
    // order in the file.
    QVERIFY(window.execute("Sort00"));
    QVERIFY(window.execute("Look00"));
    QVERIFY(window.findChild<QWidget*>("recMemo")->isVisible());
    QCOMPARE(viewerText(window), QString("a = 1\nb = 2\nc = 3"));
    QCOMPARE(viewerCount(window), QString("3"));
    QCOMPARE(viewerTitle(window), QString("Letters: карточек 3"));
    // OK00 closes the viewer panel.
    QVERIFY(window.execute("OK00"));
    QVERIFY(!window.findChild<QWidget*>("recMemo")->isVisible());
}

// The View it button shows the list with the keys in it: End goes to the last line, Home back,
// and Ctrl+C after Ctrl+A copies every line in order.
void TestDictionaryTab::keysMoveThroughTheViewer()
{
    QByteArray lines;
    // 300 lines make the viewer tall enough to scroll, so End and Home can be told apart.
    for (int n = 0; n < 300; ++n)
        lines += "word" + QByteArray::number(n) + " = слово\r\n";
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Long.txt", lines);
    WindowTest::openTab(window, 2);
    WindowTest::clickAt(
        window, WindowTest::centreOf(window, *WindowTest::child<QWidget>(window, "btView00")));
    auto* memo = WindowTest::child<QAbstractScrollArea>(window, "Memo1");
    QVERIFY(memo->isVisible());
    // Opening the viewer must give it the focus; the key clicks below go to the focused widget and
    // would miss it otherwise.
    QCOMPARE(QApplication::focusWidget(), memo);
    QScrollBar* bar = memo->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // Retried until it holds, because the scroll bar can update after the key is handled;
    // requiring a maximum above 0 keeps a viewer that cannot scroll from passing.
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(bar->value(), 0);

    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // trimmed drops the last "\r\n", so the copied text is the lines joined by '\n' with no
    // trailing newline.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8(lines).trimmed().split("\r\n").join('\n'));
}

// Each row gives the action, the contents of the learnt file (a null array means no file is
// written), lines appended to LearntSL during this run, and the text, count and title the viewer
// must show.
void TestDictionaryTab::learntViewers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("title");

    // The file holds b and d and the run adds c and b, so the shown list is b, c, d: merged, with
    // the duplicate b once, and sorted.
    QTest::newRow("learnt: file and run merged")
        << "Learnt00" << QByteArray(bom + "b = 2\r\nd = 4\r\n") << QStringList{"c = 3", "b = 2"}
        << "b = 2\nc = 3\nd = 4"
        << "3"
        << "Все выученные карточки: 3";
    QTest::newRow("learnt: nothing") << "Learnt00" << QByteArray() << QStringList{} << ""
                                     << "0"
                                     << "Все выученные карточки: 0";
    // Learnt today shows only the lines from this run, in the order they were learnt, and ignores
    // the file's "a = 1".
    QTest::newRow("learnt today: in learning order")
        << "LearntToday0" << QByteArray(bom + "a = 1\r\n") << QStringList{"c = 3", "b = 2"}
        << "c = 3\nb = 2"
        << "2"
        << "Выучено с начала: 2";
}

void TestDictionaryTab::learntViewers()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, run);
    QFETCH(QString, shown);
    QFETCH(QString, count);
    QFETCH(QString, title);

    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // QByteArray() is null while bom plus text is not, so only rows with contents write the file.
    if (!file.isNull()) {
        QFile learnt(window.paths().LearntPath);
        QVERIFY(learnt.open(QIODevice::WriteOnly));
        learnt.write(file);
    }
    for (const QString& line : run)
        window.store().LearntSL.append(line);

    QVERIFY(window.execute(action));
    QTRY_VERIFY(window.findChild<QWidget*>("recMemo")->isVisible());
    QCOMPARE(viewerText(window), shown);
    QCOMPARE(viewerCount(window), count);
    QCOMPARE(viewerTitle(window), title);
    QVERIFY(window.findChild<QWidget*>("recMemo")->isVisible());
    // Opening a viewer must not create the learnt file when it was absent.
    QCOMPARE(QFileInfo::exists(window.paths().LearntPath), !file.isNull());
}

// The arrow keys move the highlight and open the dictionary under it, so that Delete removes
// the one the learner sees highlighted, and its question names it.
void TestDictionaryTab::arrowKeysOpenWhatTheyHighlight()
{
    WindowFixture fixture;
    TFormVocadrill& window = startOnTheMiddleOfThree(fixture);
    // Clicking B puts the keyboard focus on the list, which the Down key below needs.
    WindowTest::clickAt(window, itemCentre(window, 1));
    QCOMPARE(selected(window), QString("B"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(selected(window), QString("C"));
    // Retried because opening the highlighted dictionary may happen after the key event returns.
    QTRY_COMPARE(window.store().openFileName(), QString("C.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"c = 3"});

    BoxWatcher yes(QMessageBox::Yes);
    WindowTest::clickAt(
        window, WindowTest::centreOf(window, *WindowTest::child<QWidget>(window, "btDelete")));
    // The question must name C, the highlighted one, and only C must be removed.
    QCOMPARE(yes.texts, QStringList{window.messageText("msAreYouSure") + "\nC"});
    QVERIFY(!QFileInfo::exists(fixture.path("Vocadrill/C.txt")));
    QVERIFY(QFileInfo::exists(fixture.path("Vocadrill/B.txt")));
    QVERIFY(QFileInfo::exists(fixture.path("Vocadrill/A.txt")));
    QCOMPARE(selected(window), QString());
}

void TestDictionaryTab::listShowsNamesInTheirOrder()
{
    WindowFixture fixture;
    // With English collation the expected order puts "Lesson 2" before "Lesson 10" and "Words"
    // before "Words (1)".
    for (const char* name : {"Lesson 10.txt", "Words (1).txt", "Lesson 2.txt"})
        fixture.putDictionary(name, bom + "a = 1\r\n");
    TFormVocadrill& window = fixture.startWith("Words.txt", bom + "b = 2\r\n");
    WindowTest::openTab(window, 2);
    const auto* list = window.findChild<QListWidget*>("lbDicts");
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    QCOMPARE(shown, (QStringList{"Lesson 2", "Lesson 10", "Words", "Words (1)"}));
    QCOMPARE(selected(window), QString("Words"));
    // Row 1 is "Lesson 10", so the click must open that file.
    WindowTest::clickAt(window, itemCentre(window, 1));
    QTRY_COMPARE(window.store().openFileName(), QString("Lesson 10.txt"));
}

// A press on another item released away from it opens nothing and leaves the highlight on the
// open dictionary.
void TestDictionaryTab::pressReleasedAwayLeavesTheOpenOneHighlighted()
{
    WindowFixture fixture;
    TFormVocadrill& window = startOnTheMiddleOfThree(fixture);
    auto* list = window.findChild<QListWidget*>("lbDicts");
    // The point over row 0 must belong to the list's viewport, or the press and release below
    // would go to another widget.
    QWidget* pressed = window.childAt(itemCentre(window, 0));
    QCOMPARE(pressed, list->viewport());
    QTest::mousePress(pressed, Qt::LeftButton, {},
                      pressed->mapFrom(&window, itemCentre(window, 0)));
    // Released near the viewport's bottom-left corner, away from row 0's item, so the press does
    // not count as a click.
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(2, pressed->height() - 2));
    QTRY_COMPARE(selected(window), QString("B"));
    QCOMPARE(window.store().openFileName(), QString("B.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"b = 2"});
}

// A dictionary that cannot be opened, because the changed open one cannot be written first,
// leaves the open one open and highlighted.
void TestDictionaryTab::failedOpenLeavesTheOpenOneHighlighted()
{
    WindowFixture fixture;
    TFormVocadrill& window = startOnTheMiddleOfThree(fixture);
    // Swap leaves B changed and unsaved, so opening another dictionary must first write B.
    QVERIFY(window.execute("Swap0"));
    // A plain file named Backups stands where the window needs a folder, so writing B fails.
    QFile blocker(fixture.path("Data/Backups"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    BoxWatcher ok(QMessageBox::Ok);
    WindowTest::clickAt(window, itemCentre(window, 0));
    // Exactly one box must report the failure, naming Backups.
    QTRY_COMPARE(ok.texts.size(), 1);
    // The reason is told in the interface language, Russian here.
    QVERIFY2(ok.texts.first().contains("Backups: не удаётся создать папку"),
             qPrintable(ok.texts.first()));
    QCOMPARE(selected(window), QString("B"));
    QCOMPARE(window.store().openFileName(), QString("B.txt"));
    // B keeps its swapped, unsaved line "2 = b", so nothing was lost by the failed switch.
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"2 = b"});
}

// Word lists put into the dictionaries folder, or taken out of it, by another program while the
// window runs show in the list, or leave it, and the open one stays open and highlighted.
void TestDictionaryTab::listFollowsTheFolder()
{
    WindowFixture fixture;
    TFormVocadrill& window = startOnTheMiddleOfThree(fixture);
    // The file is made outside the window; the retry waits for the window to notice the folder
    // change.
    QVERIFY(QFile::copy(fixture.path("Vocadrill/A.txt"), fixture.path("Vocadrill/D.txt")));
    QTRY_COMPARE(listed(window), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(selected(window), QString("B"));
    QVERIFY(QFile::remove(fixture.path("Vocadrill/A.txt")));
    QTRY_COMPARE(listed(window), (QStringList{"B", "C", "D"}));
    QCOMPARE(selected(window), QString("B"));

    // After A is gone, row 2 is D, which holds A's copied line.
    WindowTest::clickAt(window, itemCentre(window, 2));
    QTRY_COMPARE(window.store().openFileName(), QString("D.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"a = 1"});
}

void TestDictionaryTab::deletedDictionaryComesBack_data()
{
    // true expects the file under the fixture's share/Trash; false makes the trash unusable and
    // expects a copy in the backups folder.
    QTest::addColumn<bool>("trash");
    QTest::newRow("to the desktop's trash") << true;
    QTest::newRow("without a trash, to the backups") << false;
}

// Delete moves the dictionary, as the learner left it, where it can come back from and says so;
// Ctrl+Z on the Dictionaries tab brings it back with its progress, opens it and takes it out of
// the trash.
void TestDictionaryTab::deletedDictionaryComesBack()
{
    QFETCH(bool, trash);
    WindowFixture fixture;
    fixture.putDictionary("Other.txt", "a = b\r\n");
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\ndog = собака\r\n");
    window.execute("Next0");
    window.execute("Learnt0");
    QVERIFY(window.SaveAll0());
    // A change not saved yet comes back too.
    QVERIFY(window.execute("Swap0"));
    // The unsaved swapped lines, which the restored dictionary must match.
    const QStringList lines = window.store().MyDictSL.lines();
    const QString dictionary = fixture.path("Vocadrill/Animals.txt");
    // Where the system has no trash folder, the desktop's trash cannot be used.
    QTemporaryDir working;
    // Without a trash, the current folder is switched to an empty temporary one, so a file written
    // relative to it would show up there.
    const QString before = QDir::currentPath();
    if (!trash) {
        // XDG_DATA_HOME points at a folder that does not exist, so the desktop trash cannot be
        // found.
        qputenv("XDG_DATA_HOME", QFile::encodeName(fixture.path("no such folder")));
        QVERIFY(QDir::setCurrent(working.path()));
    }

    WindowTest::openTab(window, 2);
    BoxWatcher yes(QMessageBox::Yes);
    WindowTest::clickAt(
        window, WindowTest::centreOf(window, *WindowTest::child<QWidget>(window, "btDelete")));
    // The current folder is restored right after the delete, before the checks and before the next
    // test.
    QDir::setCurrent(before);
    QCOMPARE(yes.texts.size(), 1);
    QVERIFY(!QFileInfo::exists(dictionary));
    QCOMPARE(listed(window), QStringList{"Other"});
    const QString trashed = fixture.path("share/Trash/files/Animals.txt");
    const QString backups = window.store().backups().folder();
    // The backup copy is matched by pattern because its name carries a "deleted" suffix whose rest
    // the test does not fix.
    const QStringList keptInBackups =
        QDir(backups).entryList({"Animals (deleted *).txt"}, QDir::Files);
    if (trash) {
        QVERIFY(QFileInfo::exists(trashed));
        QCOMPARE(message(window),
                 QString("«Animals» в корзине. Ctrl+Z на вкладке «Словари» вернёт словарь."));
    } else {
        QCOMPARE(keptInBackups.size(), 1);
        QCOMPARE(QDir(working.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
        QCOMPARE(message(window), "«Animals» перемещён в " + QDir::toNativeSeparators(backups) +
                                      ". Ctrl+Z на вкладке «Словари» вернёт словарь.");
    }

    // The question has closed, and the window is the active one again, as on a desktop.
    QApplication::setActiveWindow(&window);
    // Ctrl+Z is sent to the focused widget, which must belong to the window again after the
    // message box has closed.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // Retried because the restore may finish after the key event returns.
    QTRY_COMPARE(window.store().MyDictPath, dictionary);
    QCOMPARE(listed(window), (QStringList{"Animals", "Other"}));
    QCOMPARE(selected(window), QString("Animals"));
    QCOMPARE(window.store().MyDictSL.lines(), lines);
    // The learnt count of 1 saved before the delete comes back with the dictionary.
    QCOMPARE(window.findChild<QLabel*>("TextLearnt")->text(), QString("1"));
    QCOMPARE(message(window), QString("Возвращено: Animals"));
    // Restoring takes the file and its trashinfo out of the trash, and leaves no backup copy,
    // whichever way it was kept.
    QVERIFY(!QFileInfo::exists(trashed));
    QVERIFY(!QFileInfo::exists(fixture.path("share/Trash/info/Animals.txt.trashinfo")));
    QCOMPARE(QDir(backups).entryList({"Animals (deleted *).txt"}, QDir::Files), QStringList{});

    // A second Ctrl+Z has nothing left to bring back and must say so.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(message(window), QString("Нет удалённого словаря, который можно вернуть"));
}

// QTEST_MAIN supplies main, creating the application and running every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDictionaryTab)
#include "tst_dictionarytab.moc"
