/*
 * Holds the folder a dialog starts in: load reads it from a one-path file, pick sets it to a
 * picked file's folder, save writes it back, and startFolder falls back to home.
 */
#include "cards/RememberedFolder.h"

#include "cards/FileError.h"
#include "cards/TextFile.h"

#include <QDir>
#include <QFileInfo>

RememberedFolder::RememberedFolder(QString filePath) : m_filePath(std::move(filePath)) {}

void RememberedFolder::load()
{
    if (!QFileInfo::exists(m_filePath))
        return;
    try {
        DirName = TextFile::readOnePath(m_filePath);
    } catch (const FileError&) {
        // An unreadable file only costs the starting folder; the pick goes on.
    }
}

QString RememberedFolder::startFolder() const
{
    return !DirName.isEmpty() && QFileInfo(DirName).isDir() ? DirName : QDir::homePath();
}

void RememberedFolder::pick(const QString& pickedPath)
{
    // For a picked /a/b/words.txt this keeps /a/b.
    DirName = QFileInfo(pickedPath).absolutePath();
}

void RememberedFolder::save() const
{
    TextFile::writeOnePath(m_filePath, DirName);
}
