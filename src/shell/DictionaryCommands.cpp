/*
 * Binds eleven dictionary operations in the action list to handlers. The work is chained through
 * callbacks. afterLongDictionaryWritten waits for the running save, writes a long open dictionary
 * on the long-work runner, and then calls the next step. readDictionary reads a file either at
 * once or on a worker. replaceLines swaps in new lines and hands the old ones to the runner for
 * release. Whether a step runs inline or on the worker depends on the line count compared with
 * LongWork::longLines. Results reach the learner through the dictionaries list's highlight, the
 * message panel and message boxes.
 */
#include "shell/DictionaryCommands.h"

#include "cards/DataPaths.h"
#include "cards/DictionaryOperations.h"
#include "cards/FileError.h"
#include "cards/FileNames.h"
#include "cards/ProgressStore.h"
#include "cards/RandomSource.h"
#include "cards/SortAndMix.h"
#include "cards/StoreFiles.h"
#include "dictionaries/DictionariesTab.h"
#include "dictionaries/DictionaryExport.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "dictionaries/ListViewer.h"
#include "engine/LearningEngine.h"
#include "shell/StatusLine.h"
#include "shell/WindowMessages.h"
#include "shell/WindowSave.h"
#include "widgets/ActionList.h"
#include "widgets/ClickableText.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/LongWork.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

#include <exception>
#include <limits>
#include <memory>

DictionaryCommands::DictionaryCommands(const Parts& parts) : m_parts(parts)
{
    ActionList& actions = m_parts.actions;
    actions.handle(Operation::Mix, [this] { Mix00Execute(); });
    actions.handle(Operation::Sort, [this] { Sort00Execute(); });
    actions.handle(Operation::DeleteDictionary, [this] { Delete00Execute(); });
    actions.handle(Operation::ImportFile, [this] { FromFile0Execute(); });
    actions.handle(Operation::ExportDictionary, [this] { exportDictionary(); });
    actions.handle(Operation::ViewDictionary, [this] { Look00Execute(); });
    actions.handle(Operation::ViewLearnt, [this] { Learnt00Execute(); });
    actions.handle(Operation::LearntToday, [this] { LearntToday0Execute(); });
    actions.handle(Operation::CopyDictionary, [this] { Copy00Execute(); });
    actions.handle(Operation::Swap, [this] { Swap0Execute(); });
    actions.handle(Operation::UndoDeleteDictionary, [this] { UndoDelete00Execute(); });
}

void DictionaryCommands::TextListBoxItemClick(const QString& fileName)
{
    // The dictionary opens on every click. When m_listDoubleClick.click() returns true, the card
    // screen is shown as well.
    openFromList(fileName);
    if (m_listDoubleClick.click())
        m_parts.tabs.setCurrentWidget(&m_parts.playTab);
}

void DictionaryCommands::openFromList(const QString& fileName)
{
    // The click is refused, and the list goes back to highlighting the dictionary that is still
    // open.
    if (m_parts.refusedWhileBusy()) {
        m_parts.dictionaries.setOpen(m_parts.store.openFileName());
        return;
    }
    // The engine is cleared before the load starts, whether or not the load then succeeds.
    m_parts.engine.ClearAll();
    openDictionaryResult(fileName, true);
}

// Whether or not the dictionary opened, the list then highlights the one that is open.
void DictionaryCommands::openDictionaryResult(const QString& fileName, bool warn)
{
    afterLongDictionaryWritten(
        [this, fileName, warn] {
            DictionaryStore& store = m_parts.store;
            QString path;
            // If beginLoad does not complete, path stays empty. The load then ends with an empty
            // result, which only resets the highlight.
            runGuarded(&m_parts.window, [&] { path = store.beginLoad(fileName); });
            if (path.isEmpty()) {
                opened({});
                return;
            }
            readDictionary(path, [this, warn](DictionaryStore::ReadLines read) {
                opened(m_parts.store.endLoad(std::move(read), warn));
            });
        },
        [this] { opened({}); });
}

