/*
 * Turns two kinds of exported text into a Deck. ankiText reads the leading "#key:value" header
 * lines, splits the rest with DelimitedRecords and maps each 1-based column to a field, to the
 * note's deck or to nothing. fieldList guesses the separator from how many records it parts into
 * two non-empty fields, and turns away files of card lines. Both feed their records to one
 * NoteFields and then set roles through FieldNames.
 */
#include "decks/DelimitedText.h"

#include "cards/CardLine.h"
#include "decks/DelimitedRecords.h"
#include "decks/FieldNames.h"
#include "decks/NoteFields.h"

#include <QHash>
#include <QRegularExpression>

namespace DelimitedText {

namespace {

// A header line's separator: a name or the character itself.
QChar separatorOf(const QString& value)
{
    // Keys are matched trimmed and lower-cased, so "#separator:Comma" gives ','; any other value
    // gives its own first character, and an empty one a tab.
    static const QHash<QString, QChar> named = {
        {"tab", u'\t'}, {"comma", u','}, {"semicolon", u';'},
        {"space", u' '}, {"pipe", u'|'}, {"colon", u':'},
    };
    const QString key = value.trimmed().toLower();
    if (named.contains(key))
        return named[key];
    return value.isEmpty() ? QChar(u'\t') : value[0];
}

bool hasTwoFields(const QStringList& fields)
{
    return fields.size() >= 2 && !fields[0].isEmpty() && !fields[1].isEmpty();
}

// The records, when more than half of them have two fields, and, with consistent, the same
// number of fields.
std::optional<QList<QStringList>> recordsBy(QStringView text, QChar separator, bool consistent)
{
    const QList<QStringList> records = DelimitedRecords::split(text, separator);
    // Records with two non-empty leading fields are counted in one group, or, with consistent, in
    // one group per field count; the largest group must exceed half of all records. Example: of 6
    // records, 3 with two fields and 3 with three give 3 × 2 ≤ 6 with consistent, so the separator
    // is refused; without it the group is 6.
    QHash<qsizetype, qsizetype> byCount;
    for (const QStringList& record : records) {
        if (hasTwoFields(record))
            ++byCount[consistent ? record.size() : 0];
    }
    qsizetype most = 0;
    for (qsizetype count : byCount)
        most = std::max(most, count);
    if (records.isEmpty() || most * 2 <= records.size())
        return std::nullopt;
    return records;
}

// A record whose first field is a card line, HTML tags aside: the text is a file of cards.
bool isCardRecord(const QStringList& record)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    QString first = record.value(0);
    if (first.contains(u'<'))
        first.remove(tag);
    return IsVocabula(first);
}

qsizetype widest(const QList<QStringList>& records)
{
    qsizetype columns = 0;
    for (const QStringList& record : records)
        columns = std::max(columns, record.size());
    return columns;
}

} // namespace

