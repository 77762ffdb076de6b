#pragma once

#include <QFileSystemWatcher>
#include <QObject>

struct WindowParts;

// Keeps the dictionary list in step with the dictionaries folder: a word list that another
// program puts into the folder shows in the list at once, and one taken out leaves it. Nothing
// is opened or closed by it.
class DictionaryFolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit DictionaryFolderWatch(WindowParts& parts);

    // Watches the dictionaries folder from now on.
    void start();

private:
    void folderChanged();

    WindowParts& m_parts;
    QFileSystemWatcher m_watcher;
};
