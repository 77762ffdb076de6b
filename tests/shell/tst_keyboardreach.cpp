#include "cards/Collation.h"
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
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
};

namespace {

void key(int pressed, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(pressed), modifiers);
}

// Tab until the named widget has the focus; a widget that Tab never reaches fails the test.
bool tabTo(const QString& name)
{
    for (int step = 0; step < 60; ++step) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
            return true;
        key(Qt::Key_Tab);
    }
    qWarning("Tab never reached %s", qPrintable(name));
    return false;
}

void openHelp(TFormVocadrill& window)
{
    clickAt(window, centreOf(window, *child<QWidget>(window, "btHelp")));
    QTRY_VERIFY(child<QWidget>(window, "recHelp")->isVisible());
}

} // namespace

void TestKeyboardReach::tileActsOnItsKey_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("shows");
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
    const QString other = language == InterfaceLanguage::English ? InterfaceLanguage::Russian
                                                                 : InterfaceLanguage::English;
    window.language().select(other);
    openHelp(window);
    QVERIFY(tabTo(text));
    key(pressed);
    QTRY_COMPARE(window.language().name(), language);

    // Back by the keyboard as well.
    QVERIFY(tabTo("TextHelpBack"));
    key(Qt::Key_Return);
    QTRY_VERIFY(!child<QWidget>(window, "recHelp")->isVisible());
}

void TestKeyboardReach::keysPageListsEveryKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("English") << InterfaceLanguage::English
                             << QStringList{"%Right — Next: The next card",
                                            "%Space, %Down — Remind: Show the other side",
                                            "F2 — Edit: Edit this card",
                                            "Escape — back: close the screen or panel on top"};
    QTest::newRow("Russian") << InterfaceLanguage::Russian
                             << QStringList{"%Right — Следующий: Следующая карточка",
                                            "S — Произнести: Произнести показанную сторону (S)",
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
    QVERIFY(tabTo("TextHelpKeys"));
    key(Qt::Key_Space);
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
    QVERIFY(tabTo("lbAuto"));
    key(Qt::Key_Space);
    QTRY_VERIFY(automatic->isChecked());
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
