/*
 * Builds the main window and wires its parts together. The constructor makes the action list and
 * the long work; buildScreens lays out the top bar, three tabs, status line and gesture layer;
 * buildPanels stacks the overlay panels under WindowLayers; FormCreate reads the data folders,
 * settings, schedule and history and makes the store, engine and review session; connectState
 * makes the command classes and joins the controls to them. Each step uses objects the step before
 * made. The window's place comes from design or from the settings file, and is corrected for the
 * frame on first show.
 */
#include "shell/FormVocadrill.h"

#include "appearance/FormOpenPictureDialog.h"
#include "appearance/SettingsScreen.h"
#include "appearance/ViewEditor.h"
#include "cards/DictionaryStore.h"
#include "cards/RandomSource.h"
#include "cardscreen/CardScreen.h"
#include "cardscreen/CardScreenInput.h"
#include "cardscreen/GestureLayer.h"
#include "dictionaries/DictionariesTab.h"
#include "dictionaries/DictionaryExport.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "dictionaries/ListViewer.h"
#include "engine/LearningEngine.h"
#include "progress/ProgressView.h"
#include "save/SaveScheduler.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"
#include "shell/ActionsPanel.h"
#include "shell/BackAndClose.h"
#include "shell/CardColours.h"
#include "shell/CardEditing.h"
#include "shell/CardEditor.h"
#include "shell/DictionaryCommands.h"
#include "shell/DictionaryFolderWatch.h"
#include "shell/FarewellPanel.h"
#include "shell/FirstCardGuide.h"
#include "shell/HelpScreen.h"
#include "shell/InterfaceLanguage.h"
#include "shell/LearningCommands.h"
#include "shell/MessageLabels.h"
#include "shell/MessagePanel.h"
#include "shell/ModeAndSettings.h"
#include "shell/ProgressCommands.h"
#include "shell/ReviewCommands.h"
#include "shell/SingleInstance.h"
#include "shell/StatusLine.h"
#include "shell/StatusLineFeed.h"
#include "shell/TopBar.h"
#include "shell/UndoRemovals.h"
#include "shell/ViewEditing.h"
#include "shell/WindowLayers.h"
#include "shell/WindowPorts.h"
#include "shell/WindowSave.h"
#include "widgets/ActionList.h"
#include "widgets/AutoLamp.h"
#include "widgets/ClickableText.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/LongWork.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The window's designed size and place, made smaller and moved where the screen has less room
// for it: a 1920 × 1080 screen scaled to 200 % has 960 × 540.
QRect firstPlace(const QRect& available)
{
    // For an available area of 960 × 540 at the origin, the size bounds to 911 × 540 and the place
    // starts at (90, 60). Its right edge, 1000, moves to 959 and its bottom, 599, moves to 539,
    // which gives (49, 0); the left and top moves then change nothing.
    QRect place(QPoint(90, 60), QSize(911, 613).boundedTo(available.size()));
    place.moveRight(qMin(place.right(), available.right()));
    place.moveBottom(qMin(place.bottom(), available.bottom()));
    // The left and top moves come last so that an area starting right of or below (90, 60), as on
    // a second screen, still holds the window's top-left corner.
    place.moveLeft(qMax(place.left(), available.left()));
    place.moveTop(qMax(place.top(), available.top()));
    return place;
}

} // namespace

TFormVocadrill::TFormVocadrill(const Folders& folders, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormVocadrill"));
    // The action list comes first because the screens and panels built next take it.
    m_parts.language = new InterfaceLanguage(this);
    m_parts.actions = new ActionList(this);
    m_parts.longWork = new LongWork(*this);
    // An operation that changes the dictionary waits for the long work on it.
    m_parts.actions->setRefusalWhileBusy([this] { return m_parts.refusedWhileBusy(); });
    m_parts.saveScheduler = new SaveScheduler(this);
    // The classes of the operations' subjects bind their handlers as they are made.
    buildScreens();
    // Panels over the screens, then the data and the engine, then the connections; each of these
    // steps needs objects the step before it made.
    buildPanels();
    FormCreate(folders);
    connectState();
}

