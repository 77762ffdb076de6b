#pragma once

#include "cards/LearningHistory.h"
#include "cards/StoreFiles.h"
#include "cards/WorkerHold.h"
#include "review/Schedule.h"
#include "settings/SettingsRecord.h"

#include <QString>

#include <optional>

class DictionaryStore;

// Everything one save writes, taken as values on the thread that owns the store, so that the
// writing can run on another thread.
struct SaveSnapshot
{
    QString dataFilePath;
    DataRecord record;
    StoreFiles files;
    // The learning history, when the save writes one, and the day it is written on.
    QString historyPath;
    std::optional<LearningHistory> history;
    QDate historyDay;
    // The schedule of the review, when the save writes one.
    QString schedulePath;
    std::optional<ScheduledCards> schedule;
};

// Takes what the save writes now.
SaveSnapshot takeSnapshot(DictionaryStore& store, const DataRecord& record,
                          const LearningHistory* history = nullptr,
                          const Schedule* schedule = nullptr);
// Writes a snapshot: the settings record, then the store's files, then the history, then the
// schedule (only once it holds a card or its file is there, so that a learner who never learns a
// card has no such file). Touches no
// object but the snapshot, so it may run on any thread. Throws FileError at the first step that
// fails; the steps before it stay written. A hold is passed once the settings record is written.
void writeSnapshot(SaveSnapshot& snapshot, const WorkerHold& hold = {});

// The save of everything the program owns: the settings record, then the store's files (the
// learnt list and the open dictionary when its lines changed, ordered so that no card is ever
// in neither file, the pointer to it and the progress; see StoreFiles.h) and, when given, the
// learning history and the schedule of the review, in this order. Throws FileError at the first
// step that fails; the steps before it stay written.
void SaveAll(DictionaryStore& store, const DataRecord& record,
             const LearningHistory* history = nullptr, const Schedule* schedule = nullptr);
