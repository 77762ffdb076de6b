/*
 * Reads and writes the learner's colour choice as one key of a CardScreen section in a small ini
 * file.
 */
#include "settings/ColourChoice.h"

#include "cards/FileError.h"
#include "cards/IniFile.h"
#include "cards/TextFile.h"

#include <QFileInfo>

namespace {

constexpr QStringView section = u"CardScreen";
const QString coloursKey = QStringLiteral("Colours");
const QString systemValue = QStringLiteral("System");
const QString viewValue = QStringLiteral("View");

} // namespace

ColourChoice readColourChoice(const QString& path)
{
    // A missing file gives the default choice without any attempt to read it.
    if (!QFileInfo::exists(path))
        return {};
    try {
        const IniFile ini = IniFile::fromLines(TextFile::readLines(path));
        const QString colours = ini.value(section, coloursKey).value_or(QString());
        // Only System, in any case, picks the desktop's colours; View, a missing key or any other
        // word keeps the view's colours.
        return {.SystemColours = colours.compare(systemValue, Qt::CaseInsensitive) == 0};
    } catch (const FileError&) {
        // An unreadable choice costs only the desktop's colours; the next choice rewrites it.
        return {};
    }
}

void writeColourChoice(const QString& path, const ColourChoice& choice)
{
    IniFile ini;
    // Builds a fresh file holding only this key, so nothing else the old file held is kept.
    ini.setValue(section, coloursKey, choice.SystemColours ? systemValue : viewValue);
    TextFile::writeLines(path, ini.toLines());
}
