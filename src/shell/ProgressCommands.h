#pragma once

#include "cards/LearningHistory.h"

class ActionList;
class DictionaryStore;
class InterfaceLanguage;
class LearningTally;
class ProgressView;
class ReviewSession;
class Schedule;
class QWidget;
struct DataPaths;

// Reads the learning history at start, and opens the progress view over the window, filled
// from it.
class ProgressCommands
{
public:
    struct Parts
    {
        ActionList& actions;
        const LearningHistory& history;
        const LearningTally& tally; // the day it counts
        const DictionaryStore& store;
        const InterfaceLanguage& language;
        ProgressView& view;
        const Schedule& schedule; // its forecast and retention
        const ReviewSession& review; // the review day
    };

    // The history as read, and whether the save may write it: not when it could not be read
    // whole nor kept aside.
    struct History
    {
        LearningHistory history;
        bool writable = true;
    };

    // Reads the history file. When it cannot be read whole, the learner is told, in a box over
    // the window once it shows, where the file as it was is kept.
    static History readHistory(const DataPaths& paths, QWidget& window);

    // Binds the operation of the progress view.
    explicit ProgressCommands(const Parts& parts);

private:
    void Progress0Execute();

    Parts m_parts;
};