std::optional<Deck> ankiText(const QString& text)
{
    // Headers must stand at the very start, one a line, each beginning with '#'; the first line
    // that is no such header, or has an unknown key, starts the body.
    static const QRegularExpression header(QStringLiteral("^#([a-z ]+):(.*)$"));
    QChar separator = u'\t';
    NoteFields::Html html = NoteFields::Html::Never;
    QStringList columnNames;
    QString deckName;
    // 1-based columns that are no fields.
    int deckColumn = 0;
    QList<int> otherColumns;
    qsizetype bodyStart = 0;
    bool any = false;
    while (bodyStart < text.size() && text[bodyStart] == u'#') {
        qsizetype end = text.indexOf(u'\n', bodyStart);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(bodyStart, end - bodyStart).trimmed();
        const QRegularExpressionMatch match = header.match(line);
        if (!match.hasMatch())
            break;
        const QString key = match.captured(1);
        const QString value = match.captured(2);
        // Keys are handled in the order they stand: #columns is split by the separator known at
        // that point. "notetype" and "tags" are accepted and ignored; any other "... column" key
        // names a column that holds no field.
        if (key == QLatin1String("separator"))
            separator = separatorOf(value);
        else if (key == QLatin1String("html"))
            html = value.trimmed() == QLatin1String("true") ? NoteFields::Html::Always
                                                            : NoteFields::Html::Never;
        else if (key == QLatin1String("columns"))
            columnNames = value.split(separator);
        else if (key == QLatin1String("deck"))
            deckName = value.trimmed();
        else if (key == QLatin1String("deck column"))
            deckColumn = value.toInt();
        else if (key.endsWith(QLatin1String(" column")))
            otherColumns << value.toInt();
        else if (key != QLatin1String("notetype") && key != QLatin1String("tags"))
            break;
        any = true;
        // end + 1 passes the text's end when the last header has no line break, hence the std::min
        // below.
        bodyStart = end + 1;
    }
    if (!any)
        return std::nullopt;
    const QList<QStringList> records =
        DelimitedRecords::split(QStringView(text).sliced(std::min(bodyStart, text.size())),
                                separator);
    const qsizetype columns = std::max(widest(records), columnNames.size());
    QList<int> fieldColumns;
    // Example: 4 columns with "#deck column:3" and "#tags column:4" leave fieldColumns {1, 2}.
    for (int column = 1; column <= columns; ++column) {
        if (column != deckColumn && !otherColumns.contains(column))
            fieldColumns << column;
    }
    Deck deck;
    deck.format = QString::fromLatin1(QT_TRANSLATE_NOOP("DeckImport", "Anki text"));
    const QStringList numbered = FieldNames::numbered(fieldColumns.size());
    for (qsizetype i = 0; i < fieldColumns.size(); ++i) {
        // A column without a name takes "Field n" by its place among the field columns, not by its
        // column number.
        const QString name = columnNames.value(fieldColumns[i] - 1).trimmed();
        deck.fieldNames << (name.isEmpty() ? numbered[i] : name);
    }
    if (!deckName.isEmpty())
        deck.deckNames << deckName;
    {
        NoteFields notes(deck);
        for (const QStringList& record : records) {
            int deckIndex = 0;
            // Deck names from the deck column are appended as first seen; a #deck name stays deck
            // 0, and a record too short for the column gives an empty name that becomes a deck
            // too.
            if (deckColumn > 0) {
                const QString name = record.value(deckColumn - 1);
                deckIndex = int(deck.deckNames.indexOf(name));
                if (deckIndex < 0) {
                    deckIndex = int(deck.deckNames.size());
                    deck.deckNames << name;
                }
            }
            QStringList fields;
            for (int column : fieldColumns)
                fields << record.value(column - 1);
            notes.add(fields, deckIndex, html);
        }
    }
    deck.roles = FieldNames::defaultRoles(deck.fieldNames);
    return deck;
}

std::optional<Deck> fieldList(const QString& text)
{
    // Tab needs no consistent field count; ';' and ',' are tried only when tab fails, and
    // separator keeps the last one tried.
    std::optional<QList<QStringList>> records = recordsBy(text, u'\t', false);
    QChar separator = u'\t';
    for (QChar candidate : {u';', u','}) {
        if (records)
            break;
        records = recordsBy(text, candidate, true);
        separator = candidate;
    }
    if (!records || std::any_of(records->cbegin(), records->cend(), isCardRecord))
        return std::nullopt;
    Deck deck;
    deck.format = separator == u'\t' ? QStringLiteral("TSV") : QStringLiteral("CSV");
    qsizetype first = 0;
    // A header row may be narrower than the data; missing and empty names are filled with "Field
    // n" by column.
    if (FieldNames::isHeaderRow(records->first())) {
        deck.fieldNames = records->first();
        first = 1;
    }
    const QStringList numbered = FieldNames::numbered(widest(*records));
    for (qsizetype i = 0; i < numbered.size(); ++i) {
        if (i >= deck.fieldNames.size())
            deck.fieldNames << numbered[i];
        else if (deck.fieldNames[i].isEmpty())
            deck.fieldNames[i] = numbered[i];
    }
    {
        NoteFields notes(deck);
        for (qsizetype i = first; i < records->size(); ++i)
            notes.add((*records)[i], 0, NoteFields::Html::ByLook);
    }
    // Without a header no names tell the roles, so FieldRoles{} stands, and a third column, when
    // there is one, is the comment.
    deck.roles = first > 0 ? FieldNames::defaultRoles(deck.fieldNames) : FieldRoles{};
    if (first == 0 && deck.fieldNames.size() > 2)
        deck.roles.comment = 2;
    return deck;
}

} // namespace DelimitedText
