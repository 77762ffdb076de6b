/*
 * Drives the main learning window end to end and checks what it shows and what it writes to disk.
 * Each test builds its own WindowFixture, then starts the window with start() on an empty folder
 * or with startWith() on the animals dictionary. The tests act as a user would: Escape keys,
 * clicks at a widget's drawn centre, tab and combo box changes. They then find widgets by object
 * name through child and compare visibility, texts, the engine's state, the data record and the
 * files the window saved.
 */
#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "engine/LearningEngine.h"
#include "settings/SettingsRecord.h"
#include "shell/InterfaceLanguage.h"
#include "shell/MessagePanel.h"
#include "TestFiles.h"
#include "widgets/AutoLamp.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

using WindowTest::animals;
using WindowTest::child;

namespace {

// isVisible is false when any ancestor is hidden, so a widget on a hidden panel or page counts as
// not visible here.
bool visible(QWidget& window, const char* name)
{
    return child<QWidget>(window, name)->isVisible();
}

// Escape is sent to the window widget itself, whichever child holds the focus; each press is
// expected to undo exactly one layer of the screen.
void escape(QWidget& window)
{
    QTest::keyClick(&window, Qt::Key_Escape);
}

} // namespace

// QtTest runs each private slot as a test case in declaration order; a slot ending in _data
// supplies rows to the slot of the same name, which then runs once per row.
class TestFormVocadrill : public QObject
{
    Q_OBJECT

private slots:
    // Pins the collation locale before the first test so that comparisons made through Collation
    // do not follow the host machine's locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void firstStartInEmptyFolder();
    void saveAndRestartRestoresEverything();
    void closingSaves();
    void backStepFromPlay();
    void farewellPanelSpeaksTheLanguage();
    void farewellLinkOpensTheManualOrSaysWhy_data();
    void farewellLinkOpensTheManualOrSaysWhy();
    void backStepThroughViewer();
    void backStepLeavesFullScreen();
    void backStepFromSettings();
    void actionsButtonTogglesAndStopsAuto();
    void sideLearntTileExplainsItsDoubleClick();
    void tipsFollowTheLanguage_data();
    void tipsFollowTheLanguage();
    void languageSwitchTranslatesCaptionsAndMessages();
    void leavingPlayStopsAutomaticMode();
    void dictionaryClickAndDoubleClick();
    void modeSwitchKeepsEachModesSettings();
};

// With no files present, starting must create the folder tree, choose Russian, mode 0 and the
// default record; the per-mode comparisons come before the whole-record one so that a mismatch
// names the mode that differs.
void TestFormVocadrill::firstStartInEmptyFolder()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // QVERIFY2 takes the folder as its message, so a failure says which folder was not created.
    for (const char* folder : {"Data", "Data/OriginalDictionaries", "Vocadrill", "Vocadrill/Learnt",
                               "Data/Backgrounds/0", "Data/Backgrounds/1", "Data/Backgrounds/2"})
        QVERIFY2(QFileInfo(fixture.path(folder)).isDir(), folder);
    QCOMPARE(window.language().name(), InterfaceLanguage::Russian);
    QCOMPARE(window.action("Next0")->text(), QString("Следующий"));
    QCOMPARE(window.LearningMode(), 0);
    QCOMPARE(child<QComboBox>(window, "pbNumberOfCards")->currentText(), QString("7"));
    // The expected text carries a space between thousands, so the delay list is compared as
    // displayed, not as a number.
    QCOMPARE(child<QComboBox>(window, "pbDelayInMilliseconds")->currentText(), QString("2 500"));
    const DataRecord defaults = defaultDataRecord();
    for (int mode = 0; mode < ModeCount; ++mode) {
        QCOMPARE(window.dataRecord().Settings[mode], defaults.Settings[mode]);
        QCOMPARE(window.dataRecord().Views[mode], defaults.Views[mode]);
    }
    QCOMPARE(window.dataRecord(), defaults);
    // Views[2] keeps its colour as an unsigned 32-bit value, and a fresh record is expected to
    // hold exactly this one.
    QCOMPARE(window.dataRecord().Views[2].QColor, 0xFFFFFFFFu);
    // No dictionary has been chosen yet, so the store has no path.
    QVERIFY(window.store().MyDictPath.isEmpty());
    QVERIFY(visible(window, "recGestures"));
    QVERIFY(!visible(window, "recAdvertisement"));
}