void DictionaryCommands::afterLongDictionaryWritten(const std::function<void()>& next,
                                                    const std::function<void()>& failed)
{
    // The long write starts only once the running save has ended.
    m_parts.save.afterRunningSave([this, next, failed] { writeLongDictionary(next, failed); });
}

void DictionaryCommands::writeLongDictionary(const std::function<void()>& next,
                                             const std::function<void()>& failed)
{
    // The store's files are taken on this thread. The shared pointer lets the worker and the
    // finishing callback use that one copy.
    auto files = std::make_shared<StoreFiles>(m_parts.store.ownFiles());
    // When no write is needed, or the dictionary is below longLines, next runs at once without
    // writing here.
    if (!files->writeDictionary || files->dictLines.size() < LongWork::longLines) {
        next();
        return;
    }
    m_parts.longWork.run<QString>(
        [files] {
            // The result type is QString: an empty string means the write succeeded, and anything
            // else is the error's message.
            try {
                writeStoreDictionary(*files);
            } catch (const FileError& error) {
                return error.message();
            }
            return QString();
        },
        [this, files, next, failed](const QString& error) {
            // The store learns whether the write succeeded before next or failed runs.
            m_parts.store.ownFilesWritten(*files, error.isEmpty());
            if (error.isEmpty()) {
                next();
                return;
            }
            showError(&m_parts.window, error);
            // failed is optional. listDictionaries passes none, so a failed write there ends after
            // the error is shown.
            if (failed)
                failed();
        });
}

// A long file is read on a worker thread. An empty path reads nothing.
void DictionaryCommands::readDictionary(const QString& path,
                                        const std::function<void(DictionaryStore::ReadLines)>& use)
{
    // An empty path, or a file that is not long, is read on this thread, and use runs before the
    // function returns.
    if (path.isEmpty() || !LongWork::isLongFile(path)) {
        use(path.isEmpty() ? DictionaryStore::ReadLines()
                           : DictionaryStore::readDictionary(path, programLegacyEncoding()));
        return;
    }
    m_parts.longWork.run<DictionaryStore::ReadLines>(
        [path, encoding = programLegacyEncoding()] {
            return DictionaryStore::readDictionary(path, encoding);
        },
        [this, use](DictionaryStore::ReadLines read) {
            // The read lines take the place of the open dictionary's lines through replaceLines,
            // which takes charge of the old ones.
            replaceLines([&] { use(std::move(read)); });
        },
        // Whatever went wrong, the dictionary that was open stays open.
        [this] {
            // The load begun by beginLoad or beginList is cancelled, and the highlight returns to
            // the open dictionary.
            m_parts.store.cancelLoad();
            m_parts.dictionaries.setOpen(m_parts.store.openFileName());
        });
}

void DictionaryCommands::replaceLines(const std::function<void()>& replace)
{
    // The old lines are taken out before replace runs, and the runner is given them to release
    // afterwards.
    ChunkedLines replaced = m_parts.store.MyDictSL.chunked();
    replace();
    m_parts.longWork.release(std::move(replaced));
}

// The list of the dictionaries, with a long open dictionary read again on a worker thread; then
// comes next.
void DictionaryCommands::listDictionaries(const std::function<void()>& next)
{
    afterLongDictionaryWritten([this, next] {
        // listing.path may be empty; readDictionary then passes empty lines to endList.
        DictionaryStore::Listing listing = m_parts.store.beginList();
        const QString path = listing.path;
        readDictionary(path, [this, listing, next](DictionaryStore::ReadLines read) {
            // next runs only after the list has been shown.
            showDictionaries(m_parts.store.endList(listing, std::move(read)));
            next();
        });
    });
}

void DictionaryCommands::showDictionaries(const DictionaryStore::DictList& list)
{
    m_parts.dictionaries.setItems(list.items, m_parts.store.openFileName());
}

