// KVTML and Mnemosyne's cards.xml from any bytes: read, or refused with a DeckError, never a
// crash; every lesson that a note names exists.
#include "decks/DeckError.h"
#include "decks/Kvtml.h"
#include "decks/MnemosyneCards.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size).toByteArray();
    try {
        const Deck deck = Kvtml::read(bytes, QStringLiteral("fuzz.kvtml"));
        for (const DeckNote& note : deck.notes) {
            FUZZ_CHECK(note.deck >= 0 && note.deck < deck.deckNames.size());
            FUZZ_CHECK(note.fields.size() == deck.fieldNames.size());
        }
    } catch (const DeckError&) {
    }
    try {
        const Deck deck = MnemosyneCards::readXml(bytes, QStringLiteral("fuzz.cards"));
        for (const DeckNote& note : deck.notes)
            FUZZ_CHECK(note.fields.size() == deck.fieldNames.size());
    } catch (const DeckError&) {
    }
    return 0;
}