TFormVocadrill::~TFormVocadrill()
{
    // The widgets go before the engine they show, and nothing follows their hiding on the way.
    m_layers.reset();
    delete centralWidget();
}

bool TFormVocadrill::execute(Operation id)
{
    return m_parts.execute(id);
}

// A name that no operation has returns false and runs nothing.
bool TFormVocadrill::execute(const QString& actionName)
{
    const auto id = operationNamed(actionName);
    return id && execute(*id);
}

QAction* TFormVocadrill::action(Operation id) const
{
    return m_parts.actions->action(id);
}

// Returns null for a name that no operation has.
QAction* TFormVocadrill::action(const QString& actionName) const
{
    const auto id = operationNamed(actionName);
    return id ? action(*id) : nullptr;
}

int TFormVocadrill::LearningMode() const
{
    return m_parts.LearningMode();
}

void TFormVocadrill::setVoice(Speech& voice)
{
    m_ports->setVoice(voice);
}

bool TFormVocadrill::isFullScreen0() const
{
    return m_parts.isFullScreen0();
}

void TFormVocadrill::MyMessage(const QString& TheMessage)
{
    m_parts.MyMessage(TheMessage);
}

QString TFormVocadrill::messageText(const QString& labelName) const
{
    return m_parts.messageText(labelName);
}

bool TFormVocadrill::SaveAll0()
{
    return m_save->SaveAll0();
}

BackgroundSave& TFormVocadrill::backgroundSave()
{
    return *m_save->backgroundSave();
}

void TFormVocadrill::GoBack()
{
    m_backAndClose->GoBack();
}

void TFormVocadrill::importFile(const QString& path)
{
    m_dictionaryCommands->importFile(path);
}

