#pragma once

#include "decks/Deck.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

// A deck's notes as card lines "question = answer // comment [transcription]".
//
// A field's text keeps its meaning in the line: its lines are joined ("; ", or a space after
// a stop), and the marks that a card line reads are written as look-alikes: "=" as "＝",
// the second of two slashes as "∕", square brackets as "［" and "］"; a transcription loses its
// own outer brackets or slashes and stands in brackets. A cloze note ("{{c1::word}}" or
// "{{c1::word::hint}}" in its question) asks its text with each gap as "..." (with the hint,
// "...(hint)"), and its answer is the words left out, joined by ", "; the answer field, when
// it is another field, goes before the comment.
namespace DeckCards {

// The card line of one note with the fields in the given roles; nothing for a note without a
// question or an answer, with its reason (English, marked for the context "DeckImport") in
// skipReason.
std::optional<QString> cardLine(const DeckNote& note, const FieldRoles& roles,
                                const char** skipReason = nullptr);

// The card lines of the notes of one deck (deckIndex into deck.deckNames) or, with -1, of
// all, with the fields in the given roles. A note without a question or an answer makes no
// line; with skipped, it is counted there under its reason (English, marked for the context
// "DeckImport").
QStringList cardLines(const Deck& deck, const FieldRoles& roles, int deckIndex = -1,
                      QMap<QString, int>* skipped = nullptr);

// The first count card lines that the first notes of the deck make, of all its decks.
QStringList firstLines(const Deck& deck, const FieldRoles& roles, qsizetype count,
                       qsizetype notes);

// What the notes of all decks make with the fields in the given roles: how many card lines,
// the first of them, and the notes skipped by their reason.
struct Tally
{
    qsizetype cards = 0;
    QStringList first;
    QMap<QString, int> skipped;
};

// The tally, keeping the first firstCount lines. A long deck takes a while: stopped is asked
// now and then, and when it holds, the tally ends at once, incomplete.
Tally tally(const Deck& deck, const FieldRoles& roles, qsizetype firstCount,
            const std::function<bool()>& stopped = {});

// A field's text as it stands on one side of a card line.
QString sideText(const QString& field);

} // namespace DeckCards
