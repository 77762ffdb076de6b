/*
 * Checks which card actions each key triggers on the card screen, and that none act while a panel
 * covers it. triggeredBy spies on all ten card actions around one key press and returns the names
 * that fired. Tests first put a card on screen with MyNext(true) and call guardsExpire before any
 * key that must act. Keys with a scan code are built as native key events, so both the layout's
 * letter and the key's place reach the window.
 */
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "engine/LearningEngine.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QtTest>

using WindowTest::animalLines;
using WindowTest::animals;
using WindowTest::child;

// The learning keys, pressed where the system delivers them: to the widget with the keyboard
// focus when the card screen shows.
class TestLearningKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void keyRunsItsAction_data();
    void keyRunsItsAction();
    void anyKeyStopsAutomaticModeFirst();
    void automaticModeKeyOnAndOff();
    void keysComeBackAfterAPanelCloses();
    void keysLeaveTheCoveredCardAlone_data();
    void keysLeaveTheCoveredCardAlone();
};

namespace {

// The actions watched by triggeredBy; their order here is the order of the list it returns.
const QStringList cardActions{"Next0", "Remind0", "SideLearnt0", "Learnt0", "FullScreen0",
                              "Edit0", "Delete0", "New0",        "Say0",    "Auto0"};

// The card actions that the key triggered. A key with a scan code comes as the system sends it,
// with the text of the keyboard layout and the key's place.
QStringList triggeredBy(TFormVocadrill& window, int key, const QString& text = {},
                        quint32 scanCode = 0)
{
    // QSignalSpy cannot be copied, so each spy is kept through a shared_ptr in the list.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QString& name : cardActions)
        spies << std::make_shared<QSignalSpy>(window.action(name), &QAction::triggered);
    // Scan code 0 means a plain QTest key click; otherwise a press and a release are built by hand
    // so that the event carries the scan code and the layout's text.
    if (scanCode == 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    } else {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The zeros are the native virtual key and native modifiers, left empty; only the scan
            // code and the text describe the key's place and letter.
            QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    }
    QStringList triggered;
    // An action is listed once, however many times it fired.
    for (int i = 0; i < cardActions.size(); ++i)
        if (!spies[i]->isEmpty())
            triggered << cardActions[i];
    return triggered;
}

} // namespace

void TestLearningKeys::keyRunsItsAction_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<QStringList>("actions");
    // Rows made by this helper carry no text and scan code 0, so they go through QTest::keyClick.
    const auto row = [](const char* name, int key, const QStringList& actions) {
        QTest::newRow(name) << key << QString() << 0u << actions;
    };
    row("Right", Qt::Key_Right, {"Next0"});
    row("Space", Qt::Key_Space, {"Remind0"});
    row("Down", Qt::Key_Down, {"Remind0"});
    row("Up", Qt::Key_Up, {"SideLearnt0"});
    row("Enter", Qt::Key_Return, {"Learnt0"});
    row("F11", Qt::Key_F11, {"FullScreen0"});
    row("F2", Qt::Key_F2, {"Edit0"});
    row("S", Qt::Key_S, {"Say0"});
    row("N", Qt::Key_N, {"New0"});
    row("A", Qt::Key_A, {"Auto0"});
    // Delete and Backspace must fire nothing; the test then checks that the dictionary lost no
    // line.
    row("Delete deletes nothing", Qt::Key_Delete, {});
    row("Backspace deletes nothing", Qt::Key_Backspace, {});
    row("a letter", Qt::Key_Q, {});
    // Keys as the X server numbers them by their place: 39 is the key of S, 38 that of A, 24
    // that of Q.
    QTest::newRow("S in the Russian layout") << 0x42B << QString("ы") << 39u << QStringList{"Say0"};
    QTest::newRow("A in the Russian layout")
        << 0x424 << QString("ф") << 38u << QStringList{"Auto0"};
    QTest::newRow("another Russian letter") << 0x419 << QString("й") << 24u << QStringList{};
    // In a Latin layout the letter decides, not the place: O at the place of S does nothing, while
    // S at another place still speaks.
    QTest::newRow("O at the place of S in a Latin layout")
        << int(Qt::Key_O) << QString("o") << 39u << QStringList{};
    QTest::newRow("S away from that place in a Latin layout")
        << int(Qt::Key_S) << QString("s") << 47u << QStringList{"Say0"};
}