// Hand-overs from another running copy: a request to show the window restores it from minimised or
// full screen, raises it and gives it the focus. A request to import goes to importFile with its
// path.
void TFormVocadrill::followHandOvers(SingleInstance& instance)
{
    connect(&instance, &SingleInstance::activationRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    connect(&instance, &SingleInstance::importRequested, this, &TFormVocadrill::importFile);
}

void TFormVocadrill::buildScreens()
{
    // main is the central widget and the parent of every screen and overlay panel, so deleting it
    // in the destructor takes them all with it.
    m_parts.main = new QWidget(this);
    m_parts.main->setObjectName(QStringLiteral("recMain"));
    setCentralWidget(m_parts.main);
    auto* column = new QVBoxLayout(m_parts.main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_parts.topBar = new TopBar(m_parts.main);
    column->addWidget(m_parts.topBar);

    // The tabs are added as play, settings and dictionaries; retranslateTabs names them by these
    // indices, 0 to 2.
    m_parts.tabs = new QTabWidget(m_parts.main);
    m_parts.tabs->setObjectName(QStringLiteral("TabControl1"));
    m_parts.tbPlay = new QWidget(m_parts.tabs);
    m_parts.tbPlay->setObjectName(QStringLiteral("tbPlay"));
    auto* play = new QVBoxLayout(m_parts.tbPlay);
    play->setContentsMargins(0, 0, 0, 0);
    m_parts.card = new CardScreen(m_parts.tbPlay);
    play->addWidget(m_parts.card);
    // The settings screen sits in a margin-free page of its own, and that page is the tab's
    // widget.
    m_parts.settings = new SettingsScreen(m_parts.record, *m_parts.actions, m_parts.tabs);
    m_parts.settings->setObjectName(QStringLiteral("TabControl2"));
    auto* settingsPage = new QWidget(m_parts.tabs);
    settingsPage->setObjectName(QStringLiteral("tbSettings"));
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    settingsLayout->addWidget(m_parts.settings);
    m_parts.dictionaries = new DictionariesTab(*m_parts.actions, m_parts.tabs);
    m_parts.tabs->addTab(m_parts.tbPlay, QString());
    m_parts.tabs->addTab(settingsPage, QString());
    m_parts.tabs->addTab(m_parts.dictionaries, QString());
    column->addWidget(m_parts.tabs, 1);

    m_parts.status = new StatusLine(m_parts.main);
    column->addWidget(m_parts.status);

    m_parts.fullScreen = new QWidget(m_parts.main);
    m_parts.fullScreen->setObjectName(QStringLiteral("RecFullScreen"));
    auto* full = new QVBoxLayout(m_parts.fullScreen);
    full->setContentsMargins(0, 0, 0, 0);
    m_parts.fullScreen->hide();

    // The gesture layer stays hidden until FormCreate shows it.
    m_parts.gestures = new GestureLayer(m_parts.main);
    m_parts.gestures->hide();
}

void TFormVocadrill::buildPanels()
{
    // Created in their stacking order, lowest first.
    m_parts.messagePanel = new MessagePanel(m_parts.main);
    m_parts.messagePanel->keepClearOf(*m_parts.card);
    m_parts.viewer = new ListViewer(m_parts.main);
    m_parts.progress = new ProgressView(m_parts.main);
    m_parts.viewEditor = new ViewEditor(*m_parts.actions, m_parts.main);
    m_parts.actionsPanel = new ActionsPanel(*m_parts.actions, m_parts.main);
    m_parts.word = new CardEditor(*m_parts.actions, m_parts.main);
    m_parts.help = new HelpScreen(m_parts.main);
    m_parts.farewell = new FarewellPanel(m_parts.main);
    m_parts.messageLabels = new MessageLabels(m_parts.main);
    // WindowLayers takes the screens, the overlay panels in stacking order, and a callback that
    // reaches the engine's display. The engine exists only once FormCreate has run, so that
    // callback must not run before then.
    m_layers = std::make_unique<WindowLayers>(
        WindowLayers::Parts{*this,
                            *m_parts.actions,
                            *m_parts.main,
                            *m_parts.topBar,
                            *m_parts.tabs,
                            *m_parts.tbPlay,
                            *m_parts.settings,
                            *m_parts.dictionaries,
                            *m_parts.card,
                            *m_parts.fullScreen,
                            *m_parts.gestures,
                            m_parts.tmGesture,
                            {m_parts.messagePanel, m_parts.viewer, m_parts.progress,
                             m_parts.viewEditor, m_parts.actionsPanel, m_parts.word, m_parts.help,
                             m_parts.farewell},
                            *m_parts.messagePanel,
                            *m_parts.actionsPanel,
                            *m_parts.viewer,
                            [this] { m_parts.engine->display().DoIndicator(); }},
        this);
    // Every overlay panel starts hidden. The auto-default set after this reaches only buttons
    // already under main, so a button made there later does not get it.
    for (QWidget* panel : m_layers->overlayPanels())
        panel->hide();
    // Enter presses the button with the focus, as Space does, here as in a dialog.
    for (QPushButton* button : m_parts.main->findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // messageLabels is outside the layers' overlay list, so it is hidden here on its own.
    m_parts.messageLabels->hide();
    // Resizes are followed only once every panel exists and has been hidden.
    m_layers->followResizes();
}

void TFormVocadrill::FormCreate(const Folders& folders)
{
    programRandom();
    // The program's name and version, the same in both languages.
    const QString title = QStringLiteral("Vocadrill 1.2.4");
    m_parts.help->setTitle(title);
    setWindowTitle(title);
    m_parts.gestures->show();
    // BuildDefaults reads the card screen's designed views, so it must run before any saved view
    // is applied and before ReadDataFile overwrites the record.
    BuildDefaults();

    // The data paths come first, because the store, the dialogs, the phonetic table, the schedule
    // and the history all use them.
    m_parts.paths = PrepareDataFolders(folders.exeDir, folders.documentsDir);
    m_parts.help->setHelpFiles(m_parts.paths.HelpPath, m_parts.paths.HelpEnPath);
    m_parts.store = std::make_unique<DictionaryStore>(m_parts.paths);
    m_parts.openTxtDialog = new TFormOpenTxtDialog(m_parts.paths.DictDir, m_parts.paths.TxtNamePath,
                                                   *m_parts.longWork, this);
    m_parts.exportDialog = new DictionaryExport(*m_parts.longWork, this);
    m_parts.openPictureDialog = new TFormOpenPictureDialog(m_parts.paths.BGNamePath, this);
    m_viewEditing = std::make_unique<ViewEditing>(
        ViewEditing::Parts{*this, *m_parts.actions, m_parts.record, m_parts.paths.BackgroundsDir,
                           *m_parts.topBar->cbLearning(), *m_parts.card, *m_parts.viewEditor,
                           *m_parts.openPictureDialog, *m_parts.saveScheduler});
    m_parts.phonetic.load(m_parts.paths.PhoneticPath);
    // The ports are made before the engine, which takes them, and the engine before the review
    // session, the mode controller and the tally, which all take it.
    m_ports = std::make_unique<WindowPorts>(
        WindowPorts::Parts{*this, m_parts, *m_parts.actions, *m_parts.tabs, *m_parts.dictionaries,
                           *m_parts.actionsPanel, m_parts.tmGesture, m_parts.tmWaitAfterZoom});
    m_parts.engine = std::make_unique<LearningEngine>(m_parts.record, *m_parts.store,
                                                      m_parts.phonetic, m_ports->ports());
    // A schedule that cannot be written back is still used; with scheduleWritable false,
    // connectState hands WindowSave a null pointer in its place.
    ReviewCommands::ScheduleRead schedule = ReviewCommands::readSchedule(m_parts.paths, *this);
    m_parts.schedule = std::move(schedule.schedule);
    m_parts.scheduleWritable = schedule.writable;
    m_parts.review = std::make_unique<ReviewSession>(m_parts.schedule, *m_parts.store,
                                                     m_parts.engine->display(), folders.clock);
    // The review session changes nothing while refusedWhileBusy holds. connectState gives the
    // engine the same gate.
    m_parts.review->setChangeGate([this] { return !m_parts.refusedWhileBusy(); });
    // Learnt lines, and learning taken back, reach the review session straight from the engine.
    connect(m_parts.engine.get(), &LearningEngine::lineLearnt, m_parts.review.get(),
            &ReviewSession::learnt);
    connect(m_parts.engine.get(), &LearningEngine::learningTakenBack, m_parts.review.get(),
            &ReviewSession::learningTakenBack);
    bindLearningCommands(*m_parts.actions, *m_parts.engine, *m_parts.review);
    m_modeAndSettings = std::make_unique<ModeAndSettings>(
        ModeAndSettings::Parts{*m_parts.topBar->cbLearning(), *m_parts.settings, *m_parts.gestures,
                               *m_parts.card, m_parts.record, *m_parts.engine, *m_viewEditing},
        this);
    // As with the schedule, a history that cannot be written is still used, but WindowSave gets a
    // null pointer in its place.
    ProgressCommands::History history = ProgressCommands::readHistory(m_parts.paths, *this);
    m_parts.history = std::move(history.history);
    m_parts.historyWritable = history.writable;
    m_parts.tally =
        std::make_unique<LearningTally>(*m_parts.engine, *m_parts.store, m_parts.history);
    // The last dictionary path is in the store before listDictionaries below runs.
    m_parts.store->MyDictPath = ReadLastDictPath(m_parts.paths);

    // The designed place is set first and marked as such. ReadDataFile may replace it with the
    // stored place, and showEvent corrects only a place still marked as designed.
    setGeometry(firstPlace(screen()->availableGeometry()));
    m_placeByDesign = true;
    ReadDataFile();

    // The watch is made after the first listing, and it updates the list only when the folder
    // changes afterwards.
    m_parts.listDictionaries();
    m_folderWatch = std::make_unique<DictionaryFolderWatch>(*m_parts.store, m_parts.paths.DictDir,
                                                            *m_parts.dictionaries, this);
    m_viewEditing->ShowBackgrounds();
    // The card takes the view of the mode that ReadDataFile set, or of the default mode when
    // nothing loaded.
    m_parts.card->SetView(m_parts.record.Views[LearningMode()]);
    m_cardColours = std::make_unique<CardColours>(
        CardColours::Parts{m_parts, *m_parts.settings, *m_parts.card, m_parts.paths.ColourChoicePath},
        this);
    // FirstDictLoad stays true through every start-up step above and is false from here on.
    m_parts.store->FirstDictLoad = false;
}

// The first-run record: the settings at their defaults, the views taken from the card screen as
// it is designed.
void TFormVocadrill::BuildDefaults()
{
    // A value-initialised record is filled and then assigned whole at the end, so m_parts.record
    // never holds a mix of old and default values.
    DataRecord scratch{};
    for (int mode = 0; mode < ModeCount; ++mode) {
        // Each mode's view starts as the card screen's current design, with both textures on.
        m_parts.card->GetView(scratch.Views[mode]);
        scratch.Views[mode].TopTexture = true;
        scratch.Views[mode].BottomTexture = true;
    }
    applySettingDefaults(scratch);
    // With EnglishInterface false, ReadDataFile applies the Russian interface when no settings
    // file loads.
    scratch.EnglishInterface = false;
    scratch.Views[2].QColor = 0xFFFFFFFF;
    scratch.Views[2].AColor = 0xFFFFFFFF;
    m_parts.record = scratch;
}

void TFormVocadrill::ReadDataFile()
{
    // Only a loaded file changes the mode and the place. The display switches and the language
    // below apply either way, from the defaults when nothing loaded.
    if (readDataFile(m_parts.paths.DataFilePath, m_parts.record) == SettingsFileStatus::Loaded) {
        {
            // The blocker keeps setCurrentIndex from firing the combo's change signal;
            // cbLearningChange is then called directly, once.
            const QSignalBlocker blocker(m_parts.topBar->cbLearning());
            m_parts.topBar->cbLearning()->setCurrentIndex(m_parts.record.LearningMode);
        }
        m_modeAndSettings->cbLearningChange(m_parts.record.LearningMode);
        // storedGeometry checks against all screens together. When it yields nothing, the designed
        // place stays, and showEvent still corrects it.
        if (const auto place = storedGeometry(m_parts.record, screen()->virtualGeometry())) {
            setGeometry(*place);
            m_placeByDesign = false;
        }
    }
    m_parts.settings->showDisplaySwitches();
    applyLanguage(m_parts.record.EnglishInterface ? InterfaceLanguage::English
                                                  : InterfaceLanguage::Russian);
}

void TFormVocadrill::connectState()
{
    // WindowSave gets the history and the schedule only when they are writable, and null pointers
    // in their place otherwise.
    m_save = std::make_unique<WindowSave>(
        WindowSave::Parts{*this, *m_parts.store, m_parts.record, *m_parts.topBar->cbLearning(),
                          *m_parts.card, *m_parts.longWork, *m_parts.saveScheduler,
                          m_parts.historyWritable ? &m_parts.history : nullptr,
                          m_parts.scheduleWritable ? &m_parts.schedule : nullptr,
                          *m_parts.gestures->btIndicatorColor, *m_parts.help},
        this);
    // DictionaryCommands is made after WindowSave, whose save it waits on, and it passes on the
    // same busy refusal that the actions use.
    m_dictionaryCommands = std::make_unique<DictionaryCommands>(DictionaryCommands::Parts{
        *this, *m_parts.actions, *m_parts.store, *m_parts.engine, m_parts, m_parts.paths,
        *m_parts.tabs, *m_parts.tbPlay, *m_parts.dictionaries, *m_parts.status, *m_parts.viewer,
        *m_parts.openTxtDialog, *m_parts.exportDialog, *m_parts.longWork, *m_save,
        [this] { return m_parts.refusedWhileBusy(); }});
    // The status line follows the dictionary, the learnt lines and the time.
    m_statusFeed = std::make_unique<StatusLineFeed>(
        StatusLineFeed::Parts{*m_parts.store, *m_parts.status, m_parts, m_parts.paths,
                              [this] { return m_save->savingOnClose(); }},
        this);

    // The automatic mode moves learnt cards, so it stops while long work changes the dictionary,
    // and neither starts nor ticks on until the work has ended.
    connect(m_parts.longWork, &LongWork::started, this,
            [this] { m_parts.topBar->cbAuto()->setChecked(false); });
    // The engine refuses changes while the window is busy, as the review session does.
    m_parts.engine->setChangeGate([this] { return !m_parts.refusedWhileBusy(); });

    // The card screen shows what the engine displays.
    connect(&m_parts.engine->display(), &CardDisplay::changed, this, &TFormVocadrill::showCard);
    // showCard runs once now for the engine's current view, because changed fires only on later
    // changes.
    showCard();
    m_firstCardGuide = std::make_unique<FirstCardGuide>(*m_parts.engine, *m_parts.store,
                                                        *m_parts.actions, *m_parts.card, this);
    // BackAndClose gets the panels that the back step closes and the path of the manual in the
    // data folder.
    m_backAndClose = std::make_unique<BackAndClose>(
        BackAndClose::Parts{*this,
                            *m_save,
                            *m_parts.actions,
                            *m_parts.tabs,
                            *m_parts.tbPlay,
                            *m_parts.topBar->cbAuto(),
                            *m_parts.review,
                            *m_parts.farewell,
                            {m_parts.help, m_parts.word, m_parts.actionsPanel, m_parts.viewEditor,
                             m_parts.viewer, m_parts.progress},
                            m_parts.paths.DataDir + QStringLiteral("/Manual.html")});
    m_progressCommands = std::make_unique<ProgressCommands>(
        ProgressCommands::Parts{*m_parts.actions, m_parts.history, *m_parts.tally, *m_parts.store,
                                *m_parts.language, *m_parts.progress, m_parts.schedule,
                                *m_parts.review});
    m_reviewCommands = std::make_unique<ReviewCommands>(
        ReviewCommands::Parts{*m_parts.actions, *m_parts.review, *m_parts.engine, *m_parts.store,
                              m_parts, *m_parts.tabs, *m_parts.tbPlay, *m_parts.topBar->cbAuto(),
                              *m_parts.status},
        this);
    // A change to the review schedule tells the save scheduler that something changed.
    connect(m_parts.review.get(), &ReviewSession::scheduleChanged, m_parts.saveScheduler,
            &SaveScheduler::changed);
    m_cardEditing = std::make_unique<CardEditing>(
        CardEditing::Parts{*m_parts.actions, *m_parts.engine, *m_parts.store, m_parts, *this,
                           *m_parts.topBar->cbAuto(), *m_parts.dictionaries, m_parts.tmGesture,
                           m_parts.tmWaitAfterZoom, *m_parts.actionsPanel, *m_parts.word});
    m_undo = std::make_unique<UndoRemovals>(
        UndoRemovals::Parts{*m_parts.actions, *m_parts.engine, m_parts, *this, *m_parts.tabs,
                            *m_parts.dictionaries, [this] { return m_layers->panelOpen(); }},
        this);

    // Automatic mode: cbAuto holds the state; the lamps show it.
    TopBar* bar = m_parts.topBar;
    // cbAuto holds the state: its toggle sets the engine and relights the lamps. When the engine
    // changes automatic mode itself, the blocker sets the box without toggled firing, so
    // setAutomatic is not called back.
    connect(bar->cbAuto(), &QCheckBox::toggled, this, [this](bool on) {
        m_parts.engine->setAutomatic(on);
        m_layers->MyRadio();
    });
    connect(m_parts.engine.get(), &LearningEngine::automaticChanged, this, [this](bool on) {
        const QSignalBlocker blocker(m_parts.topBar->cbAuto());
        m_parts.topBar->cbAuto()->setChecked(on);
        m_layers->MyRadio();
    });
    // The Automatic operation toggles the box only while it is enabled; a disabled box leaves the
    // mode as it is.
    m_parts.actions->handle(Operation::Automatic, [this] {
        if (m_parts.topBar->cbAuto()->isEnabled())
            m_parts.topBar->cbAuto()->toggle();
    });
    // The strip and the lamp go through execute, the same path as the Automatic action.
    const auto toggleAuto = [this] { execute(Operation::Automatic); };
    connect(bar, &TopBar::autoStripPressed, this, toggleAuto);
    connect(m_parts.gestures->lamp, &AutoLamp::pressed, this, toggleAuto);
    connect(bar->btActions(), &QPushButton::clicked, this, [this] { execute(Operation::Actions); });
    connect(bar->btHelp(), &QPushButton::clicked, this, [this] { btHelpClick(); });

    // The learning mode and the settings screen.
    m_modeAndSettings->connectControls();

    // The card screen's invisible buttons.
    connect(m_parts.status->TextLearnt, &ClickableText::clicked, this,
            [this] { runGuarded(this, [this] { m_parts.engine->btLearntNumberClick(); }); });
    m_parts.gestures->followIndicator(m_parts.card->TextIndicator());
    m_parts.gestures->uncover(m_parts.card->textScrollBars());
    connect(m_parts.gestures->btIndicatorColor, &QPushButton::clicked, this,
            [this] { m_parts.engine->btIndicatorColorClick(); });

    // Tabs, dictionaries and panels.
    connect(m_parts.tabs, &QTabWidget::currentChanged, m_layers.get(),
            &WindowLayers::TabControl1Paint);
    // After a choice of mode the keys go back to the open tab, so that an arrow key never
    // switches the mode unseen.
    connect(m_parts.topBar->cbLearning(), &QComboBox::activated, m_layers.get(),
            &WindowLayers::focusOpenTab);
    connect(
        m_parts.dictionaries, &DictionariesTab::itemClicked, this,
        [this](const QString& fileName) { m_dictionaryCommands->TextListBoxItemClick(fileName); });
    // Opened after the list has finished moving its highlight.
    connect(
        m_parts.dictionaries, &DictionariesTab::itemChosen, this,
        [this](const QString& fileName) { m_dictionaryCommands->openFromList(fileName); },
        Qt::QueuedConnection);
    connect(m_parts.dictionaries, &DictionariesTab::itemDoubleClicked, this,
            [this] { m_parts.tabs->setCurrentWidget(m_parts.tbPlay); });
    connect(m_parts.dictionaries, &DictionariesTab::selectionChanged, this,
            [this] { m_dictionaryCommands->updateEnabled(); });
    connect(m_parts.viewer->okButton(), &QPushButton::clicked, this,
            [this] { execute(Operation::CloseViewer); });
    // After a language is chosen on the help screen, the help is shown again in that language.
    connect(m_parts.help, &HelpScreen::languageChosen, this, [this](const QString& name) {
        applyLanguage(name);
        btHelpClick();
    });
    connect(m_parts.help, &HelpScreen::siteClicked, this, [this] { m_backAndClose->openManual(); });
    connect(m_parts.actionsPanel, &ActionsPanel::hint, this,
            [this](const QString& text) { m_parts.MyMessage(text); });
    connect(m_parts.farewell, &FarewellPanel::closeRequested, this,
            [this] { m_backAndClose->closeProgram(); });
    // Back only hides the farewell panel; closing and the manual go through BackAndClose.
    connect(m_parts.farewell, &FarewellPanel::backRequested, m_parts.farewell, &QWidget::hide);
    connect(m_parts.farewell, &FarewellPanel::linkRequested, this,
            [this] { m_backAndClose->openManualAndClose(); });

    // The back step, whichever control has the focus.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Back)}) {
        // The window context lets each shortcut fire from any widget of this window.
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { m_backAndClose->GoBack(); });
    }

    // Saving: every five minutes, and whenever the session or the program ends.
    m_save->connectTriggers();
    // tmGesture runs once for 100 ms and tmWaitAfterZoom once for 2000 ms. CardScreenInput gets
    // both, and the view editor's zoom starts them too.
    m_parts.tmGesture.setInterval(100);
    m_parts.tmGesture.setSingleShot(true);
    m_parts.tmWaitAfterZoom.setInterval(2000);
    m_parts.tmWaitAfterZoom.setSingleShot(true);
    // currentView reads the mode at each call, so after a change of mode the input works on the
    // new mode's view.
    const auto currentView = [this]() -> TView& { return m_parts.record.Views[LearningMode()]; };
    // CardScreenInput has this window as its Qt parent, which owns and deletes it.
    auto* input =
        new CardScreenInput({*m_parts.gestures, *this, *m_parts.actions, *m_parts.topBar->cbAuto(),
                             m_parts.tmGesture, m_parts.tmWaitAfterZoom, *m_parts.card, currentView,
                             [this] { return m_layers->panelOpen(); }},
                            this);
    m_parts.gestures->speakFor(m_parts.card,
                               [input](Operation id) { input->runLearningCommand(id); });
    // A zoom of the card texts tells the save scheduler that something changed.
    connect(input, &CardScreenInput::textsZoomed, m_parts.saveScheduler,
            [this] { m_parts.saveScheduler->changed(); });
    // A zoom on the view editor's previews holds back taps and gesture actions, as one on the
    // card screen does.
    connect(m_parts.viewEditor, &ViewEditor::zoomed, this, [this] {
        m_parts.tmWaitAfterZoom.start();
        m_parts.tmGesture.start();
    });

    // The last steps run once every connection is made: the tab names, the enabled dictionary
    // operations, the tab paint, the overlay layout and the smallest window size.
    retranslateTabs();
    m_dictionaryCommands->updateEnabled();
    m_layers->TabControl1Paint();
    m_layers->layoutOverlays();
    m_layers->keepSmallestSize();
}

void TFormVocadrill::retranslateTabs()
{
    // The indices follow the order in which buildScreens added the tabs.
    m_parts.tabs->setTabText(0, tr("Play"));
    m_parts.tabs->setTabText(1, tr("Settings"));
    m_parts.tabs->setTabText(2, tr("Dictionaries"));
    // The viewer's OK button takes the CloseViewer action's text, so the two read alike in either
    // language.
    m_parts.viewer->okButton()->setText(action(Operation::CloseViewer)->text());
}

// Once shown, the window's frame is known: the designed place is made to hold it too.
void TFormVocadrill::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show of a designed place is corrected; a stored place, or any later show, is
    // left alone.
    if (!m_placeByDesign)
        return;
    m_placeByDesign = false;
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    // For a 960 × 540 area and a frame 8 pixels wide with a 31-pixel title bar, the area shrinks
    // to 944 × 501 before firstPlace. The frame then fits, as well as the client area.
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    setGeometry(firstPlace(screen()->availableGeometry() - margins));
}

