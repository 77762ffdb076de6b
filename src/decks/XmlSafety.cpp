/*
 * Runs one check after each token the reader returns. It throws when a DTD declares entities,
 * judged both by the declarations the reader parsed and by the raw text of the DTD, and when the
 * reader has any error other than a premature end.
 */
#include "decks/XmlSafety.h"

#include "decks/DeckError.h"

#include <QXmlStreamReader>

namespace XmlSafety {

void check(const QXmlStreamReader& reader, const QString& path)
{
    if (reader.tokenType() == QXmlStreamReader::DTD &&
        (!reader.entityDeclarations().isEmpty() ||
         reader.text().contains(QLatin1String("<!ENTITY"))))
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError",
                                                "the file declares entities, which are refused"));
    // A premature end is let through so that the caller decides after reading ends;
    // MnemosyneCards, for one, throws for any error left on the reader at that point.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the file is damaged: %1"),
                        {reader.errorString()});
}

} // namespace XmlSafety