// Changes mode, card count, the indicator switch, language and geometry, saves, stops, and starts
// a second window on the same folder to see each change read back.
void TestFormVocadrill::saveAndRestartRestoresEverything()
{
    WindowFixture fixture;
    fixture.putDictionary("Animals.txt", animals);
    fixture.pointAt("Animals.txt");
    {
        TFormVocadrill& window = fixture.start();
        QCOMPARE(window.store().MyDictSL.count(), 3);
        // The mode is switched before the card count is set, so the count 12 lands in Settings[2],
        // the slot for mode 2.
        child<QComboBox>(window, "cbLearning")->setCurrentIndex(2);
        child<QComboBox>(window, "pbNumberOfCards")->setCurrentText("12");
        child<QCheckBox>(window, "SwitchShowIndicators")->setChecked(false);
        window.language().select(InterfaceLanguage::English);
        // The record's flag is set next to select(), so the saved record says English whatever
        // select() itself writes to it.
        window.dataRecord().EnglishInterface = true;
        window.setGeometry(120, 130, 700, 500);
        QCOMPARE(window.dataRecord().Settings[2].NumberOfCards, 12);
        // SaveAll0 must succeed and must leave the in-memory card count as it was.
        QVERIFY(window.SaveAll0());
        QCOMPARE(window.dataRecord().Settings[2].NumberOfCards, 12);
        fixture.stop();
    }
    // The saved data file must be exactly 624 bytes, so any change to the record's saved layout
    // changes this number.
    QCOMPARE(fixture.read("Data/DataFile").size(), 624);
    TFormVocadrill& window = fixture.start();
    QCOMPARE(window.LearningMode(), 2);
    QCOMPARE(child<QComboBox>(window, "pbNumberOfCards")->currentText(), QString("12"));
    QCOMPARE(window.dataRecord().Settings[2].NumberOfCards, 12);
    // Mode 0 still has the default 7, so the change made in mode 2 did not spread to other modes.
    QCOMPARE(window.dataRecord().Settings[0].NumberOfCards, 7);
    QVERIFY(!child<QCheckBox>(window, "SwitchShowIndicators")->isChecked());
    QCOMPARE(window.language().name(), InterfaceLanguage::English);
    QCOMPARE(window.action("Next0")->text(), QString("Next"));
    // Only the size is compared, because the window system may place a window somewhere other than
    // the position asked for.
    QCOMPARE(window.geometry().size(), QSize(700, 500));
    // The dictionary chosen with pointAt is read back as a path inside the Vocadrill folder.
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Animals.txt"));
}

// Closing writes what was learnt since the last periodic save.
void TestFormVocadrill::closingSaves()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // Next0 puts a card on screen; its line is kept so that the files can be searched for it after
    // closing.
    window.execute("Next0");
    const QString shown = window.engine().CurrentLine();
    QVERIFY(!shown.isEmpty());
    // Learnt0 moves the shown line into the learnt list in memory, as the next check confirms,
    // before anything is written.
    window.execute("Learnt0");
    QCOMPARE(window.store().LearntSL.lines(), QStringList{shown});
    QVERIFY(window.close());
    const QByteArray saved = fixture.read("Vocadrill/Animals.txt");
    // The animals dictionary has three lines; after one is learnt two remain, each ending in CRLF.
    QCOMPARE(saved.count("\r\n"), 2);
    QVERIFY(!saved.contains(shown.toUtf8()));
    QVERIFY(fixture.read("Vocadrill/Learnt/Learnt.txt").contains(shown.toUtf8()));
    // The learnt-numbers file is expected to hold some key with the value 1, one card learnt.
    QVERIFY(fixture.read("Data/LearntNumbers.ini").contains("=1"));
}

// Escape from the card screen opens the farewell panel, a press on TextBack closes it, and Escape
// on the farewell panel closes the window.
void TestFormVocadrill::backStepFromPlay()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    escape(window);
    QVERIFY(visible(window, "recAdvertisement"));
    child<QWidget>(window, "TextBack");
    QTest::mousePress(child<QWidget>(window, "TextBack"), Qt::LeftButton);
    QVERIFY(!visible(window, "recAdvertisement"));
    escape(window);
    QVERIFY(visible(window, "recAdvertisement"));
    escape(window);
    QVERIFY(!window.isVisible());
}

