#pragma once

#include <QString>
#include <QStringList>

// Writes card lines as a KDE vocabulary file, KVTML 2: two languages,
// "Question" and "Answer"; each card line becomes an entry whose first
// translation holds the question with its transcription as the pronunciation,
// and whose second holds the answer with the comment. All entries stand in one
// lesson named after the dictionary.
namespace KvtmlWriter {

// Writes the file to path, replacing a file there only once it is complete.
// Throws FileError.
void write(const QString &path, const QString &title, const QStringList &lines);

} // namespace KvtmlWriter
