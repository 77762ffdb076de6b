/*
 * Builds every data path from the executable's folder and makes the folders the program needs.
 * PrepareDataFolders first cleans the executable path. It then makes Data and
 * OriginalDictionaries, and on the first run copies the shipped dictionaries with copyTree. After
 * that it makes Learnt, picks the phonetic file and, when the backgrounds folder is new, adds its
 * mode folders. ReadLastDictPath reads the last-dictionary pointer and turns a missing or
 * unreadable file into an empty path.
 */
#include "cards/DataPaths.h"

#include "cards/FileError.h"
#include "cards/LearnerFiles.h"
#include "cards/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString join(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

[[noreturn]] void cannotCreate(const QString& folder)
{
    throw FileError(FileError::Operation::CreateFolder, folder);
}

void makeFolder(const QString& folder)
{
    // mkpath makes every missing parent too, and it also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(folder))
        cannotCreate(folder);
}

void makeMissingFolder(const QString& folder)
{
    // A plain file at that path also counts as present, so nothing is made over it.
    if (!QFileInfo::exists(folder))
        makeFolder(folder);
}

// Copies a folder tree into a new folder. The copy is made beside the target and renamed into
// place at the end, so an interrupted copy is made again at the next start.
void copyTree(const QString& from, const QString& to)
{
    const QString partial = to + QStringLiteral(".partial");
    // A leftover from an interrupted run is cleared first, because QFile::copy refuses to replace
    // an existing file.
    QDir(partial).removeRecursively();
    makeFolder(partial);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // For example, from "/x/Orig" the entry "/x/Orig/Eng/a.txt" becomes "Eng/a.txt" and is
        // placed under the partial folder.
        const QString target = join(partial, source.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            makeFolder(target);
            continue;
        }
        QFile file(entry.filePath());
        if (!file.copy(target))
            throw FileError(FileError::Operation::Copy, entry.filePath(), file.errorString());
    }
    // Until this rename succeeds the target is absent, so the first-run check copies again at the
    // next start.
    if (!QDir().rename(partial, to))
        cannotCreate(to);
}

} // namespace

DataPaths PrepareDataFolders(const QString& exeDir, const QString& documentsDir)
{
    DataPaths p;
    // A relative exeDir resolves against the current directory, and "." and ".." parts are
    // removed.
    p.ExeDir = QDir::cleanPath(QDir(exeDir).absolutePath());

    p.DataDir = join(p.ExeDir, "Data");
    p.DataFilePath = join(p.ExeDir, LearnerFiles::SettingsRecord);
    makeMissingFolder(p.DataDir);

    p.ShippedDictDir = join(p.DataDir, "OriginalDictionaries");
    makeMissingFolder(p.ShippedDictDir);

    p.DictDir = join(p.ExeDir, LearnerFiles::Dictionaries);

    p.ShippedPhoneticDir = join(p.DataDir, "OriginalPhonetic");
    p.BackgroundsDir = join(p.ExeDir, LearnerFiles::Backgrounds);
    p.BackupsDir = join(p.ExeDir, LearnerFiles::Backups);
    // With no documents folder the pointer is a bare relative name, which resolves against the
    // current directory.
    p.LastDictFilePath = documentsDir.isEmpty() ? QStringLiteral("LastDictFileName")
                                                : join(documentsDir, "LastDictFileName");
    p.BGNamePath = join(p.ExeDir, LearnerFiles::PictureFolder);
    p.TxtNamePath = join(p.ExeDir, LearnerFiles::ImportFolder);
    p.ColourChoicePath = join(p.ExeDir, LearnerFiles::ColourChoice);
    p.LearntNumbersPath = join(p.ExeDir, LearnerFiles::ProgressStore);
    p.HistoryPath = join(p.ExeDir, LearnerFiles::History);
    p.ReviewSchedulePath = join(p.ExeDir, LearnerFiles::ReviewSchedule);
    p.FormChangeNoticePath = join(p.ExeDir, LearnerFiles::FormChangeNotice);
    p.SoundPath = join(p.DataDir, "Sound.wav");
    p.HelpPath = join(p.DataDir, "Help.txt");
    p.HelpEnPath = join(p.DataDir, "Help.En.txt");

    // Only a target that is wholly absent is filled; an existing dictionaries folder is never
    // refilled, even when it is empty.
    if (!QFileInfo::exists(p.DictDir) && QFileInfo(p.ShippedDictDir).isDir())
        copyTree(p.ShippedDictDir, p.DictDir);

    p.LearntDir = join(p.DictDir, "Learnt");
    // This must come after the copy: making Learnt creates the dictionaries folder, and the copy
    // above would then be skipped for good.
    makeMissingFolder(p.LearntDir);
    p.LearntPath = join(p.LearntDir, "Learnt.txt");

    p.ShippedPhoneticPath = join(p.ShippedPhoneticDir, "Phonetic.txt");
    p.UserPhoneticDir = join(p.DictDir, "Phonetic");
    // The user's folder wins as soon as it exists, whether or not it holds Phonetic.txt.
    p.PhoneticPath = QFileInfo(p.UserPhoneticDir).isDir() ? join(p.UserPhoneticDir, "Phonetic.txt")
                                                          : p.ShippedPhoneticPath;

    // The mode folders are made only together with a new backgrounds folder. If the folder already
    // exists, any missing mode folder is left absent.
    if (!QFileInfo::exists(p.BackgroundsDir)) {
        makeFolder(p.BackgroundsDir);
        for (const char* mode : {"0", "1", "2"})
            makeFolder(join(p.BackgroundsDir, mode));
    }
    return p;
}

QString ReadLastDictPath(const DataPaths& paths)
{
    if (!QFileInfo::exists(paths.LastDictFilePath))
        return {};
    try {
        return TextFile::readOnePath(paths.LastDictFilePath);
    } catch (const FileError&) {
        return {};
    }
}