// Switching the language while the farewell panel is open must retitle its labels at once, without
// reopening the panel.
void TestFormVocadrill::farewellPanelSpeaksTheLanguage()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    escape(window);
    QCOMPARE(child<QLabel>(window, "TextLink")->text(), QString("Руководство Vocadrill"));
    QCOMPARE(child<QLabel>(window, "TextGoodbye")->text(), QString("До свидания"));
    QVERIFY(window.language().select(InterfaceLanguage::English));
    QCOMPARE(child<QLabel>(window, "TextLink")->text(), QString("The Vocadrill manual"));
    QCOMPARE(child<QLabel>(window, "TextGoodbye")->text(), QString("Goodbye"));
}

// Stands in for the desktop's browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to this handler, in the order received.
    QList<QUrl> opened;

public slots:
    // The slot's name must match the string "open" given to setUrlHandler, because
    // QDesktopServices calls the handler by that name.
    void open(const QUrl& url) { opened << url; }
};

// Only the row where the manual file exists and a handler is registered opens the link; the other
// two rows expect a message box instead.
void TestFormVocadrill::farewellLinkOpensTheManualOrSaysWhy_data()
{
    QTest::addColumn<bool>("manualThere");
    QTest::addColumn<bool>("browser");
    QTest::newRow("the manual opens") << true << true;
    QTest::newRow("no manual") << false << true;
    QTest::newRow("nothing to open it with") << true << false;
}

void TestFormVocadrill::farewellLinkOpensTheManualOrSaysWhy()
{
    QFETCH(bool, manualThere);
    QFETCH(bool, browser);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // The manual is looked for as Manual.html in the data folder.
    const QString manual = window.paths().DataDir + "/Manual.html";
    if (manualThere)
        TestFiles::write(manual, "<html></html>");
    Browser desktop;
    // With browser false no handler is set for file URLs, and the row expects the open to fail.
    if (browser)
        QDesktopServices::setUrlHandler("file", &desktop, "open");
    escape(window);
    // Created before the click so that a box shown during the click is caught in boxes.texts.
    BoxWatcher boxes;
    WindowTest::clickAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "TextLink")));
    // The handler is removed before any comparison, because a failing QCOMPARE returns at once and
    // would leave it registered for the following rows.
    QDesktopServices::unsetUrlHandler("file");

    // On success the window closes, which hides the farewell panel with it; on failure the box
    // names the path with native separators and the farewell panel stays open.
    const bool opened = manualThere && browser;
    QCOMPARE(desktop.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(manual)} : QList<QUrl>{});
    QCOMPARE(boxes.texts, opened ? QStringList{}
                                 : QStringList{"Не удалось открыть руководство: " +
                                               QDir::toNativeSeparators(manual)});
    QCOMPARE(window.isVisible(), !opened);
    QCOMPARE(visible(window, "recAdvertisement"), !opened);
}

// Escape steps back one layer per press: it closes the list viewer first, then leaves the
// Dictionaries tab for tab 0, and only then opens the farewell panel.
void TestFormVocadrill::backStepThroughViewer()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    auto* tabs = child<QTabWidget>(window, "TabControl1");
    tabs->setCurrentIndex(2);
    QVERIFY(window.execute("Look00"));
    QVERIFY(visible(window, "recMemo"));
    escape(window);
    QVERIFY(!visible(window, "recMemo"));
    QCOMPARE(tabs->currentIndex(), 2);
    escape(window);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!visible(window, "recAdvertisement"));
    escape(window);
    QVERIFY(visible(window, "recAdvertisement"));
}

// Full screen moves the gesture area to the top and shows RecFullScreen and the lamp CircleAuto11;
// one Escape undoes all of that, and only the next Escape reaches the farewell panel.
void TestFormVocadrill::backStepLeavesFullScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    auto* gestures = child<QWidget>(window, "recGestures");
    // Measured before entering full screen so that the exact place can be compared after leaving
    // it.
    const int designedTop = gestures->y();
    QVERIFY(designedTop > 0);
    window.execute("FullScreen0");
    QVERIFY(window.isFullScreen0());
    QCOMPARE(gestures->y(), 0);
    QVERIFY(visible(window, "RecFullScreen"));
    QVERIFY(visible(window, "CircleAuto11"));
    escape(window);
    QVERIFY(!window.isFullScreen0());
    QCOMPARE(gestures->y(), designedTop);
    QVERIFY(!visible(window, "CircleAuto11"));
    escape(window);
    QVERIFY(visible(window, "recAdvertisement"));
}

// From the Settings tab one Escape goes back to tab 0 and stops there, without opening the
// farewell panel.
void TestFormVocadrill::backStepFromSettings()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    auto* tabs = child<QTabWidget>(window, "TabControl1");
    tabs->setCurrentIndex(1);
    escape(window);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!visible(window, "recAdvertisement"));
}