void TestLearningKeys::keyRunsItsAction()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(uint, scanCode);
    QFETCH(QStringList, actions);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // Keys go to the focus widget, so the gesture area must hold the focus at start for the rows
    // to mean anything.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "recGestures"));
    window.engine().MyNext(true);
    WindowTest::guardsExpire(window);

    QCOMPARE(triggeredBy(window, key, text, scanCode), actions);
    // When no action is expected, the dictionary must still equal animalLines, which catches a key
    // that removes a card without going through an action.
    if (actions.isEmpty())
        QCOMPARE(window.store().MyDictSL.lines(), animalLines);
}

void TestLearningKeys::anyKeyStopsAutomaticModeFirst()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    auto* autoBox = child<QCheckBox>(window, "cbAuto");
    autoBox->setChecked(true);
    QVERIFY(window.engine().isAutomatic());
    // While automatic, the first key only stops automatic mode; the same key after guardsExpire
    // triggers Next0 as usual.
    QCOMPARE(triggeredBy(window, Qt::Key_Right), QStringList{});
    QVERIFY(!window.engine().isAutomatic());
    WindowTest::guardsExpire(window);
    QCOMPARE(triggeredBy(window, Qt::Key_Right), QStringList{"Next0"});
}

// A switches automatic mode on; the same key, like any other, switches it off and does nothing
// else.
void TestLearningKeys::automaticModeKeyOnAndOff()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    window.engine().MyNext(true);
    WindowTest::guardsExpire(window);
    QCOMPARE(triggeredBy(window, Qt::Key_A), QStringList{"Auto0"});
    QVERIFY(window.engine().isAutomatic());
    QVERIFY(child<QCheckBox>(window, "cbAuto")->isChecked());
    // The second A is the key that stops automatic mode, so Auto0 does not fire again.
    QCOMPARE(triggeredBy(window, Qt::Key_A), QStringList{});
    QVERIFY(!window.engine().isAutomatic());
    QVERIFY(!child<QCheckBox>(window, "cbAuto")->isChecked());
}

// F2 opens the card editor, which takes the keys; Escape closes it and the keys are the card
// screen's again.
void TestLearningKeys::keysComeBackAfterAPanelCloses()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    window.engine().MyNext(true);
    WindowTest::guardsExpire(window);
    QCOMPARE(triggeredBy(window, Qt::Key_F2), QStringList{"Edit0"});
    QVERIFY(child<QWidget>(window, "recWord")->isVisible());
    // The editor's text field takes the focus, so the Escape below goes to it.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "MemoWord"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!child<QWidget>(window, "recWord")->isVisible());
    WindowTest::guardsExpire(window);
    // After the editor closes and guardsExpire runs, Right triggers Next0 again.
    QCOMPARE(triggeredBy(window, Qt::Key_Right), QStringList{"Next0"});
}

void TestLearningKeys::keysLeaveTheCoveredCardAlone_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("farewell panel, after Escape") << "recAdvertisement";
    QTest::newRow("actions panel, after a click on \"...\"") << "recActions";
    QTest::newRow("help screen, after a click on \"?\"") << "recHelp";
}

// While a panel lies over the card screen, no learning key acts on the card it hides, whichever
// widget has the keys.
void TestLearningKeys::keysLeaveTheCoveredCardAlone()
{
    QFETCH(QString, panel);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    WindowTest::tapAt(window, {0.1, 0.2});
    WindowTest::guardsExpire(window);
    if (panel == u"recAdvertisement")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        WindowTest::clickAt(
            window,
            WindowTest::centreOf(
                window, *child<QWidget>(window, panel == u"recActions" ? "btActions" : "btHelp")));
    // Whichever way the panel was opened, it must stay up through every key below.
    auto* cover = child<QWidget>(window, qPrintable(panel));
    QVERIFY(cover->isVisible());
    // The window's state as a string, taken before the keys; it must be the same after all of
    // them.
    const QString before = WindowTest::state(window);

    for (int key : {Qt::Key_Return, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Up,
                    Qt::Key_F2, Qt::Key_F11, Qt::Key_S, Qt::Key_A}) {
        QCOMPARE(triggeredBy(window, key), QStringList{});
        QVERIFY(cover->isVisible());
    }
    // Ctrl+Z is checked apart from the others because Undo0 is not among the watched card actions.
    QSignalSpy undo(window.action("Undo0"), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo.count(), 0);
    QCOMPARE(WindowTest::state(window), before);
    // F11 was among the keys, and the window must not have entered full screen behind the panel.
    QVERIFY(!window.isFullScreen0());
}

QTEST_MAIN(TestLearningKeys)
#include "tst_learningkeys.moc"
