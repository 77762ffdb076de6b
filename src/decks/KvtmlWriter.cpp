/*
 * Writes card lines as a KVTML 2 document into a QSaveFile, so a failed write leaves any file
 * already at the path as it was. write lays out the document in order: the information block, two
 * identifiers, one entry per line and a single lesson that lists every entry. The two helpers each
 * write one complete element and must be called while its parent element is open. Each line is
 * split into question, answer, transcription and comment by CardFields::of.
 */
#include "decks/KvtmlWriter.h"

#include "cards/FileError.h"
#include "decks/CardFields.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// Each translation's id attribute refers to an identifier's id, so the 0 and 1 written here must
// match the translation ids used in the entries; the locale is written as an empty element.
void writeIdentifier(QXmlStreamWriter &xml, int id, const QString &name) {
  xml.writeStartElement(QStringLiteral("identifier"));
  xml.writeAttribute(QStringLiteral("id"), QString::number(id));
  xml.writeTextElement(QStringLiteral("name"), name);
  xml.writeTextElement(QStringLiteral("locale"), QString());
  xml.writeEndElement();
}

// A translation's text and, where they are not empty, its other elements.
void writeTranslation(QXmlStreamWriter &xml, int id, const QString &text,
                      const QList<std::pair<QString, QString>> &more) {
  xml.writeStartElement(QStringLiteral("translation"));
  xml.writeAttribute(QStringLiteral("id"), QString::number(id));
  xml.writeTextElement(QStringLiteral("text"), text);
  // The text element is written even when empty, while the extra elements are written only when
  // they have a value, so a card without a transcription has no pronunciation element at all.
  for (const auto &[element, value] : more)
    if (!value.isEmpty())
      xml.writeTextElement(element, value);
  xml.writeEndElement();
}

} // namespace

namespace KvtmlWriter {

void write(const QString &path, const QString &title,
           const QStringList &lines) {
  QSaveFile file(path);
  // A file that cannot be opened throws before anything is written.
  if (!file.open(QIODevice::WriteOnly))
    throw FileError(FileError::Operation::Write, path, file.errorString());
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                              "\"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
  xml.writeStartElement(QStringLiteral("kvtml"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

  xml.writeStartElement(QStringLiteral("information"));
  xml.writeTextElement(QStringLiteral("generator"),
                       QStringLiteral("Vocadrill"));
  xml.writeTextElement(QStringLiteral("title"), title);
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("identifiers"));
  writeIdentifier(xml, 0, QStringLiteral("Question"));
  writeIdentifier(xml, 1, QStringLiteral("Answer"));
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("entries"));
  // Each entry's id is the line's index, and the lesson below refers to entries by these same ids,
  // so both loops must number the lines alike.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const CardFields fields = CardFields::of(lines.at(i));
    xml.writeStartElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    writeTranslation(xml, 0, fields.question,
                     {{QStringLiteral("pronunciation"), fields.transcription}});
    writeTranslation(xml, 1, fields.answer,
                     {{QStringLiteral("comment"), fields.comment}});
    xml.writeEndElement();
  }
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("lessons"));
  xml.writeStartElement(QStringLiteral("container"));
  xml.writeTextElement(QStringLiteral("name"), title);
  xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
  // Lists every id from 0 to the line count minus one, so the one lesson holds all cards: three
  // lines give entries 0, 1 and 2.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    xml.writeEmptyElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(i));
  }
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeEndElement();
  xml.writeEndDocument();
  // commit replaces the target only when nothing failed; otherwise the temporary file is discarded
  // and the error is thrown.
  if (xml.hasError() || !file.commit())
    throw FileError(FileError::Operation::Write, path, file.errorString());
}

} // namespace KvtmlWriter