// Opening the actions panel switches automatic mode off; the second click at the same point closes
// the panel.
void TestFormVocadrill::actionsButtonTogglesAndStopsAuto()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    auto* autoBox = child<QCheckBox>(window, "cbAuto");
    autoBox->setChecked(true);
    QVERIFY(window.engine().isAutomatic());
    // "..." is clicked where it is drawn, and stays there to close the panel it opened.
    const QPoint dots = WindowTest::centreOf(window, *child<QWidget>(window, "btActions"));
    WindowTest::clickAt(window, dots);
    QVERIFY(visible(window, "recActions"));
    QVERIFY(!window.engine().isAutomatic());
    WindowTest::clickAt(window, dots);
    QVERIFY(!visible(window, "recActions"));
    // cbAuto stays unchecked after the panel closes, so closing the panel does not turn automatic
    // mode back on.
    QVERIFY(!autoBox->isChecked());
}

// "Side learnt" on the actions panel takes a double click; a single click says so.
void TestFormVocadrill::sideLearntTileExplainsItsDoubleClick()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // MyNext(true) puts a card on screen so that the tile has a side to mark.
    window.engine().MyNext(true);
    WindowTest::clickAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "btActions")));
    const QPoint tile = WindowTest::centreOf(window, *child<QWidget>(window, "tileSideLearnt"));
    auto* message = child<MessagePanel>(window, "recMessage");

    WindowTest::clickAt(window, tile);
    // QTRY_COMPARE waits, because the hint is driven by the tmSideLearntHint timer and does not
    // appear on the click itself.
    QTRY_COMPARE(message->text(), QString("Дважды щёлкните, чтобы отметить сторону как выученную"));
    QVERIFY(visible(window, "recActions"));

    // guardsExpire runs before the double click, and MyMessage with an empty string clears the
    // first hint, so the final empty-text check means no new hint was shown.
    WindowTest::guardsExpire(window);
    message->MyMessage(QString());
    // A double click as the system delivers one to the window: press, release, press, double
    // click, release, each to the widget that the window finds at the tile's place.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, tile);
    // The side is taken as learnt, which closes the panel, and no hint is on its way.
    QVERIFY(window.engine().shownCards().MyVocabula("cat = кошка").DoneQ);
    QVERIFY(!visible(window, "recActions"));
    QVERIFY(!child<QTimer>(window, "tmSideLearntHint")->isActive());
    QCOMPARE(message->text(), QString());
}

// Each row pairs a widget's object name with its tooltip in Russian and in English.
void TestFormVocadrill::tipsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("learnt from this dictionary")
        << "TextLearnt"
        << "Карточек выучено из этого словаря; двойной щелчок — сбросить"
        << "Cards learnt from this dictionary; double-click to reset";
    QTest::newRow("...") << "btActions"
                         << "Действия: команды для карточки плитками"
                         << "Actions: the card commands as tiles";
    QTest::newRow("a tile") << "tileSideLearnt"
                            << "Эта сторона выучена (двойной щелчок)"
                            << "This side is learnt (double-click)";
    QTest::newRow("Top") << "Button1"
                         << "Вид половины вопроса: фон, шрифт и цвет"
                         << "The look of the question half: background, font and colour";
}

void TestFormVocadrill::tipsFollowTheLanguage()
{
    QFETCH(QString, widget);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    // child takes a const char*, so the QString is passed through qPrintable, whose temporary
    // lives until the end of the full expression.
    QCOMPARE(child<QWidget>(window, qPrintable(widget))->toolTip(), russian);
    // The tooltip must change as soon as the language is switched, without a restart.
    QVERIFY(window.language().select(InterfaceLanguage::English));
    QCOMPARE(child<QWidget>(window, qPrintable(widget))->toolTip(), english);
}

