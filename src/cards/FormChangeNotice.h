#pragma once

#include "cards/DictionaryStore.h"

#include <QString>

#include <optional>

// The change of form of a dictionary's first rewrite that a closing window could not tell,
// kept in a small INI file until the next start tells it.
struct FormChangeNotice
{
    // The dictionary's file name.
    QString dictionary;
    DictionaryStore::FormChange change;
};

// Keeps the notice, replacing one kept before. Throws FileError.
void keepFormChangeNotice(const QString& path, const FormChangeNotice& notice);
// The notice kept, removed from the disk; none when there is none or it does not read.
std::optional<FormChangeNotice> takeFormChangeNotice(const QString& path);
