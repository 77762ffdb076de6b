#pragma once

#include "cards/DataPaths.h"
#include "cards/DictionaryStore.h"
#include "cards/LearningHistory.h"
#include "cards/PhoneticTable.h"
#include "engine/LearningEngine.h"
#include "engine/LearningTally.h"
#include "engine/ReviewSession.h"
#include "review/Schedule.h"
#include "settings/SettingsRecord.h"
#include "shell/WindowMessages.h"
#include "widgets/Operations.h"

#include <QTimer>

#include <memory>

class ActionList;
class ActionsPanel;
class CardEditor;
class CardScreen;
class DictionariesTab;
class FarewellPanel;
class GestureLayer;
class HelpScreen;
class InterfaceLanguage;
class ListViewer;
class LongWork;
class MessageLabels;
class MessagePanel;
class ProgressView;
class QTabWidget;
class SaveScheduler;
class SettingsScreen;
class StatusLine;
class TFormOpenPictureDialog;
class TFormOpenTxtDialog;
class DictionaryExport;
class TopBar;
class ViewEditor;

// The state of the run and the parts of the main window: the window's own storage, built and
// wired by it. The classes that carry out its commands are each given only the parts they use.
struct WindowParts : WindowMessages
{
    // Executes an operation: a disabled action does nothing, a toggle flips first.
    bool execute(Operation id) const;
    int LearningMode() const;
    bool isFullScreen0() const;
    // The current text of a hidden message label ("msMixed" ...).
    QString messageText(const QString& labelName) const override;
    // Shows a message over the card screen, and over everything else, for two seconds.
    void MyMessage(const QString& TheMessage) const override;
    // Lists the dictionaries of the folder again, highlighting the open one.
    void listDictionaries() const;
    // While long work on the dictionary runs, a change of the dictionary waits for it: the
    // learner is told so, and true is returned.
    bool refusedWhileBusy() const;

    DataRecord record;
    DataPaths paths;
    PhoneticTable phonetic;
    std::unique_ptr<DictionaryStore> store;
    // Declared after what it reads, so that it goes first.
    std::unique_ptr<LearningEngine> engine;
    // The learning history, counted by the tally and written by the save, unless its file
    // could not be read whole nor kept aside.
    LearningHistory history;
    bool historyWritable = true;
    std::unique_ptr<LearningTally> tally;
    // The schedule of the review, written by the save unless its file could not be read.
    Schedule schedule;
    bool scheduleWritable = true;
    std::unique_ptr<ReviewSession> review;

    ActionList* actions = nullptr;
    InterfaceLanguage* language = nullptr;
    SaveScheduler* saveScheduler = nullptr;
    LongWork* longWork = nullptr;

    QWidget* main = nullptr;
    TopBar* topBar = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* tbPlay = nullptr;
    SettingsScreen* settings = nullptr;
    DictionariesTab* dictionaries = nullptr;
    StatusLine* status = nullptr;
    CardScreen* card = nullptr;
    QWidget* fullScreen = nullptr;
    GestureLayer* gestures = nullptr;
    MessagePanel* messagePanel = nullptr;
    ListViewer* viewer = nullptr;
    ProgressView* progress = nullptr;
    ActionsPanel* actionsPanel = nullptr;
    CardEditor* word = nullptr;
    HelpScreen* help = nullptr;
    FarewellPanel* farewell = nullptr;
    MessageLabels* messageLabels = nullptr;
    ViewEditor* viewEditor = nullptr;
    TFormOpenTxtDialog* openTxtDialog = nullptr;
    DictionaryExport* exportDialog = nullptr;
    TFormOpenPictureDialog* openPictureDialog = nullptr;

    // Taps and gesture actions wait for these after a gesture and after a zoom.
    QTimer tmGesture;
    QTimer tmWaitAfterZoom;
};
