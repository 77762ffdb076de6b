#pragma once

#include "decks/Deck.h"
#include "decks/FieldText.h"

#include <QStringList>

// Puts notes into a deck as they are read: each field made plain text (see FieldText), a note
// with a field too long or with every field empty skipped with its reason, and the sounds and
// pictures left out counted.
class NoteFields
{
public:
    explicit NoteFields(Deck& deck) : m_deck(deck) {}
    ~NoteFields();

    // Adds the note of these raw fields to deck index deckIndex; html says whether they are
    // HTML, always, never, or by their look.
    enum class Html
    {
        Always,
        Never,
        ByLook
    };
    void add(const QStringList& rawFields, int deckIndex, Html html);

private:
    Deck& m_deck;
    FieldText m_text;
};
