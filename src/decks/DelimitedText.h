#pragma once

#include "decks/Deck.h"

#include <QString>

#include <optional>

// Lists of fields that other programs export: Anki's text export with its "#separator:",
// "#html:", "#columns:" ... header lines, and plain TSV and CSV (Mnemosyne's TSV among them),
// one note a record, with or without a row of column names.
namespace DelimitedText {

// Anki's text export, when the text starts with its header lines.
std::optional<Deck> ankiText(const QString& text);

// A plain list of fields: a tab or, failing that, one consistent ";" or "," parts the fields
// of more than half of the records into two or more, the first two not empty. Nothing when the
// text is a file of card lines: a record's first field, its HTML tags aside, is a card line.
std::optional<Deck> fieldList(const QString& text);

} // namespace DelimitedText
