/*
 * Reads the notes of a Mnemosyne cards package. readXml walks cards.xml with QXmlStreamReader,
 * checking each token with XmlSafety, and turns each log element of the added-fact type into a
 * note of four fields through NoteFields. read takes cards.xml from the package, then sets the
 * deck's name from METADATA when the package holds it. Each field joins the values of one or more
 * of a fact's keys, its line breaks turned into <br> so that NoteFields, told the fields are
 * always HTML, keeps them as breaks; a cloze text's gaps become numbered gaps.
 */
#include "decks/MnemosyneCards.h"

#include "decks/DeckError.h"
#include "decks/DeckLimits.h"
#include "decks/FieldNames.h"
#include "decks/NoteFields.h"
#include "decks/PackageArchive.h"
#include "decks/XmlSafety.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace MnemosyneCards {

namespace {

const QString cardsXml = QStringLiteral("cards.xml");

// The log entry of an added fact.
constexpr QLatin1String addedFact("16");

// The fact's keys that make each field; the cloze text is the question.
const QList<QStringList> keysOfFields = {
    {"f", "text"}, {"b", "m_1"}, {"p_1"}, {"n"}};

// A cloze text's gaps "[word]" and "[word:hint]" as the gaps that DeckCards asks.
QString clozeMarks(const QString& text)
{
    // Group 1 is the word, up to a ']' or ':'; group 2, present only after a colon, is the hint.
    static const QRegularExpression gap(QStringLiteral("\\[([^\\]:]*)(?::([^\\]]*))?\\]"));
    QString out;
    qsizetype from = 0;
    int number = 0;
    auto it = gap.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous gap and this one unchanged.
        out += QStringView(text).sliced(from, match.capturedStart() - from);
        // Gaps are numbered from 1 in the order they appear: "[cat:animal] and [dog]" becomes
        // "{{c1::cat::animal}} and {{c2::dog}}".
        out += QStringLiteral("{{c%1::%2").arg(++number).arg(match.captured(1));
        if (match.hasCaptured(2))
            out += QLatin1String("::") + match.captured(2);
        out += QLatin1String("}}");
        from = match.capturedEnd();
    }
    // The rest after the last gap; a text without gaps comes back unchanged.
    out += QStringView(text).sliced(from);
    return out;
}

// Mnemosyne keeps a field's line breaks as they were typed, beside its HTML.
QString htmlOf(const QString& value)
{
    QString html = value;
    // "\r\n" is replaced before "\n", otherwise a lone "\r" would remain before each <br>.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

} // namespace

bool isCards(const PackageArchive& archive)
{
    return archive.contains(cardsXml);
}

// The card set's name, from the line "card_set_name:..." of the package's METADATA.
Deck read(const PackageArchive& archive, const QString& path)
{
    // cards.xml must be present: a missing member is reported as a damaged package; METADATA is
    // optional.
    Deck deck = readXml(archive.member(cardsXml, DeckLimits::maxXmlBytes), path);
    const QString metadata = QStringLiteral("METADATA");
    if (!archive.contains(metadata))
        return deck;
    constexpr qint64 maxMetadataBytes = 64 * 1024;
    const QString text = QString::fromUtf8(archive.member(metadata, maxMetadataBytes));
    // Every line is checked, so a later card_set_name line overrides an earlier one; the 14
    // characters of the prefix are dropped and trimming also removes a "\r" left by "\r\n" line
    // ends.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.startsWith(QLatin1String("card_set_name:")))
            deck.deckNames = QStringList{line.sliced(14).trimmed().toString()};
    }
    return deck;
}

Deck readXml(const QByteArray& xml, const QString& path)
{
    Deck deck;
    deck.format = QString::fromLatin1(QT_TRANSLATE_NOOP("DeckImport", "Mnemosyne cards"));
    for (const char* name : {QT_TRANSLATE_NOOP("DeckImport", "Question"),
                             QT_TRANSLATE_NOOP("DeckImport", "Answer"),
                             QT_TRANSLATE_NOOP("DeckImport", "Pronunciation"),
                             QT_TRANSLATE_NOOP("DeckImport", "Notes")})
        deck.fieldNames << QCoreApplication::translate("DeckImport", name);
    QXmlStreamReader reader(xml);
    // Becomes true once the first start element is openSM2sync; stays false for any other root,
    // which ends in the damaged-package error below.
    bool root = false;
    {
        // Scoped so that NoteFields' destructor adds its dropped sounds and pictures to the deck
        // before the checks after the loop.
        NoteFields notes(deck);
        while (!reader.atEnd()) {
            reader.readNext();
            XmlSafety::check(reader, path);
            if (!reader.isStartElement())
                continue;
            if (!root) {
                if (reader.name() != QLatin1String("openSM2sync"))
                    break;
                root = true;
                continue;
            }
            // Other elements, including logs of other types, are passed over; their child elements
            // are then visited as start elements too but match neither test.
            if (reader.name() != QLatin1String("log") ||
                reader.attributes().value(QLatin1String("type")) != addedFact)
                continue;
            QHash<QString, QString> values;
            // Reads the log's child elements until its end tag, storing each text under its
            // element name; a repeated key keeps its last text.
            while (reader.readNextStartElement()) {
                const QString key = reader.name().toString();
                values.insert(key, reader.readElementText());
                XmlSafety::check(reader, path);
            }
            QStringList fields;
            for (const QStringList& keys : keysOfFields) {
                QString value;
                for (const QString& key : keys)
                    value += values.value(key);
                fields << htmlOf(value);
            }
            // Only a fact with a "text" key is a cloze; its gaps are marked after htmlOf, on the
            // joined question field.
            if (values.contains(QStringLiteral("text")))
                fields[0] = clozeMarks(fields[0]);
            // Every note goes to deck index 0, the package's one deck.
            notes.add(fields, 0, NoteFields::Html::Always);
        }
    }
    // Checks the reader's state once more after the loop, since a break or the end of the document
    // skips the check inside it; any remaining error, including a premature end, counts as damage.
    XmlSafety::check(reader, path);
    if (!root || reader.hasError())
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the package is damaged"));
    deck.roles = FieldNames::defaultRoles(deck.fieldNames);
    return deck;
}

} // namespace MnemosyneCards
