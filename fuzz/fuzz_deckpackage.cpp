// Any file as a deck: a package (zip, zstd, SQLite, meta), a KVTML file or text is read, or
// refused with a DeckError, never a crash; a deck read has a deck for each note.
#include "cards/FileError.h"
#include "decks/DeckError.h"
#include "decks/DeckReading.h"
#include "decks/ProtobufFields.h"
#include "decks/ZstdFrames.h"
#include "FuzzFile.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzFile(QStringLiteral("deck.apkg"), fuzzBytes(data, size));
    DeckReading::isDeck(path);
    try {
        const Deck deck = DeckReading::read(path);
        FUZZ_CHECK(!deck.deckNames.isEmpty());
        for (const DeckNote& note : deck.notes)
            FUZZ_CHECK(note.deck >= 0 && note.deck < deck.deckNames.size());
    } catch (const DeckError&) {
    } catch (const FileError&) {
    }
    ProtobufFields::varint(fuzzBytes(data, size), 1);
    try {
        FUZZ_CHECK(ZstdFrames::unpack(fuzzBytes(data, size), 1 << 20, path).size() <= 1 << 20);
    } catch (const DeckError&) {
    }
    return 0;
}
