#pragma once

#include <QList>
#include <QString>

// The dictionaries deleted in this run, kept where the learner can have them back: in the
// desktop's trash, or where there is none, in the backups folder. The latest comes back first.
class DictionaryTrash
{
public:
    struct Kept
    {
        // Where the dictionary was, and after bringBack, where it is again.
        QString path;
        // Where it is kept.
        QString keptAt;
        bool inTrash = false;
        // Its count of cards learnt, which left the progress store with it.
        int learnt = 0;
    };

    // Moves the dictionary file at path to the trash, or into backupsFolder as
    // "<name> (deleted <date and time>).txt". Throws FileError with the system's message when
    // it can go to neither; then the file stays where it is.
    Kept remove(const QString& path, const QString& backupsFolder, int learnt);

    bool isEmpty() const { return m_kept.isEmpty(); }

    // Moves the latest deleted dictionary back into its folder, under its own name or, when that
    // has been taken meanwhile, the first free "<name> (n).txt". Throws FileError when it cannot;
    // a file that is no longer where it was kept (an emptied trash) is forgotten.
    Kept bringBack();

private:
    QList<Kept> m_kept;
};
