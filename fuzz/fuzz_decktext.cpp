// The text decks from any text: Anki's text export, the Q&A text and lists of fields read
// without a crash, and every note that makes a card makes a line that reads back as a card
// whose question is the whole question field.
#include "cards/CardLine.h"
#include "decks/DeckCards.h"
#include "decks/DelimitedText.h"
#include "decks/QaText.h"
#include "FuzzInput.h"

namespace {

void checkDeck(const std::optional<Deck>& deck)
{
    if (!deck)
        return;
    FUZZ_CHECK(!deck->fieldNames.isEmpty() || deck->notes.isEmpty());
    for (const QString& line : DeckCards::cardLines(*deck, deck->roles)) {
        FUZZ_CHECK(IsVocabula(line));
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(QChar(0)));
    }
    for (const DeckNote& note : deck->notes) {
        Deck one;
        one.notes << note;
        const QStringList lines = DeckCards::cardLines(one, FieldRoles{0, 0, -1, -1});
        if (!lines.isEmpty() && !note.fields.value(0).contains(QLatin1String("{{c")))
            FUZZ_CHECK(LineToVocabula(lines[0]).Q ==
                       NormalizeSpaces(DeckCards::sideText(note.fields.value(0))));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& text : {QString::fromUtf8(fuzzBytes(data, size)), fuzzUtf16(data, size)}) {
        checkDeck(DelimitedText::ankiText(text));
        checkDeck(DelimitedText::fieldList(text));
        checkDeck(QaText::read(text));
    }
    return 0;
}
