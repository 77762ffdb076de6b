#include "decks/AnkiCollection.h"

#include "decks/DeckError.h"
#include "decks/FieldNames.h"
#include "decks/FieldText.h"
#include "decks/NoteFields.h"
#include "decks/ProtobufFields.h"

#include <QAtomicInteger>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

namespace AnkiCollection {

namespace {

struct NoteType
{
    QStringList fieldNames;
    bool cloze = false;
};

// The deck that every collection has, named "Default".
constexpr qint64 defaultDeck = 1;

struct Collection
{
    QHash<qint64, NoteType> noteTypes;
    QHash<qint64, QString> deckNames;
};

[[noreturn]] void damaged(const QString& path)
{
    throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the package's collection is damaged"));
}

QSqlQuery run(const QSqlDatabase& database, const QString& statement, const QString& path)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(statement))
        damaged(path);
    return query;
}

QJsonObject jsonObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The older collections keep their note types and decks as JSON in the col table.
Collection jsonCollection(const QSqlDatabase& database, const QString& path)
{
    QSqlQuery query = run(database, QStringLiteral("SELECT models, decks FROM col"), path);
    if (!query.next())
        damaged(path);
    Collection collection;
    const QJsonObject models = jsonObject(query.value(0).toString());
    for (auto it = models.begin(); it != models.end(); ++it) {
        const QJsonObject model = it.value().toObject();
        std::map<int, QString> byOrder;
        const QJsonArray fields = model.value(QLatin1String("flds")).toArray();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QJsonObject field = fields[i].toObject();
            byOrder[field.value(QLatin1String("ord")).toInt(int(i))] =
                field.value(QLatin1String("name")).toString();
        }
        NoteType type;
        for (const auto& [order, name] : byOrder)
            type.fieldNames << name;
        type.cloze = model.value(QLatin1String("type")).toInt() == 1;
        collection.noteTypes.insert(it.key().toLongLong(), type);
    }
    const QJsonObject decks = jsonObject(query.value(1).toString());
    for (auto it = decks.begin(); it != decks.end(); ++it)
        collection.deckNames.insert(it.key().toLongLong(),
                                    it.value().toObject().value(QLatin1String("name")).toString());
    return collection;
}

// The newer collections keep them in tables of their own; a nested deck's name has its parts
// parted by U+001F there.
Collection tableCollection(const QSqlDatabase& database, const QString& path)
{
    Collection collection;
    QSqlQuery types = run(database, QStringLiteral("SELECT id, config FROM notetypes"), path);
    while (types.next()) {
        // The note type's kind is field 1 of its settings: 1 for cloze.
        collection.noteTypes[types.value(0).toLongLong()].cloze =
            ProtobufFields::varint(types.value(1).toByteArray(), 1).value_or(0) == 1;
    }
    QSqlQuery fields = run(database,
                           QStringLiteral("SELECT ntid, name FROM fields ORDER BY ntid, ord"),
                           path);
    while (fields.next())
        collection.noteTypes[fields.value(0).toLongLong()].fieldNames << fields.value(1).toString();
    QSqlQuery decks = run(database, QStringLiteral("SELECT id, name FROM decks"), path);
    while (decks.next())
        collection.deckNames.insert(decks.value(0).toLongLong(),
                                    decks.value(1).toString().replace(QChar(0x1f), "::"));
    return collection;
}