void DictionaryCommands::opened(const DictionaryStore::LoadResult& result)
{
    // The highlight follows the store's open file, not the requested one, so after a failed load
    // the previous dictionary stays highlighted.
    m_parts.dictionaries.setOpen(m_parts.store.openFileName());
    if (!result.readError.isEmpty())
        showError(&m_parts.window, result.readError);
    tellNoProperLines(result.noProperLines);
}

void DictionaryCommands::tellNoProperLines(bool noProperLines)
{
    if (noProperLines)
        MessageBoxes::showMessage(
            &m_parts.window, m_parts.messages.messageText("msThereAreNoProperLinesInThisFile"));
}

void DictionaryCommands::updateEnabled()
{
    // The condition that enables the dictionary commands follows whether a dictionary is
    // highlighted.
    m_parts.actions.setCondition(EnabledWhen::DictionarySelected,
                                 !m_parts.dictionaries.selectedFileName().isEmpty());
}

void DictionaryCommands::tellDone(const QString& done)
{
    // The done text is followed by the dictionary's count from the status line, with a carriage
    // return between them.
    m_parts.messages.MyMessage(done + u'\r' + m_parts.status.TextMyDictSL->text());
}

// A long dictionary is changed on a worker thread, from a copy of its lines that the result
// then replaces; the learner cannot change the dictionary meanwhile.
void DictionaryCommands::changeAllLines(const std::function<void(QStringList&)>& change,
                                        const QString& done)
{
    StringList& dictionary = m_parts.store.MyDictSL;
    // Below longLines, the lines are changed in place on this thread.
    if (dictionary.count() < LongWork::longLines) {
        dictionary.edit(change);
        tellDone(done);
        return;
    }
    m_parts.longWork.run<ChunkedLines>(
        [lines = dictionary.chunked(), change] {
            QStringList changed = lines.toList();
            change(changed);
            return ChunkedLines(std::move(changed));
        },
        [this, done](ChunkedLines changed) {
            // The changed lines replace the open dictionary's lines, and the old ones go to the
            // runner for release.
            replaceLines([&] { m_parts.store.MyDictSL.setLines(std::move(changed)); });
            tellDone(done);
        });
}

void DictionaryCommands::Mix00Execute()
{
    const QString done = m_parts.messages.messageText("msMixed");
    // A short dictionary is mixed on this thread with the program's own random source.
    if (m_parts.store.MyDictSL.count() < LongWork::longLines) {
        changeAllLines([](QStringList& lines) { MixLines(lines); }, done);
        return;
    }
    // The worker draws from a source of its own, seeded from the program's.
    const quint32 seed = quint32(programRandom().below(std::numeric_limits<int>::max()));
    changeAllLines(
        [seed](QStringList& lines) {
            SeededRandom random(seed);
            MixLines(lines, random);
        },
        done);
}

void DictionaryCommands::Sort00Execute()
{
    changeAllLines([](QStringList& lines) { SortLines(lines); },
                   m_parts.messages.messageText("msSorted"));
}

void DictionaryCommands::Swap0Execute()
{
    changeAllLines([](QStringList& lines) { SwapLines(lines); },
                   QCoreApplication::translate("DictionaryCommands", "Sides swapped"));
}

void DictionaryCommands::Copy00Execute()
{
    // With no dictionary highlighted, nothing is copied and no message appears.
    if (m_parts.dictionaries.selectedFileName().isEmpty())
        return;
    // The copy holds what the learner sees: the open dictionary is written first.
    afterLongDictionaryWritten([this] {
        m_parts.store.SaveDictionaryIfModified();
        const QString path = m_parts.store.MyDictPath;
        const QString dictDir = m_parts.paths.DictDir;
        // A short dictionary is copied on this thread; a long one is copied on the worker.
        if (m_parts.store.MyDictSL.count() < LongWork::longLines) {
            tellCopied(CopyDictionaryFile(path, dictDir));
            return;
        }
        m_parts.longWork.run<QString>([path, dictDir] { return CopyDictionaryFile(path, dictDir); },
                                      [this](const QString& copy) { tellCopied(copy); });
    });
}

