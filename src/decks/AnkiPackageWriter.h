#pragma once

#include <QString>
#include <QStringList>

// Writes card lines as an Anki package of the oldest generation, which every
// Anki, AnkiDroid and Mnemosyne's importer read: a zip holding the collection
// "collection.anki2" (an SQLite database of schema 11) and an empty media list
// "media". One note type, "Vocadrill", has the fields Question, Answer, Comment
// and Transcription and one card, the question asked; each card line becomes a
// note in one deck of the given name.
namespace AnkiPackageWriter {

// Writes the package to path, replacing a file there only once the package is
// complete. Throws FileError when the package cannot be made or written.
void write(const QString &path, const QString &deckName,
           const QStringList &lines);

} // namespace AnkiPackageWriter
