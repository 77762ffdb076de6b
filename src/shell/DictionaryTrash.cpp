#include "shell/DictionaryTrash.h"

#include "cards/FileError.h"
#include "cards/FileNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The desktop trash keeps a note of each file's former place beside its "files" folder, in
// "info"; a file taken back out of the trash takes its note along.
void removeTrashNote(const QString& fileInTrash)
{
    const QFileInfo file(fileInTrash);
    QDir trash = file.dir();
    if (trash.cdUp())
        QFile::remove(trash.filePath(QStringLiteral("info/") + file.fileName() +
                                     QStringLiteral(".trashinfo")));
}

// The first name under which no file exists: path itself, then "<stem> (n).txt".
QString freeName(const QString& path)
{
    const QString stem = path.chopped(QFileInfo(path).suffix().size() + 1);
    QString candidate = path;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = NumberedTxtName(stem, n);
    return candidate;
}

QString moveToBackups(const QString& from, const QString& name, const QString& backupsFolder)
{
    // A folder that cannot be made fails the move, with the system's message.
    QDir().mkpath(backupsFolder);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString target =
        freeName(QDir(backupsFolder).filePath(name + QStringLiteral(" (deleted ") + stamp + u')') +
                 QStringLiteral(".txt"));
    QFile file(from);
    if (!file.rename(target))
        throw FileError(FileError::Operation::Move, from, file.errorString());
    return target;
}

} // namespace

DictionaryTrash::Kept DictionaryTrash::remove(const QString& path, const QString& backupsFolder,
                                              int learnt)
{
    Kept kept{path, {}, false, learnt};
    QString from = path;
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash)) {
        if (QFileInfo(inTrash).isAbsolute()) {
            kept.keptAt = inTrash;
            kept.inTrash = true;
        } else {
            // Where no trash folder can be made, Qt reports success with a path relative to the
            // working folder, where it made "files" and "info" of its own: the file goes on from
            // there to the backups, and those folders go.
            const QDir current = QDir::current();
            from = current.absoluteFilePath(inTrash);
            removeTrashNote(from);
            kept.keptAt = moveToBackups(from, QFileInfo(path).completeBaseName(), backupsFolder);
            current.rmdir(QStringLiteral("files"));
            current.rmdir(QStringLiteral("info"));
        }
    } else {
        kept.keptAt = moveToBackups(path, QFileInfo(path).completeBaseName(), backupsFolder);
    }
    m_kept.append(kept);
    return kept;
}

DictionaryTrash::Kept DictionaryTrash::bringBack()
{
    Kept kept = m_kept.last();
    const QString target = freeName(kept.path);
    QFile file(kept.keptAt);
    if (!file.rename(target)) {
        if (!file.exists())
            m_kept.removeLast();
        throw FileError(FileError::Operation::Move, kept.keptAt, file.errorString());
    }
    if (kept.inTrash)
        removeTrashNote(kept.keptAt);
    m_kept.removeLast();
    kept.path = target;
    return kept;
}