// The switch is made by clicking TextEn on the help screen, then actions, message texts, tab
// titles, combo items and the record's flag must all be in English.
void TestFormVocadrill::languageSwitchTranslatesCaptionsAndMessages()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    QCOMPARE(window.messageText("msNotVocabula"), QString("Не словарная статья!"));
    QCOMPARE(child<QTabWidget>(window, "TabControl1")->tabText(2), QString("Словари"));
    // TextEn lies on the help screen, which is hidden until btHelp is clicked.
    QCOMPARE(child<QWidget>(window, "TextEn")->isVisible(), false);
    QTest::mouseClick(child<QWidget>(window, "btHelp"), Qt::LeftButton);
    QVERIFY(visible(window, "recHelp"));
    QTest::mouseClick(child<QWidget>(window, "TextEn"), Qt::LeftButton);
    // Switching the language leaves the help screen open; the following Escape is what closes it.
    QVERIFY(visible(window, "recHelp"));
    QCOMPARE(window.action("Mix00")->text(), QString("Mix"));
    QCOMPARE(window.messageText("msNotVocabula"), QString("Not vocabula!"));
    QCOMPARE(child<QTabWidget>(window, "TabControl1")->tabText(2), QString("Dictionaries"));
    QCOMPARE(child<QComboBox>(window, "cbLearning")->itemText(2), QString("Repeating2"));
    QVERIFY(window.dataRecord().EnglishInterface);
    escape(window);
    QVERIFY(!visible(window, "recHelp"));
}

// The lamp's inner colour follows the state: one value while idle on the card screen, another
// while automatic, a third once the learning tab is left, and the first again on return.
void TestFormVocadrill::leavingPlayStopsAutomaticMode()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    auto* lamp = child<AutoLamp>(window, "CircleAuto1");
    QCOMPARE(lamp->innerColor(), QColor(0xFF006400));
    child<QCheckBox>(window, "cbAuto")->setChecked(true);
    QVERIFY(window.engine().isAutomatic());
    QCOMPARE(lamp->innerColor(), QColor(0xFFFF0000));
    child<QTabWidget>(window, "TabControl1")->setCurrentIndex(1);
    // Leaving tab 0 stops automatic mode and disables cbAuto, so it cannot be switched back on
    // from another tab.
    QVERIFY(!window.engine().isAutomatic());
    QVERIFY(!child<QCheckBox>(window, "cbAuto")->isEnabled());
    QCOMPARE(lamp->innerColor(), QColor(0xFF808080));
    QVERIFY(!visible(window, "recGestures"));
    child<QTabWidget>(window, "TabControl1")->setCurrentIndex(0);
    // Coming back to tab 0 does not restart automatic mode.
    QVERIFY(!window.engine().isAutomatic());
    QCOMPARE(lamp->innerColor(), QColor(0xFF006400));
}

// A click on a list entry opens that dictionary and stays on the Dictionaries tab; another click
// on the entry already open goes to tab 0.
void TestFormVocadrill::dictionaryClickAndDoubleClick()
{
    WindowFixture fixture;
    fixture.putDictionary("Animals.txt", animals);
    fixture.putDictionary("Birds.txt", "\xEF\xBB\xBF"
                                       "owl = сова\r\n");
    TFormVocadrill& window = fixture.start();
    auto* tabs = child<QTabWidget>(window, "TabControl1");
    tabs->setCurrentIndex(2);
    auto* list = child<QListWidget>(window, "lbDicts");
    QCOMPARE(list->count(), 2);
    // No dictionary is open yet, so Mix00 is disabled.
    QVERIFY(!window.action("Mix00")->isEnabled());
    // visualItemRect gives the row in viewport coordinates, which is where mouseClick on the
    // viewport takes its position.
    const QRect birds = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, birds.center());
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Birds.txt"));
    // Birds holds one line, and the store keeps it without the file's line ending.
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"owl = сова"});
    QVERIFY(window.action("Mix00")->isEnabled());
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, birds.center());
    QCOMPARE(tabs->currentIndex(), 0);
}

// Each mode keeps its own card count: 3 set in mode 0, mode 2 then shows its default 7, 15 is set
// there, and each comes back on return; mode 1, never visited, keeps 7.
void TestFormVocadrill::modeSwitchKeepsEachModesSettings()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    auto* mode = child<QComboBox>(window, "cbLearning");
    auto* cards = child<QComboBox>(window, "pbNumberOfCards");
    cards->setCurrentText("3");
    mode->setCurrentIndex(2);
    QCOMPARE(cards->currentText(), QString("7"));
    cards->setCurrentText("15");
    mode->setCurrentIndex(0);
    QCOMPARE(cards->currentText(), QString("3"));
    mode->setCurrentIndex(2);
    QCOMPARE(cards->currentText(), QString("15"));
    QCOMPARE(window.dataRecord().Settings[1].NumberOfCards, 7);
}

// QTEST_MAIN creates the application object that widgets need and runs every slot; the moc include
// follows because the classes declared in this file use Q_OBJECT.
QTEST_MAIN(TestFormVocadrill)
#include "tst_formvocadrill.moc"
