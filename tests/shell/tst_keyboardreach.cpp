/*
 * Checks that controls on panels, the help screen and the tab row can be reached and pressed with
 * the keyboard alone. Each test starts a window on the animals dictionary, then presses Tab from
 * wherever the focus is until the wanted control holds it. It then presses a key and waits with
 * QTRY for the expected panel, language or checkbox. All keys go to QApplication::focusWidget()
 * through key(), so a control that only looks focused receives nothing.
 */
#include "cards/Collation.h"
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

using WindowTest::animals;
using WindowTest::centreOf;
using WindowTest::child;
using WindowTest::clickAt;

// What the keyboard alone reaches: the actions panel's tiles, the help screen's texts and the
// list of keys, the automatic mode. Keys go to the widget with the focus, as the system sends
// them.
class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void tileActsOnItsKey_data();
    void tileActsOnItsKey();
    void helpScreenSwitchesTheLanguage_data();
    void helpScreenSwitchesTheLanguage();
    void keysPageListsEveryKey_data();
    void keysPageListsEveryKey();
    void automaticModeByKeyboard();
    void tabsByArrows();
    void buttonTakesEnter_data();
    void buttonTakesEnter();
};

namespace {

// Rows store keys as int, so the value is cast back to Qt::Key here.
void key(int pressed, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(pressed), modifiers);
}

// Tab until the named widget has the focus; a widget that Tab never reaches fails the test.
bool tabTo(const QString& name)
{
    // Tab cycles through the focus chain, so without the 60-press limit a widget missing from the
    // chain would loop forever.
    for (int step = 0; step < 60; ++step) {
        // The focus is checked before each press, so a widget that already holds the focus is
        // found with no Tab at all.
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return true;
        key(Qt::Key_Tab);
    }
    // The caller's QVERIFY only reports false, so the warning names the widget that was not
    // reached.
    qWarning("Tab never reached %s", qPrintable(name));
    return false;
}

void openHelp(TFormVocadrill& window)
{
    // Clicks the help button where it is drawn and waits until the help screen shows.
    clickAt(window, centreOf(window, *child<QWidget>(window, "btHelp")));
    QTRY_VERIFY(child<QWidget>(window, "recHelp")->isVisible());
}

} // namespace

void TestKeyboardReach::tileActsOnItsKey_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("shows");
    // Each row names the tile, the key pressed on it and the panel that must then show; both tiles
    // open the card editor recWord.
    QTest::newRow("New, Enter") << "tileNew" << int(Qt::Key_Return) << "recWord";
    QTest::newRow("Edit, Space") << "tileEdit" << int(Qt::Key_Space) << "recWord";
}

// A tile reached by Tab runs its command on Enter or Space.
void TestKeyboardReach::tileActsOnItsKey()
{
    QFETCH(QString, tile);
    QFETCH(int, pressed);
    QFETCH(QString, shows);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    clickAt(window, centreOf(window, *child<QWidget>(window, "btActions")));
    QTRY_VERIFY(child<QWidget>(window, "recActions")->isVisible());
    QVERIFY(tabTo(tile));
    key(pressed);
    QTRY_VERIFY(child<QWidget>(window, qPrintable(shows))->isVisible());
}

void TestKeyboardReach::helpScreenSwitchesTheLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("language");
    QTest::newRow("Ru, Space") << "TextRu" << int(Qt::Key_Space) << InterfaceLanguage::Russian;
    QTest::newRow("En, Enter") << "TextEn" << int(Qt::Key_Return) << InterfaceLanguage::English;
}

void TestKeyboardReach::helpScreenSwitchesTheLanguage()
{
    QFETCH(QString, text);
    QFETCH(int, pressed);
    QFETCH(QString, language);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    // Starts from the other language so that the key press has a change to make.
    const QString other = language == InterfaceLanguage::English ? InterfaceLanguage::Russian
                                                                 : InterfaceLanguage::English;
    window.language().select(other);
    openHelp(window);
    QVERIFY(tabTo(text));
    key(pressed);
    QTRY_COMPARE(window.language().name(), language);

    // Back by the keyboard as well.
    QVERIFY(tabTo("TextHelpBack"));
    // Return on the back label must close the help screen, just as Return or Space on a language
    // label switches the language.
    key(Qt::Key_Return);
    QTRY_VERIFY(!child<QWidget>(window, "recHelp")->isVisible());
}