void TFormVocadrill::changeEvent(QEvent* event)
{
    // A language change before the action list exists is passed on without retranslating.
    if (event->type() == QEvent::LanguageChange && m_parts.actions) {
        m_parts.actions->retranslate();
        retranslateTabs();
        // Texts change length with the language, so the smallest size is kept again.
        m_layers->keepSmallestSize();
    }
    QMainWindow::changeEvent(event);
}

void TFormVocadrill::applyLanguage(const QString& name)
{
    // The record follows the choice, so it carries the language along with the other settings.
    m_parts.language->select(name);
    m_parts.record.EnglishInterface = name == InterfaceLanguage::English;
}

void TFormVocadrill::showCard()
{
    const CardView& view = m_parts.engine->view();
    m_parts.card->showCard(view);
    // The blockers keep the two boxes from firing their handlers while they are set to match the
    // view.
    const QSignalBlocker rtl(m_parts.gestures->cbRightToLeft);
    const QSignalBlocker phonetic(m_parts.gestures->cbPhonetic);
    m_parts.gestures->cbRightToLeft->setVisible(view.rightToLeftVisible);
    m_parts.gestures->cbRightToLeft->setChecked(view.rightToLeftTicked);
    m_parts.gestures->cbPhonetic->setVisible(view.phoneticVisible);
    m_parts.gestures->cbPhonetic->setChecked(view.phoneticTicked);
}

void TFormVocadrill::btHelpClick()
{
    // Help stops automatic mode first, and shows the Russian help only when the interface is
    // Russian.
    m_parts.topBar->cbAuto()->setChecked(false);
    m_parts.help->showHelp(m_parts.language->name() == InterfaceLanguage::Russian);
}

// Closing saves, so nothing learnt since the last periodic save is lost. When the save fails
// the learner decides whether to close all the same.
void TFormVocadrill::closeEvent(QCloseEvent* event)
{
    if (m_backAndClose->mayClose())
        event->accept();
    else
        event->ignore();
}
