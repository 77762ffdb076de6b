/*
 * Reads KVTML documents, versions 2 and 1, into a Deck in two steps. Reader walks the XML with
 * QXmlStreamReader, passing every step through XmlSafety::check, and collects a Document:
 * languages by number, entries with their translations, and a lesson for each entry. read then
 * lays the Document out as fields: one text field a language in ascending number, then
 * pronunciation and comment fields for languages where any entry has one. Lessons become decks,
 * with a first deck for entries of no lesson when there are any.
 */
#include "decks/Kvtml.h"

#include "decks/DeckError.h"
#include "decks/NoteFields.h"
#include "decks/XmlSafety.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <map>

namespace Kvtml {

namespace {

// One translation of an entry.
struct Translation
{
    QString text;
    // In version 1, pronunciation and comment come from the p and r attributes of an o or t
    // element; in version 2, from child elements.
    QString pronunciation;
    QString comment;
};

// What a document holds, before it becomes a deck.
struct Document
{
    QString title;
    // The languages by their number, with their names where the document gives them.
    std::map<int, QString> languages;
    // The entries in the order they stand, each with its translations by language number.
    QList<std::map<int, Translation>> entries;
    // The lesson of each entry, by its place among the entries; -1 for none.
    QList<int> lessonOf;
    // Lesson names by lesson index, in the order the lessons are met; lessonOf points into this
    // list.
    QStringList lessons;
};

[[noreturn]] void damaged(const QString& path)
{
    throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the file is damaged"));
}

class Reader
{
public:
    Reader(const QByteArray& xml, const QString& path) : m_reader(xml), m_path(path) {}

    Document read()
    {
        // Each token before the root is checked: the document type among them.
        do
            next();
        while (!m_reader.atEnd() && !m_reader.isStartElement());
        if (!m_reader.isStartElement() || m_reader.name() != QLatin1String("kvtml"))
            damaged(m_path);
        // A missing or other version attribute is read as version 1.
        if (m_reader.attributes().value(QLatin1String("version")).startsWith(u'2'))
            readVersion2();
        else
            readVersion1();
        // One token past the root's end is read before the error test; readNextStartElement gives
        // false on an XML error as well as at an element's end, so a damaged file ends the loops
        // early and is reported here.
        next();
        if (m_reader.hasError())
            damaged(m_path);
        return m_document;
    }

private:
    void next()
    {
        m_reader.readNext();
        XmlSafety::check(m_reader, m_path);
    }

    // Moves to the next start element within the current one; false at its end.
    bool nextStart()
    {
        const bool found = m_reader.readNextStartElement();
        XmlSafety::check(m_reader, m_path);
        return found;
    }

    // text and skip leave the reader on the element's end, so the enclosing nextStart loop goes on
    // with the next sibling.
    QString text()
    {
        const QString value = m_reader.readElementText(QXmlStreamReader::IncludeChildElements);
        XmlSafety::check(m_reader, m_path);
        return value.trimmed();
    }

    void skip()
    {
        m_reader.skipCurrentElement();
        XmlSafety::check(m_reader, m_path);
    }

    void readVersion2()
    {
        // entryById is filled by <entries> and read by <lessons>, so only entries that stand
        // before a lesson list are found in it.
        QHash<QString, qsizetype> entryById;
        while (nextStart()) {
            const auto name = m_reader.name();
            if (name == QLatin1String("information"))
                readInformation();
            else if (name == QLatin1String("identifiers"))
                readIdentifiers();
            else if (name == QLatin1String("entries"))
                readEntries(entryById);
            else if (name == QLatin1String("lessons"))
                readLessons(entryById);
            else
                skip();
        }
    }

    void readInformation()
    {
        while (nextStart()) {
            if (m_reader.name() == QLatin1String("title"))
                m_document.title = text();
            else
                skip();
        }
    }

    void readIdentifiers()
    {
        while (nextStart()) {
            if (m_reader.name() != QLatin1String("identifier")) {
                skip();
                continue;
            }
            // A missing or non-numeric id reads as 0; a second identifier with the same id
            // replaces the first one's name.
            const int id = m_reader.attributes().value(QLatin1String("id")).toInt();
            QString name;
            while (nextStart()) {
                if (m_reader.name() == QLatin1String("name"))
                    name = text();
                else
                    skip();
            }
            m_document.languages[id] = name;
        }
    }

