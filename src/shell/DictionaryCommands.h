#pragma once

#include "cards/DictionaryStore.h"
#include "engine/DoubleClick.h"
#include "shell/DictionaryTrash.h"

#include <QString>
#include <QStringList>

#include <functional>

class ActionList;
class DictionariesTab;
class DictionaryExport;
class LearningEngine;
class ListViewer;
class LongWork;
class QTabWidget;
class QWidget;
class StatusLine;
class TFormOpenTxtDialog;
class WindowMessages;
class WindowSave;
struct DataPaths;

// The Dictionaries tab's operations: opening from the list, Mix, Sort, Swap, Copy, Delete and
// bringing a deleted dictionary back, the list viewer's three lists, the import and the export.
class DictionaryCommands
{
public:
    struct Parts
    {
        QWidget& window; // its message boxes and the import's dialog stand over it
        ActionList& actions;
        DictionaryStore& store;
        LearningEngine& engine;
        const WindowMessages& messages;
        const DataPaths& paths;
        QTabWidget& tabs; // a double click on a dictionary goes to the play tab
        QWidget& playTab;
        DictionariesTab& dictionaries;
        StatusLine& status; // the open dictionary's size, and its learnt cards
        ListViewer& viewer;
        TFormOpenTxtDialog& importDialog;
        DictionaryExport& exportDialog;
        LongWork& longWork;
        const WindowSave& save; // a change of the dictionary's files waits for its save
        // While long work on the dictionary runs, tells the learner to wait and returns true.
        std::function<bool()> refusedWhileBusy;
    };

    // Binds the operations of the Dictionaries tab and the list viewer.
    explicit DictionaryCommands(const Parts& parts);

    // A click on an item opens it; a double click also goes to the card screen.
    void TextListBoxItemClick(const QString& fileName);
    void openFromList(const QString& fileName);
    // Enables the operations that need a highlighted dictionary when one is highlighted.
    void updateEnabled();

    void Mix00Execute();
    void Sort00Execute();
    void Swap0Execute();
    void Copy00Execute();
    // Moves the open dictionary to the trash, or to the backups, after a question.
    void Delete00Execute();
    // Deletes the open dictionary's file and closes it, once no save runs.
    void deleteOpenDictionary();
    // Brings back the dictionary deleted last, with its progress, and opens it.
    void UndoDelete00Execute();
    void Look00Execute();
    void Learnt00Execute();
    void LearntToday0Execute();
    void FromFile0Execute();
    // Imports the file at path as "From file..." imports a picked file.
    void importFile(const QString& path);
    void exportDictionary();

private:
    void openDictionaryResult(const QString& fileName, bool warn);
    // Runs next once a long open dictionary's unsaved lines are written on a worker thread, or at
    // once (the store writes a short dictionary's itself when it leaves it); when they cannot be
    // written, shows why and runs failed instead.
    void afterLongDictionaryWritten(const std::function<void()>& next,
                                    const std::function<void()>& failed = {});
    // The same, once no save runs.
    void writeLongDictionary(const std::function<void()>& next,
                             const std::function<void()>& failed);
    // Reads the dictionary at path and hands its lines to use.
    void readDictionary(const QString& path,
                        const std::function<void(DictionaryStore::ReadLines)>& use);
    // Lists the dictionaries again, then runs next.
    void listDictionaries(const std::function<void()>& next);
    // Shows a list of the dictionaries, highlighting the open one.
    void showDictionaries(const DictionaryStore::DictList& list);
    void opened(const DictionaryStore::LoadResult& result);
    void openImportedDictionary(const QString& path);
    void tellNoProperLines(bool noProperLines);
    void showList(const QString& title, const QStringList& lines, const QString& count);
    // The message after an operation on the whole dictionary, with its number of cards.
    void tellDone(const QString& done);
    void tellCopied(const QString& copy);
    // Runs replace, which gives the open dictionary new lines after long work, and frees the lines
    // it replaced bit by bit afterwards.
    void replaceLines(const std::function<void()>& replace);
    // Changes every line of the open dictionary, then tells what was done.
    void changeAllLines(const std::function<void(QStringList&)>& change, const QString& done);

    Parts m_parts;
    DoubleClick m_listDoubleClick;
    DictionaryTrash m_trash;
};
