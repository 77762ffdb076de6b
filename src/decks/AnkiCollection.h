#pragma once

#include "decks/Deck.h"

#include <QString>

// The notes of an Anki collection, an SQLite file: each note's fields (joined by U+001F in
// notes.flds) as HTML, named by its note type (col.models in the older collections, the
// fields table in the newer), and the deck of its first card (col.decks, or the decks table);
// Anki's own deck "Default" is left without a name, to go by the file's.
// The fields are named after the note type that most notes have; notes of other types give
// their fields in their order.
namespace AnkiCollection {

// Throws DeckError, naming packagePath, for a collection that cannot be read.
Deck read(const QString& collectionPath, const QString& packagePath);

} // namespace AnkiCollection