    void readEntries(QHash<QString, qsizetype>& entryById)
    {
        while (nextStart()) {
            if (m_reader.name() != QLatin1String("entry")) {
                skip();
                continue;
            }
            // A repeated entry id points to the later entry.
            entryById.insert(m_reader.attributes().value(QLatin1String("id")).toString(),
                             m_document.entries.size());
            std::map<int, Translation> translations;
            while (nextStart()) {
                if (m_reader.name() != QLatin1String("translation")) {
                    skip();
                    continue;
                }
                const int id = m_reader.attributes().value(QLatin1String("id")).toInt();
                Translation& translation = translations[id];
                while (nextStart()) {
                    const auto name = m_reader.name();
                    if (name == QLatin1String("text"))
                        translation.text = text();
                    else if (name == QLatin1String("pronunciation"))
                        translation.pronunciation = text();
                    else if (name == QLatin1String("comment"))
                        translation.comment = text();
                    else
                        skip();
                }
                // A translation in a language without an identifier still gets a field, named by
                // number; try_emplace keeps a name already given.
                m_document.languages.try_emplace(id);
            }
            m_document.entries << translations;
            // lessonOf grows with entries so both stay indexed alike.
            m_document.lessonOf << -1;
        }
    }

    // Lessons are containers, which may hold containers; an entry in several counts for the
    // first. Containers deeper than a learner would nest them are passed over, so that a file
    // of endless nesting cannot use up the stack.
    void readLessons(const QHash<QString, qsizetype>& entryById)
    {
        while (nextStart()) {
            if (m_reader.name() == QLatin1String("container"))
                readLesson(entryById, 0);
            else
                skip();
        }
    }

    void readLesson(const QHash<QString, qsizetype>& entryById, int depth)
    {
        // Depths 0 to 32 are read, 33 levels in all; a deeper container is skipped whole, its
        // entries left without a lesson from it.
        constexpr int deepest = 32;
        if (depth > deepest) {
            skip();
            return;
        }
        // Each container, nested or not, appends one flat lesson in document order, so an inner
        // container's lesson follows its outer one's.
        const int lesson = int(m_document.lessons.size());
        m_document.lessons << QString();
        while (nextStart()) {
            const auto name = m_reader.name();
            if (name == QLatin1String("name")) {
                m_document.lessons[lesson] = text();
            } else if (name == QLatin1String("entry")) {
                const qsizetype entry =
                    entryById.value(m_reader.attributes().value(QLatin1String("id")).toString(),
                                    -1);
                // Only an entry's first lesson in document order is kept; an unknown id is passed
                // over.
                if (entry >= 0 && m_document.lessonOf[entry] < 0)
                    m_document.lessonOf[entry] = lesson;
                skip();
            } else if (name == QLatin1String("container")) {
                readLesson(entryById, depth + 1);
            } else {
                skip();
            }
        }
    }

    void readVersion1()
    {
        m_document.title = m_reader.attributes().value(QLatin1String("title")).toString();
        QHash<int, int> lessonByNumber;
        while (nextStart()) {
            const auto name = m_reader.name();
            if (name == QLatin1String("lesson")) {
                while (nextStart()) {
                    if (m_reader.name() != QLatin1String("desc")) {
                        skip();
                        continue;
                    }
                    const int number = m_reader.attributes().value(QLatin1String("no")).toInt();
                    lessonByNumber.insert(number, int(m_document.lessons.size()));
                    m_document.lessons << text();
                }
            } else if (name == QLatin1String("e")) {
                // An <e> whose m names no lesson read before it, a missing m counting as 0, is
                // left without a lesson.
                const int lessonNumber = m_reader.attributes().value(QLatin1String("m")).toInt();
                std::map<int, Translation> translations;
                // Languages are columns: the o and t children are numbered 0, 1, 2 ... in the
                // order they stand, whatever their names.
                int column = 0;
                while (nextStart()) {
                    const auto part = m_reader.name();
                    if (part != QLatin1String("o") && part != QLatin1String("t")) {
                        skip();
                        continue;
                    }
                    // The attributes are copied before text(), which moves the reader to the
                    // element's end.
                    const QXmlStreamAttributes attributes = m_reader.attributes();
                    Translation& translation = translations[column];
                    translation.pronunciation = attributes.value(QLatin1String("p")).toString();
                    translation.comment = attributes.value(QLatin1String("r")).toString();
                    auto language = m_document.languages.try_emplace(column).first;
                    // A language takes its name from the first l attribute in its column that is
                    // not empty.
                    if (language->second.isEmpty())
                        language->second = attributes.value(QLatin1String("l")).toString();
                    translation.text = text();
                    ++column;
                }
                m_document.entries << translations;
                m_document.lessonOf << lessonByNumber.value(lessonNumber, -1);
            } else {
                skip();
            }
        }
    }

