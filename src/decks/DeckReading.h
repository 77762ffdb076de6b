#pragma once

#include "decks/Deck.h"

#include <QString>

#include <optional>

// Reading the decks of other programs, recognised by their content: Anki packages (.apkg,
// .colpkg), Anki's text export, KVTML 2 and 1, Mnemosyne's .cards and TSV, SuperMemo's Q&A
// text, and TSV/CSV lists of fields.
namespace DeckReading {

// Whether the file is a deck of one of these formats; a plain file of card lines is not.
bool isDeck(const QString& path);

// The deck in the file, or nothing when the file, read whole, is no deck of these formats: a
// word list whose beginning reads as one is. Throws as read does otherwise.
std::optional<Deck> readIfDeck(const QString& path);

// The deck in the file. Throws FileError (cards/FileError.h) for a file that cannot be read,
// DeckError for a damaged or hostile deck or one of no format read here. The file is only read.
Deck read(const QString& path);

} // namespace DeckReading
