#pragma once

#include <QString>

class QXmlStreamReader;

// The check that keeps entity tricks out of the XML of decks: a document type that declares
// entities is refused (Qt's reader never fetches external ones, but would expand those
// declared inside). Throws DeckError naming path.
namespace XmlSafety {

// Called for each token read: refuses a DTD with entity declarations, and a document that
// the reader found not well formed.
void check(const QXmlStreamReader& reader, const QString& path);

} // namespace XmlSafety
