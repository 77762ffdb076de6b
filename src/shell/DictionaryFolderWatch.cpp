#include "shell/DictionaryFolderWatch.h"

#include "cards/DictionaryStore.h"
#include "dictionaries/DictionariesTab.h"

DictionaryFolderWatch::DictionaryFolderWatch(const DictionaryStore& store, const QString& folder,
                                             DictionariesTab& list, QObject* parent)
    : QObject(parent), m_store(store), m_list(list)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &DictionaryFolderWatch::folderChanged);
    m_watcher.addPath(folder);
}

// The program's own saves change the folder too, through files that are no dictionaries; the
// list changes only when the dictionaries do.
void DictionaryFolderWatch::folderChanged()
{
    const QList<DictionaryStore::DictItem> items = m_store.dictionaryItems();
    if (items != m_list.items())
        m_list.setItems(items, m_store.openFileName());
}
