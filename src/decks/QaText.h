#pragma once

#include "decks/Deck.h"

#include <QString>

#include <optional>

// SuperMemo's Q&A text: each note a "Q:" line and an "A:" line, a side's further lines
// following its first, notes parted by blank lines or by the next "Q:".
namespace QaText {

// The notes, when the text's first line that is not blank starts with "Q:" and an "A:" line
// follows it.
std::optional<Deck> read(const QString& text);

} // namespace QaText
