/*
 * Adds notes to the deck it refers to: add checks, converts and appends one note at a time, and
 * the destructor adds the sounds and pictures that its FieldText dropped to the deck's counts, so
 * those counts are complete only once the NoteFields is destroyed.
 */
#include "decks/NoteFields.h"

NoteFields::~NoteFields()
{
    m_deck.soundsDropped += m_text.soundsDropped;
    m_deck.picturesDropped += m_text.picturesDropped;
}

void NoteFields::add(const QStringList& rawFields, int deckIndex, Html html)
{
    // Length is checked on the raw fields before any conversion; one field that is too long skips
    // the whole note.
    for (const QString& field : rawFields) {
        if (field.size() > FieldText::maxLength) {
            ++m_deck.skipped[QT_TRANSLATE_NOOP("DeckImport", "a field is too long")];
            return;
        }
    }
    DeckNote note;
    note.deck = deckIndex;
    bool empty = true;
    for (const QString& field : rawFields) {
        const bool isHtml = html == Html::Always ||
                            (html == Html::ByLook && FieldText::looksLikeHtml(field));
        note.fields << m_text.plain(field, isHtml).trimmed();
        empty = empty && note.fields.last().isEmpty();
    }
    // Pads the note up to the number of field names, so a short row still has a value for every
    // field.
    while (note.fields.size() < m_deck.fieldNames.size())
        note.fields << QString();
    if (empty) {
        ++m_deck.skipped[QT_TRANSLATE_NOOP("DeckImport", "an empty note")];
        return;
    }
    m_deck.notes << note;
}
