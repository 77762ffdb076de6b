#include "shell/DictionaryFolderWatch.h"

#include "dictionaries/DictionariesTab.h"
#include "shell/WindowParts.h"

#include <QMainWindow>

DictionaryFolderWatch::DictionaryFolderWatch(WindowParts& parts)
    : QObject(&parts.window), m_parts(parts)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &DictionaryFolderWatch::folderChanged);
}

void DictionaryFolderWatch::start()
{
    m_watcher.addPath(m_parts.paths.DictDir);
}

// The program's own saves change the folder too, through files that are no dictionaries; the
// list changes only when the dictionaries do.
void DictionaryFolderWatch::folderChanged()
{
    const QList<DictionaryStore::DictItem> items = m_parts.store->dictionaryItems();
    if (items != m_parts.dictionaries->items())
        m_parts.dictionaries->setItems(items, m_parts.store->openFileName());
}
