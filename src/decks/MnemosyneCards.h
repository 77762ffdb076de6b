#pragma once

#include "decks/Deck.h"

#include <QByteArray>
#include <QString>

class PackageArchive;

// Mnemosyne's .cards: a zip holding cards.xml, a log of the facts and cards that were added,
// and METADATA, which names the card set: the deck's name.
// Each fact is a note: its front or foreign word, its back or meaning, its pronunciation and
// its notes; a cloze fact's gaps ("[word]", "[word:hint]") are asked as gaps.
namespace MnemosyneCards {

bool isCards(const PackageArchive& archive);

// Throws DeckError.
Deck read(const PackageArchive& archive, const QString& path);

// The notes of cards.xml itself.
Deck readXml(const QByteArray& xml, const QString& path);

} // namespace MnemosyneCards
