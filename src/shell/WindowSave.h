#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class BackgroundSave;
class CardScreen;
class DictionaryStore;
class HelpScreen;
class LearningHistory;
class LongWork;
class Schedule;
class QComboBox;
class QPushButton;
class SaveScheduler;
struct DataRecord;

// When and how the window saves: the record taken from the controls, then the save of
// everything, soon after each change of what it writes and every five minutes on a worker
// thread, and when the session or the program ends at once. Errors are shown in a message box.
class WindowSave : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        // Its place is saved, the settings' controls are found in it, and its message boxes
        // stand over it.
        QWidget& window;
        DictionaryStore& store;
        DataRecord& record;
        const QComboBox& modes; // the learning mode list
        const CardScreen& card; // its view, with the texts as zoomed
        LongWork& longWork;
        SaveScheduler& scheduler;
        // The learning history, or null when its file could not be read whole nor kept aside.
        const LearningHistory* history;
        // The schedule of the review, or null when its file could not be read.
        const Schedule* schedule;
        // Controls whose use changes what the save writes, besides the settings' own.
        const QPushButton& indicatorColour;
        const HelpScreen& help; // chooses the interface language
    };

    WindowSave(const Parts& parts, QObject* parent);
    ~WindowSave() override;

    // Saves at once, after the save on the worker has ended. False when the save failed or
    // another save is still running.
    bool SaveAll0();
    // The save when the program or the session ends: long work and the save on the worker end
    // first, under the busy cursor and the progress bar, and the result of the work is saved
    // with everything else, by this one writer.
    bool saveAtEnd();
    // Starts a save on the worker thread, or one more after the running one.
    void saveInBackground();
    // Connects the changes, the timer and the end of the session to the save.
    void connectTriggers();
    // The save on close has run; quitting then needs no other.
    void closedAfterSave() { m_savedForQuit = true; }
    // The save as the window closes or the program quits is running: what it would tell goes
    // to the next start.
    bool savingOnClose() const { return m_savingOnClose; }
    // Runs the scheduled saves on a worker thread, once the triggers are connected.
    BackgroundSave* backgroundSave() const { return m_background; }
    // Runs next once the save running on the worker has handed out its outcome: at once when
    // none runs, else after a wait that keeps the window answering, as long work does.
    void afterRunningSave(const std::function<void()>& next) const;

private:
    void WriteDataFile();
    void connectBackgroundSave();
    // The failure of a save on the worker, told when no save has ended since it.
    void backgroundSaveFailed(const QString& message, quint64 outcomesBefore);
    void letWorkEnd();

    Parts m_parts;
    BackgroundSave* m_background = nullptr;
    QTimer tmSave;
    bool m_saving = false;
    // The count of the scheduler's changes that the save on the worker holds.
    quint64 m_changesInSave = 0;
    bool m_savedForQuit = false;
    // Counts the saves that have ended, well or not: a failure is told only while no later save
    // has taken over from it.
    quint64 m_outcomes = 0;
    // The save at the end runs: it tells its own outcome.
    bool m_ending = false;
    bool m_savingOnClose = false;
};
