#pragma once

#include "decks/Deck.h"

#include <QStringList>

// What the names of a deck's fields tell: which field is likely the question, the answer, the
// comment and the transcription, and whether a first row of a list holds names, not words.
namespace FieldNames {

// The default roles for fields of these names: a question and an answer by their names
// ("Front", "Back", "Word", "Translation" ...), else the first two fields that are neither a
// comment nor a transcription; a comment ("Notes", "Extra", "Example" ...) and a transcription
// ("Pronunciation", "IPA", "Reading" ...) only when a field is named so.
FieldRoles defaultRoles(const QStringList& names);

// Whether a list's first row names its columns: it has two fields or more, and each is empty
// or a name that the defaults know.
bool isHeaderRow(const QStringList& fields);

// "Field 1", "Field 2" ... in the interface language, for lists without names.
QStringList numbered(qsizetype count);

} // namespace FieldNames