void DictionaryCommands::tellCopied(const QString& copy)
{
    // The list is refreshed first, so the copy already appears in it when the message names it.
    listDictionaries([this, copy] {
        m_parts.messages.MyMessage(QCoreApplication::translate("DictionaryCommands", "Copied to %1")
                                       .arg(BareFileName(copy)));
    });
}

void DictionaryCommands::Delete00Execute()
{
    DictionaryStore& store = m_parts.store;
    // The question names the dictionary it deletes, on a line of its own.
    if (!MessageBoxes::askYesNo(&m_parts.window, m_parts.messages.messageText("msAreYouSure") +
                                                     u'\n' + store.counters().dictName))
        return;
    // The deletion waits until the running save has ended.
    m_parts.save.afterRunningSave([this] { deleteOpenDictionary(); });
}

void DictionaryCommands::deleteOpenDictionary()
{
    DictionaryStore& store = m_parts.store;
    // The changes not yet saved go along, so that the dictionary comes back as it was left.
    store.SaveDictionaryIfModified();
    const QString name = store.counters().dictName;
    // The trash keeps the file together with its learnt number, so that UndoDelete00Execute can
    // restore both.
    const DictionaryTrash::Kept kept =
        m_trash.remove(store.MyDictPath, store.backups().folder(), store.LearntNumber);
    // The file is gone: the window forgets it even when its progress entry cannot be removed,
    // so that no later save writes the deleted dictionary again.
    std::exception_ptr progressError;
    // A failure to remove the progress entry is held back, so that the steps that forget the
    // dictionary still run.
    try {
        store.IniDelete();
    } catch (const FileError&) {
        progressError = std::current_exception();
    }
    store.MyDictPath.clear();
    showDictionaries(m_parts.store.LoadDictionaries());
    store.MyDictSL.BeginUpdate();
    store.MyDictSL.clear();
    // The learnt counter is set to 0 between BeginUpdate and EndUpdate, together with clearing the
    // lines.
    m_parts.status.setValue(m_parts.status.TextLearnt, QStringLiteral("0"));
    store.MyDictSL.EndUpdate();
    m_parts.engine.ClearAll();
    m_parts.engine.setCurrentLine(QString());
    updateEnabled();
    m_parts.engine.shownCards().clear();
    // The message says where the file went: the trash, or the folder named after "moved to".
    m_parts.messages.MyMessage(
        kept.inTrash
            ? QCoreApplication::translate(
                  "DictionaryCommands",
                  "%1 is in the trash. Ctrl+Z on the Dictionaries tab brings it back.")
                  .arg(name)
            : QCoreApplication::translate(
                  "DictionaryCommands",
                  "%1 was moved to %2. Ctrl+Z on the Dictionaries tab brings it back.")
                  .arg(name, QDir::toNativeSeparators(QFileInfo(kept.keptAt).absolutePath())));
    // The held error is thrown only after the window has forgotten the dictionary, so it reaches
    // the caller of the operation.
    if (progressError)
        std::rethrow_exception(progressError);
}

void DictionaryCommands::UndoDelete00Execute()
{
    // When the trash is empty, only a message appears and nothing waits for the save.
    if (m_trash.isEmpty()) {
        m_parts.messages.MyMessage(QCoreApplication::translate(
            "DictionaryCommands", "No deleted dictionary to bring back"));
        return;
    }
    m_parts.store.waitForRunningSave();
    const DictionaryTrash::Kept back = m_trash.bringBack();
    // The learnt number is written back only when it is above zero; a failed write leaves the
    // restore going on.
    if (back.learnt > 0)
        runGuarded(&m_parts.window,
                   [&] { IniWrite(m_parts.paths.LearntNumbersPath, back.path, back.learnt); });
    // The restored file is listed first and then opened, as a click on its item would open it.
    listDictionaries([this, back] {
        m_parts.engine.ClearAll();
        openDictionaryResult(back.path, true);
        m_parts.messages.MyMessage(
            QCoreApplication::translate("DictionaryCommands", "Brought back: %1")
                .arg(BareFileName(back.path)));
    });
}

