#pragma once

#include "decks/Deck.h"

#include <QString>

class PackageArchive;

// Anki's packages (.apkg, .colpkg): a zip holding the collection as collection.anki2,
// collection.anki21, or zstd-compressed as collection.anki21b. A package of the newest kind
// also holds a stand-in collection.anki2 for older programs: its meta entry names the real one,
// and without meta the newest collection present is read.
namespace AnkiPackage {

bool isPackage(const PackageArchive& archive);

// Unpacks the collection into a temporary folder of its own and reads it there. Throws
// DeckError or FileError.
Deck read(const PackageArchive& archive, const QString& path);

} // namespace AnkiPackage
