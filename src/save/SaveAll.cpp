/*
 * Takes what a save writes as values, writes it in a fixed order, and tells the store whether its
 * files were written. SaveAll does both steps at once on the calling thread, after waiting for the
 * store's running save.
 */
#include "save/SaveAll.h"

#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "review/ScheduleFile.h"
#include "settings/SettingsFile.h"

#include <QFileInfo>

SaveSnapshot takeSnapshot(DictionaryStore& store, const DataRecord& record,
                          const LearningHistory* history, const Schedule* schedule)
{
    // The history and schedule parts stay empty unless they are given, so writeSnapshot skips
    // them.
    SaveSnapshot snapshot{store.paths().DataFilePath, record, store.ownFiles(), {}, {}, {}, {}, {}};
    if (history) {
        snapshot.historyPath = store.paths().HistoryPath;
        snapshot.history = *history;
        snapshot.historyDay = QDate::currentDate();
    }
    // A schedule that has not been read is left out, so its file is not replaced by one with no
    // cards.
    if (schedule && schedule->isRead()) {
        snapshot.schedulePath = store.paths().ReviewSchedulePath;
        snapshot.schedule = schedule->cards();
    }
    return snapshot;
}

void writeSnapshot(SaveSnapshot& snapshot, const WorkerHold& hold)
{
    writeDataFile(snapshot.dataFilePath, snapshot.record);
    holdAt(hold, WorkerPoint::InsideWrite);
    writeStoreFiles(snapshot.files);
    if (snapshot.history)
        writeHistoryFile(snapshot.historyPath, *snapshot.history, snapshot.historyDay);
    if (snapshot.schedule &&
        (!snapshot.schedule->isEmpty() || QFileInfo::exists(snapshot.schedulePath)))
        ScheduleFile::write(snapshot.schedulePath, *snapshot.schedule);
}

void SaveAll(DictionaryStore& store, const DataRecord& record, const LearningHistory* history,
             const Schedule* schedule)
{
    store.waitForRunningSave();
    SaveSnapshot snapshot = takeSnapshot(store, record, history, schedule);
    try {
        // On a FileError the store hears that its files failed before the error goes on to the
        // caller. The store hears of success only once every step is written.
        writeSnapshot(snapshot);
    } catch (const FileError&) {
        store.ownFilesWritten(snapshot.files, false);
        throw;
    }
    store.ownFilesWritten(snapshot.files, true);
}