void DictionaryCommands::showList(const QString& title, const QStringList& lines,
                                  const QString& count)
{
    // The viewer is filled, then shown and raised above the other panels.
    m_parts.viewer.showLines(title, lines, count);
    m_parts.viewer.show();
    m_parts.viewer.raise();
}

void DictionaryCommands::Look00Execute()
{
    // The status line's count is used both in the title and as the viewer's count.
    const QString count = m_parts.status.TextMyDictSL->text();
    showList(QCoreApplication::translate("DictionaryCommands", "%1: %2 cards")
                 .arg(m_parts.store.counters().dictName, count),
             m_parts.store.MyDictSL.lines(), count);
}

// The merge reads and sorts the whole learnt list: it runs as long work.
void DictionaryCommands::Learnt00Execute()
{
    // While long work runs, the merge is refused.
    if (m_parts.refusedWhileBusy())
        return;
    m_parts.longWork.run<QStringList>(
        m_parts.store.MergedLearntList(), [this](const QStringList& merged) {
            const QString count = QString::number(merged.size());
            showList(QCoreApplication::translate("DictionaryCommands", "All learnt cards: %1")
                         .arg(count),
                     merged, count);
        });
}

void DictionaryCommands::LearntToday0Execute()
{
    // Only the list held in memory is shown, so no long work is needed here.
    const StringList& learnt = m_parts.store.LearntSL;
    const QString count = QString::number(learnt.count());
    showList(
        QCoreApplication::translate("DictionaryCommands", "Learnt since the start: %1").arg(count),
        learnt.lines(), count);
}

void DictionaryCommands::FromFile0Execute()
{
    // The dialog receives the callback that opens a made dictionary and the question asked before
    // cards are made.
    m_parts.importDialog.MyShow(
        &m_parts.window, [this](const QString& path) { openImportedDictionary(path); },
        [this] {
            return MessageBoxes::askYesNo(&m_parts.window,
                                          m_parts.messages.messageText("msMakeCards"));
        });
}

// A file handed over from outside is not lost to long work that runs: it waits for its end.
void DictionaryCommands::importFile(const QString& path)
{
    // The retry is connected once and calls importFile again, which checks busy again, so a file
    // that arrives during the work is imported after it ends.
    if (m_parts.longWork.busy()) {
        QObject::connect(
            &m_parts.longWork, &LongWork::ended, &m_parts.window,
            [this, path] { importFile(path); }, Qt::SingleShotConnection);
        return;
    }
    m_parts.importDialog.importFile(
        &m_parts.window, path, [this](const QString& made) { openImportedDictionary(made); },
        [this] {
            return MessageBoxes::askYesNo(&m_parts.window,
                                          m_parts.messages.messageText("msMakeCards"));
        });
}

// The export is written on the long work runner, so it waits for the work running there.
void DictionaryCommands::exportDictionary()
{
    // The export is refused when no dictionary is highlighted or when long work is running.
    if (m_parts.dictionaries.selectedFileName().isEmpty() || m_parts.refusedWhileBusy())
        return;
    m_parts.exportDialog.run(
        &m_parts.window, BareFileName(m_parts.store.MyDictPath), m_parts.store.MyDictSL.chunked(),
        [this](const QString& path) {
            m_parts.messages.MyMessage(
                QCoreApplication::translate("DictionaryCommands", "Exported to %1")
                    .arg(QDir::toNativeSeparators(path)));
        });
}

// The imported file is listed and opened as a click on its item would open it.
void DictionaryCommands::openImportedDictionary(const QString& path)
{
    // The engine is cleared only after the list has been refreshed, right before the dictionary
    // opens.
    listDictionaries([this, path] {
        m_parts.engine.ClearAll();
        openDictionaryResult(path, true);
    });
}
