#pragma once

#include <QFileSystemWatcher>
#include <QObject>

class DictionariesTab;
class DictionaryStore;

// Keeps the dictionary list in step with the dictionaries folder: a word list that another
// program puts into the folder shows in the list at once, and one taken out leaves it. Nothing
// is opened or closed by it.
class DictionaryFolderWatch : public QObject
{
    Q_OBJECT

public:
    // Watches the store's dictionaries folder from now on.
    DictionaryFolderWatch(const DictionaryStore& store, const QString& folder,
                          DictionariesTab& list, QObject* parent);

private:
    void folderChanged();

    const DictionaryStore& m_store;
    DictionariesTab& m_list;
    QFileSystemWatcher m_watcher;
};
