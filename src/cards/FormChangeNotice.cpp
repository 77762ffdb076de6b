/*
 * Keeps a dictionary's form change in a one-section INI file between runs and hands it back once.
 * Writing replaces the whole file, and taking removes the file whatever it held, so each notice is
 * told at most once.
 */
#include "cards/FormChangeNotice.h"

#include "cards/FileError.h"
#include "cards/IniFile.h"
#include "cards/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QStringView section = u"FirstRewrite";
const QString dictionaryKey = QStringLiteral("Dictionary");
const QString utf8Key = QStringLiteral("SavedAsUtf8");
const QString droppedKey = QStringLiteral("LinesLeftOut");

} // namespace

void keepFormChangeNotice(const QString& path, const FormChangeNotice& notice)
{
    IniFile ini;
    ini.setValue(section, dictionaryKey, notice.dictionary);
    // Stored as 1 or 0; on reading, only "1" counts as true.
    ini.setValue(section, utf8Key, QString::number(notice.change.encoding ? 1 : 0));
    ini.setValue(section, droppedKey, QString::number(notice.change.droppedLines));
    TextFile::writeLines(path, ini.toLines());
}

std::optional<FormChangeNotice> takeFormChangeNotice(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    IniFile ini;
    try {
        ini = IniFile::fromLines(TextFile::readLines(path));
    } catch (const FileError&) {
        // A notice that cannot be read is not worth keeping: it is removed all the same.
    }
    // Removed even when reading failed; the empty ini then gives an empty name and no change.
    QFile::remove(path);
    FormChangeNotice notice;
    notice.dictionary = ini.value(section, dictionaryKey).value_or(QString());
    notice.change.encoding = ini.value(section, utf8Key).value_or(QString()) == u"1";
    notice.change.droppedLines = ini.value(section, droppedKey).value_or(QString()).toLongLong();
    // A missing name, or a notice that records no change, tells nothing, so none is returned; an
    // unreadable count reads as 0.
    if (notice.dictionary.isEmpty() || notice.change.isEmpty())
        return std::nullopt;
    return notice;
}