void TestKeyboardReach::keysPageListsEveryKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // Lines use %Right, %Space and %Down in place of key names; the test swaps in the system's
    // spelling before comparing.
    QTest::newRow("English") << InterfaceLanguage::English
                             << QStringList{"%Right — Next: The next card",
                                            "%Space, %Down — Remind: Show the other side",
                                            "F2 — Edit: Edit this card",
                                            "A — Auto: Automatic mode: the cards change by "
                                            "themselves. A or a click switches it on, any key or "
                                            "a click switches it off",
                                            "Escape — back: close the screen or panel on top"};
    QTest::newRow("Russian") << InterfaceLanguage::Russian
                             << QStringList{"%Right — Следующий: Следующая карточка",
                                            "S — Произнести: Произнести показанную сторону (S)",
                                            "A — Авто: Автоматический режим: карточки сменяются "
                                            "сами. A или щелчок включает его, любая клавиша или "
                                            "щелчок выключает",
                                            "Escape — назад: закрыть верхний экран или панель"};
}

void TestKeyboardReach::keysPageListsEveryKey()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    window.language().select(language);
    openHelp(window);
    // TextHelpKeys opens the list of keys in MemoHelp when Space is pressed on it.
    QVERIFY(tabTo("TextHelpKeys"));
    key(Qt::Key_Space);
    // The page is split into lines, and each expected line must match one whole line of it.
    const QStringList shown = child<QPlainTextEdit>(window, "MemoHelp")->toPlainText().split(u'\n');
    // A key's name as the system spells it in the interface language.
    const auto spelt = [](QString line) {
        for (const auto& [name, key] :
             {std::pair{"%Right", Qt::Key_Right}, std::pair{"%Space", Qt::Key_Space},
              std::pair{"%Down", Qt::Key_Down}})
            line.replace(QLatin1String(name), QKeySequence(key).toString(QKeySequence::NativeText));
        return line;
    };
    for (const QString& line : lines)
        QVERIFY2(shown.contains(spelt(line)), qPrintable(spelt(line)));
}

void TestKeyboardReach::automaticModeByKeyboard()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    auto* automatic = child<QCheckBox>(window, "cbAuto");
    QVERIFY(!automatic->isChecked());
    // The label lbAuto is what Tab reaches; Space on it must check cbAuto.
    QVERIFY(tabTo("lbAuto"));
    key(Qt::Key_Space);
    QTRY_VERIFY(automatic->isChecked());
}

// The row of tabs, reached by Tab, goes from tab to tab with the arrows: the keys stay on it
// while another tab opens, and go to the card screen once the learning tab is back.
void TestKeyboardReach::tabsByArrows()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    auto* tabs = child<QTabWidget>(window, "TabControl1");
    // At most 10 Tabs; the QCOMPARE below reports it if the tab bar is never reached.
    for (int step = 0; step < 10 && QApplication::focusWidget() != tabs->tabBar(); ++step)
        key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
    key(Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 1);
    key(Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 2);
    // Two Lefts lead from tab 2 back to tab 0, and the keys must then move to the card screen's
    // gesture area.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "recGestures"));
}

void TestKeyboardReach::buttonTakesEnter_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("shown");
    // opener is what happens first: nothing, F2 for the editor, the Settings tab with inner tab 3,
    // the Dictionaries tab alone, or a button clicked on that tab; shown is whether the panel must
    // be visible after Return.
    QTest::newRow("the top bar's help") << ""
                                        << "btHelp"
                                        << "recHelp" << true;
    QTest::newRow("the card editor's Cancel") << "F2"
                                              << "btWordCancel"
                                              << "recWord" << false;
    QTest::newRow("Dictionaries: View it") << "tab"
                                           << "btView00"
                                           << "recMemo" << true;
    QTest::newRow("the list viewer's OK") << "btView00"
                                          << "btMemoOK"
                                          << "recMemo" << false;
    QTest::newRow("the progress view's Back") << "btProgress"
                                              << "btProgressBack"
                                              << "recProgress" << false;
    QTest::newRow("the settings' Top") << "settings"
                                       << "Button1"
                                       << "recViewMain" << true;
}

// A button reached by Tab is pressed by Enter, as by Space.
void TestKeyboardReach::buttonTakesEnter()
{
    QFETCH(QString, opener);
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(bool, shown);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("animals.txt", animals);
    // F2 is sent to the focus widget on the card screen, where it opens the card editor.
    if (opener == "F2") {
        key(Qt::Key_F2);
    } else if (opener == "settings") {
        WindowTest::openTab(window, 1);
        // Index 3 of the inner tabs is where Button1 lies.
        child<QTabWidget>(window, "TabControl2")->setCurrentIndex(3);
    } else if (!opener.isEmpty()) {
        WindowTest::openTab(window, 2);
        if (opener != "tab")
            WindowTest::clickChild(window, qPrintable(opener));
    }
    QVERIFY(tabTo(button));
    key(Qt::Key_Return);
    // QTRY_COMPARE waits, since the panel may show or hide only after events run.
    QTRY_COMPARE(child<QWidget>(window, qPrintable(panel))->isVisible(), shown);
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
