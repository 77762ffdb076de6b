#pragma once

#include "decks/Deck.h"

#include <QByteArray>
#include <QString>

// KDE's vocabulary files, KVTML 2 (<kvtml version="2.0">: entries of translations, each with
// its text, pronunciation and comment; lessons) and KVTML 1 (<e> entries of an <o> original
// and <t> translations, pronunciation and remark in their attributes; lessons by number).
// The fields are the translations' texts, then their pronunciations and comments where any
// entry has one; the lessons are the decks. By default the first two translations are the
// question and the answer, the first pronunciation the transcription and the first comment the
// comment.
namespace Kvtml {

// Whether the beginning of a file is a KVTML document's.
bool looksLikeKvtml(QByteArrayView beginning);

// Throws DeckError naming path.
Deck read(const QByteArray& xml, const QString& path);

} // namespace Kvtml