// A connection of its own for each reading, so that readings on several threads never meet;
// removed when the reading ends, after the database object that uses it.
struct Connection
{
    Connection()
    {
        static QAtomicInteger<quint64> count;
        name = QStringLiteral("vocadrill-deck-%1").arg(count.fetchAndAddRelaxed(1));
    }
    ~Connection() { QSqlDatabase::removeDatabase(name); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString name;
};

Deck readOpen(const QSqlDatabase& database, const QString& path)
{
    const QStringList tables = database.tables();
    if (!tables.contains(QLatin1String("notes")) || !tables.contains(QLatin1String("cards")))
        damaged(path);
    const Collection collection = tables.contains(QLatin1String("fields"))
                                      ? tableCollection(database, path)
                                      : jsonCollection(database, path);
    // Each note's deck is its first card's, found in one pass over the cards: a collection
    // need not have the index that would make a query per note fast. When all cards are in one
    // deck, that is every note's.
    struct FirstCard
    {
        qint64 order;
        qint64 deck;
    };
    QHash<qint64, FirstCard> firstCards;
    qint64 onlyDeck = 0;
    QSqlQuery decks = run(database, QStringLiteral("SELECT DISTINCT did FROM cards LIMIT 2"), path);
    for (int count = 0; decks.next(); ++count)
        onlyDeck = count == 0 ? decks.value(0).toLongLong() : -1;
    if (onlyDeck < 0) {
        QSqlQuery cards = run(database, QStringLiteral("SELECT nid, ord, did FROM cards"), path);
        while (cards.next()) {
            const FirstCard card{cards.value(1).toLongLong(), cards.value(2).toLongLong()};
            auto it = firstCards.find(cards.value(0).toLongLong());
            if (it == firstCards.end())
                firstCards.insert(cards.value(0).toLongLong(), card);
            else if (card.order < it->order)
                *it = card;
        }
        if (cards.lastError().isValid())
            damaged(path);
    }
    // The fields are named after the note type that most notes have.
    qint64 mostUsed = 0;
    QSqlQuery types = run(
        database,
        QStringLiteral("SELECT mid FROM notes GROUP BY mid ORDER BY count(*) DESC, mid LIMIT 1"),
        path);
    if (types.next())
        mostUsed = types.value(0).toLongLong();
    const NoteType type = collection.noteTypes.value(mostUsed);
    Deck deck;
    deck.format = QString::fromLatin1(QT_TRANSLATE_NOOP("DeckImport", "Anki package"));
    deck.fieldNames = type.fieldNames;
    // A field too long is not read at all: its length is all that is asked.
    QSqlQuery query = run(
        database,
        QStringLiteral("SELECT id, CASE WHEN length(flds) > %1 THEN NULL ELSE flds END, "
                       "length(flds) > %1 FROM notes ORDER BY id")
            .arg(FieldText::maxLength * 4),
        path);
    QHash<qint64, int> deckIndex;
    {
        NoteFields notes(deck);
        while (query.next()) {
            if (query.value(2).toBool()) {
                ++deck.skipped[QT_TRANSLATE_NOOP("DeckImport", "a field is too long")];
                continue;
            }
            const QStringList fields = query.value(1).toString().split(QChar(0x1f));
            if (deck.fieldNames.size() < fields.size()) {
                const QStringList numbered = FieldNames::numbered(fields.size());
                deck.fieldNames += numbered.mid(deck.fieldNames.size());
            }
            const qint64 deckId =
                onlyDeck >= 0 ? onlyDeck
                              : firstCards.value(query.value(0).toLongLong(), FirstCard{0, 0}).deck;
            auto index = deckIndex.constFind(deckId);
            if (index == deckIndex.cend()) {
                // Anki's own deck, "Default", names nothing: the deck goes by the file's name.
                const QString name = deckId == defaultDeck ? QString()
                                                           : collection.deckNames.value(deckId);
                index = deckIndex.insert(deckId, int(deck.deckNames.size()));
                deck.deckNames << name;
            }
            notes.add(fields, *index, NoteFields::Html::Always);
        }
    }
    if (query.lastError().isValid())
        damaged(path);
    deck.roles = FieldNames::defaultRoles(deck.fieldNames);
    // A cloze note asks its gaps: its text is the question and the words left out the answer.
    if (type.cloze) {
        if (deck.roles.comment < 0 && deck.roles.answer != deck.roles.question)
            deck.roles.comment = deck.roles.answer;
        deck.roles.answer = deck.roles.question;
    }
    return deck;
}

} // namespace

Deck read(const QString& collectionPath, const QString& packagePath)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw DeckError(packagePath, QT_TRANSLATE_NOOP("DeckError", "the SQLite driver of Qt is "
                                                                    "not installed"));
    const Connection connection;
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection.name);
    database.setDatabaseName(collectionPath);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open())
        damaged(packagePath);
    return readOpen(database, packagePath);
}

} // namespace AnkiCollection