    QXmlStreamReader m_reader;
    QString m_path;
    Document m_document;
};

QString languageName(const std::map<int, QString>& languages, int id)
{
    const QString name = languages.at(id);
    // Unnamed languages are numbered from 1, so id 0 shows as "Language 1".
    return name.isEmpty() ? QCoreApplication::translate("DeckImport", "Language %1").arg(id + 1)
                          : name;
}

} // namespace

bool looksLikeKvtml(QByteArrayView beginning)
{
    // A "<kvtml" preceded anywhere by "<e" or "<t", as in an element named entry or text, is not
    // taken for the root.
    const qsizetype root = beginning.indexOf("<kvtml");
    if (root < 0)
        return false;
    const QByteArrayView before = beginning.first(root);
    return !before.contains("<e") && !before.contains("<t");
}

Deck read(const QByteArray& xml, const QString& path)
{
    const Document document = Reader(xml, path).read();
    Deck deck;
    deck.format = QStringLiteral("KVTML");
    QList<int> ids;
    // std::map yields ids in ascending order, which fixes the order of the language fields.
    for (const auto& [id, name] : document.languages) {
        ids << id;
        deck.fieldNames << languageName(document.languages, id);
    }
    // The pronunciations and comments of a language, where any entry has one.
    struct Extra
    {
        int id;
        bool pronunciation;
    };
    QList<Extra> extras;
    // All pronunciation fields come before all comment fields. Example: languages 0 "English" and
    // 1 "German", pronunciations only in German and comments in both, give fields English, German,
    // German: pronunciation, English: comment, German: comment.
    for (bool pronunciation : {true, false}) {
        for (int id : ids) {
            const bool any = std::any_of(
                document.entries.cbegin(), document.entries.cend(), [&](const auto& entry) {
                    const auto it = entry.find(id);
                    return it != entry.end() && !(pronunciation ? it->second.pronunciation
                                                                : it->second.comment)
                                                     .isEmpty();
                });
            if (!any)
                continue;
            extras << Extra{id, pronunciation};
            const QString language = languageName(document.languages, id);
            deck.fieldNames << (pronunciation ? QCoreApplication::translate(
                                                    "DeckImport", "%1: pronunciation")
                                              : QCoreApplication::translate("DeckImport",
                                                                            "%1: comment"))
                                                 .arg(language);
            // The transcription and comment roles go to the first field of their kind, while the
            // role is still below zero.
            if (pronunciation && deck.roles.transcription < 0)
                deck.roles.transcription = int(deck.fieldNames.size() - 1);
            if (!pronunciation && deck.roles.comment < 0)
                deck.roles.comment = int(deck.fieldNames.size() - 1);
        }
    }
    // With fewer than two languages the answer role points at field 0.
    if (ids.size() < 2)
        deck.roles.answer = 0;
    // When any entry has no lesson, a first deck named by the title, or else the file name without
    // its last suffix, takes those entries and every lesson moves one place: with lessons A and B,
    // an entry of lesson 1 goes to deck 2.
    const bool unsorted = std::find(document.lessonOf.cbegin(), document.lessonOf.cend(), -1) !=
                          document.lessonOf.cend();
    const int firstLesson = unsorted ? 1 : 0;
    if (unsorted)
        deck.deckNames << (document.title.isEmpty() ? QFileInfo(path).completeBaseName()
                                                    : document.title);
    for (const QString& lesson : document.lessons)
        deck.deckNames << lesson;
    {
        NoteFields notes(deck);
        for (qsizetype i = 0; i < document.entries.size(); ++i) {
            const auto& entry = document.entries[i];
            QStringList fields;
            for (int id : ids) {
                const auto it = entry.find(id);
                // An entry lacking a language gets an empty field, so every note has one value per
                // field name.
                fields << (it == entry.end() ? QString() : it->second.text);
            }
            for (const Extra& extra : extras) {
                const auto it = entry.find(extra.id);
                fields << (it == entry.end()
                               ? QString()
                               : (extra.pronunciation ? it->second.pronunciation
                                                      : it->second.comment));
            }
            const int lesson = document.lessonOf[i];
            notes.add(fields, lesson < 0 ? 0 : lesson + firstLesson, NoteFields::Html::Never);
        }
    }
    return deck;
}

} // namespace Kvtml
