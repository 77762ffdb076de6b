#include "shell/WindowSave.h"

#include "appearance/SettingEdits.h"
#include "cards/DictionaryStore.h"
#include "cardscreen/CardScreen.h"
#include "save/BackgroundSave.h"
#include "save/SaveAll.h"
#include "save/SaveScheduler.h"
#include "settings/SettingsTable.h"
#include "shell/HelpScreen.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/LongWork.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>

WindowSave::WindowSave(const Parts& parts, QObject* parent) : QObject(parent), m_parts(parts) {}

WindowSave::~WindowSave()
{
    if (m_background) {
        m_parts.store.setWaitForRunningSave({});
        m_parts.store.setSaveRunning({});
    }
}

// The record takes what the controls hold that it does not follow at once: the settings whose
// controls are not the settings screen's (the mode, the card screen's ticks), the view and the
// window's place.
void WindowSave::WriteDataFile()
{
    DataRecord& record = m_parts.record;
    const int mode = m_parts.modes.currentIndex();
    for (const Setting& setting : settingsTable()) {
        if (isOnSettingsScreen(setting))
            continue;
        const QWidget* control = settingControl(m_parts.window, setting);
        const int shown = shownSettingValue(control, setting, settingValue(record, setting, mode));
        setSettingValue(record, setting, mode, shown);
    }
    m_parts.card.GetView(record.Views[mode]);
    record.GeometryMark = StoredGeometryMark;
    const QRect frame = m_parts.window.geometry();
    record.WindowTop = frame.top();
    record.WindowLeft = frame.left();
    record.WindowWidth = frame.width();
    record.WindowHeight = frame.height();
}

bool WindowSave::SaveAll0()
{
    // A timer may fire while the message box of a failed save is open; one save at a time.
    if (m_saving)
        return false;
    m_saving = true;
    if (m_background)
        m_background->takeOver();
    const bool saved = runGuarded(&m_parts.window, [this] {
        WriteDataFile();
        SaveAll(m_parts.store, m_parts.record, m_parts.history, m_parts.schedule);
    });
    if (saved)
        m_parts.scheduler.saved();
    else
        m_parts.scheduler.failed();
    ++m_outcomes;
    m_saving = false;
    return saved;
}

bool WindowSave::saveAtEnd()
{
    m_ending = true;
    m_savingOnClose = true;
    letWorkEnd();
    const bool saved = SaveAll0();
    m_savingOnClose = false;
    m_ending = false;
    return saved;
}

// Work on the dictionary is applied, so that the save writes its result; a save on the worker
// ends, so that no file has two writers.
void WindowSave::letWorkEnd()
{
    LongWork& work = m_parts.longWork;
    while (work.busy() || m_background->isRunning()) {
        if (!work.busy())
            afterRunningSave([] {});
        work.finish();
    }
}

void WindowSave::afterRunningSave(const std::function<void()>& next) const
{
    if (!m_background || !m_background->isRunning()) {
        next();
        return;
    }
    BackgroundSave* background = m_background;
    m_parts.longWork.waitFor(background->running(), [background, next] {
        background->waitForRunning();
        next();
    });
}

void WindowSave::saveInBackground()
{
    // Not while the box of a failed save is open.
    if (m_saving)
        return;
    // Long work replaces the dictionary's lines and may open another one: the save comes after.
    if (m_parts.longWork.busy()) {
        m_parts.scheduler.changed();
        return;
    }
    m_background->request();
}

void WindowSave::connectBackgroundSave()
{
    auto* background = new BackgroundSave(
        m_parts.store,
        [this] {
            WriteDataFile();
            m_changesInSave = m_parts.scheduler.changeCount();
            return takeSnapshot(m_parts.store, m_parts.record, m_parts.history,
                                m_parts.schedule);
        },
        this);
    m_background = background;
    m_parts.store.setWaitForRunningSave([background] { background->waitForRunning(); });
    m_parts.store.setSaveRunning([background] { return background->isRunning(); });
    connect(background, &BackgroundSave::saved, this, [this] {
        m_parts.scheduler.savedUpTo(m_changesInSave);
        ++m_outcomes;
    });
    // The box waits for the event loop: the outcome may be handed out inside another command
    // that waited for the save.
    connect(background, &BackgroundSave::failed, this, [this](const QString& message) {
        m_parts.scheduler.failed();
        const quint64 outcomes = ++m_outcomes;
        QMetaObject::invokeMethod(
            this, [this, message, outcomes] { backgroundSaveFailed(message, outcomes); },
            Qt::QueuedConnection);
    });
}

void WindowSave::backgroundSaveFailed(const QString& message, quint64 outcomesBefore)
{
    // A save that ended since, or the save at the end, has written or told what this one
    // could not; one box at a time, as for the save at once.
    if (m_outcomes != outcomesBefore || m_ending || m_saving)
        return;
    m_saving = true;
    showError(&m_parts.window, message);
    m_saving = false;
}

void WindowSave::connectTriggers()
{
    connectBackgroundSave();
    tmSave.setInterval(300000);
    connect(&tmSave, &QTimer::timeout, this, &WindowSave::saveInBackground);
    tmSave.start();
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { saveAtEnd(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_savedForQuit)
            saveAtEnd();
    });
    SaveScheduler* scheduler = &m_parts.scheduler;
    connect(scheduler, &SaveScheduler::saveDue, this, &WindowSave::saveInBackground);

    // Every change of what the save writes asks for a save soon after it.
    const auto changed = [scheduler] { scheduler->changed(); };
    const DictionaryStore* store = &m_parts.store;
    connect(store, &DictionaryStore::countersChanged, scheduler, changed);
    connect(store, &DictionaryStore::learntNumberChanged, scheduler, changed);
    for (const Setting& setting : settingsTable())
        onSettingEdited(settingControl(m_parts.window, setting), scheduler, changed);
    connect(&m_parts.indicatorColour, &QPushButton::clicked, scheduler, changed);
    connect(&m_parts.help, &HelpScreen::languageChosen, scheduler, changed);
}
