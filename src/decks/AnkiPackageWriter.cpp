/*
 * Writes card lines as an Anki package with one deck and one four-field note type. writeCollection
 * builds a schema-11 SQLite collection in a temporary folder. Its single col row holds the
 * options, the note type and both decks as compact JSON. Each line then becomes one note and one
 * card, all inside one transaction. zipPackage zips that file as collection.anki2 together with an
 * empty media list. write copies the finished package to the chosen path, so the target is touched
 * only once everything has been built.
 */
#include "decks/AnkiPackageWriter.h"

#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "decks/CardFields.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <zip.h>

namespace {

// The collection's tables and indices as schema 11 has them.
const char *const schema[] = {
    "create table col (id integer primary key, crt integer not null, mod "
    "integer not null, "
    "scm integer not null, ver integer not null, dty integer not null, usn "
    "integer not null, "
    "ls integer not null, conf text not null, models text not null, decks text "
    "not null, "
    "dconf text not null, tags text not null)",
    "create table notes (id integer primary key, guid text not null, mid "
    "integer not null, "
    "mod integer not null, usn integer not null, tags text not null, flds text "
    "not null, "
    "sfld integer not null, csum integer not null, flags integer not null, "
    "data text not null)",
    "create table cards (id integer primary key, nid integer not null, did "
    "integer not null, "
    "ord integer not null, mod integer not null, usn integer not null, type "
    "integer not null, "
    "queue integer not null, due integer not null, ivl integer not null, "
    "factor integer not null, "
    "reps integer not null, lapses integer not null, left integer not null, "
    "odue integer not null, odid integer not null, flags integer not null, "
    "data text not null)",
    "create table revlog (id integer primary key, cid integer not null, usn "
    "integer not null, "
    "ease integer not null, ivl integer not null, lastIvl integer not null, "
    "factor integer not null, time integer not null, type integer not null)",
    "create table graves (usn integer not null, oid integer not null, type "
    "integer not null)",
    "create index ix_notes_usn on notes (usn)",
    "create index ix_cards_usn on cards (usn)",
    "create index ix_revlog_usn on revlog (usn)",
    "create index ix_cards_nid on cards (nid)",
    "create index ix_cards_sched on cards (did, queue, due)",
    "create index ix_revlog_cid on revlog (cid)",
    "create index ix_notes_csum on notes (csum)",
};

// The order of this list fixes the order of each note's flds and the ord numbers in the note type,
// and the card template names these fields.
const QStringList fieldNames{"Question", "Answer", "Comment", "Transcription"};
// The note type and the deck keep these ids in every package written. The collection options, the
// note type's did and every card point at them.
constexpr qint64 modelId = 1342697561419;
// The built-in deck is listed under the key "1" in the decks JSON, next to the written deck.
constexpr qint64 defaultDeckId = 1;
constexpr qint64 deckId = 1342697561420;
// Separates a note's fields inside flds.
const QChar fieldSeparator(0x1F);

QString compact(const QJsonObject &object) {
  // The col columns hold their JSON as text, written without spaces.
  return QString::fromUtf8(
      QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject deck(qint64 id, const QString &name, qint64 modified) {
  // Every daily counter pair of a new deck starts at zero.
  const QJsonArray today{0, 0};
  return {{"id", id},          {"name", name},       {"mod", modified},
          {"usn", -1},         {"lrnToday", today},  {"revToday", today},
          {"newToday", today}, {"timeToday", today}, {"collapsed", false},
          {"desc", ""},        {"dyn", 0},           {"conf", 1},
          {"extendNew", 10},   {"extendRev", 50}};
}

QJsonObject noteType(qint64 modified) {
  QJsonArray fields;
  // Each field's ord follows its place in fieldNames, so Question gets 0 and Transcription 3.
  for (qsizetype i = 0; i < fieldNames.size(); ++i)
    fields.append(QJsonObject{{"name", fieldNames.at(i)},
                              {"ord", int(i)},
                              {"sticky", false},
                              {"rtl", false},
                              {"font", "Arial"},
                              {"size", 20},
                              {"media", QJsonArray()}});
  // The card has a single template: the question side shows Question, and the answer side repeats
  // the front and adds Answer, Transcription and Comment.
  const QJsonObject card{
      {"name", "Card 1"},
      {"ord", 0},
      {"qfmt", "{{Question}}"},
      {"afmt", "{{FrontSide}}<hr "
               "id=answer>{{Answer}}<br>{{Transcription}}<br>{{Comment}}"},
      {"did", QJsonValue()},
      {"bqfmt", ""},
      {"bafmt", ""}};
  // type 0 is the kind AnkiCollection does not read as cloze. sortf 0 picks Question, the same
  // text that each note stores in sfld.
  return {
      {"id", modelId},
      {"name", "Vocadrill"},
      {"type", 0},
      {"mod", modified},
      {"usn", -1},
      {"sortf", 0},
      {"did", deckId},
      {"tmpls", QJsonArray{card}},
      {"flds", fields},
      {"css",
       ".card { font-family: arial; font-size: 20px; text-align: center; }"},
      {"latexPre", "\\documentclass[12pt]{article}\n\\begin{document}\n"},
      {"latexPost", "\\end{document}"},
      {"tags", QJsonArray()},
      {"vers", QJsonArray()},
      {"req", QJsonArray{QJsonArray{0, "all", QJsonArray{0}}}}};
}

QJsonObject deckOptions() {
  // There is a single options group, id 1, and both decks refer to it through conf 1.
  return {{"1", QJsonObject{{"id", 1},
                            {"name", "Default"},
                            {"mod", 0},
                            {"usn", 0},
                            {"maxTaken", 60},
                            {"timer", 0},
                            {"autoplay", true},
                            {"replayq", true},
                            {"new", QJsonObject{{"delays", QJsonArray{1, 10}},
                                                {"ints", QJsonArray{1, 4, 7}},
                                                {"initialFactor", 2500},
                                                {"order", 1},
                                                {"perDay", 20},
                                                {"bury", true},
                                                {"separate", true}}},
                            {"rev", QJsonObject{{"perDay", 100},
                                                {"ease4", 1.3},
                                                {"fuzz", 0.05},
                                                {"maxIvl", 36500},
                                                {"ivlFct", 1},
                                                {"bury", true},
                                                {"minSpace", 1}}},
                            {"lapse", QJsonObject{{"delays", QJsonArray{10}},
                                                  {"mult", 0},
                                                  {"minInt", 1},
                                                  {"leechFails", 8},
                                                  {"leechAction", 0}}}}}};
}

QJsonObject collectionOptions() {
  // curDeck and curModel point at the written deck and note type; curModel is stored as the id in
  // text.
  return {{"nextPos", 1},
          {"estTimes", true},
          {"activeDecks", QJsonArray{1}},
          {"sortType", "noteFld"},
          {"timeLim", 0},
          {"sortBackwards", false},
          {"addToCur", true},
          {"curDeck", deckId},
          {"newSpread", 0},
          {"dueCounts", true},
          {"curModel", QString::number(modelId)},
          {"collapseTime", 1200}};
}

// A field's text as the note's HTML: the plain text escaped.
QString html(const QString &text) { return text.toHtmlEscaped(); }

// The first eight hex digits of the SHA-1 of the sort field, as a number.
qint64 checksum(const QString &sortField) {
  // For example, a hash whose hex starts with a1b2c3d4 gives 0xa1b2c3d4, which is 2712847316. The
  // hash is taken of the plain question, before HTML escaping.
  return QCryptographicHash::hash(sortField.toUtf8(), QCryptographicHash::Sha1)
      .toHex()
      .left(8)
      .toLongLong(nullptr, 16);
}

void run(QSqlQuery &query, const QString &path) {
  // A failed statement becomes a FileError naming the collection path, with the database's own
  // message.
  if (!query.exec())
    throw FileError(FileError::Operation::Write, path,
                    query.lastError().text());
}

void writeCollection(const QString &path, const QString &deckName,
                     const QStringList &lines) {
  // Each call gets a fresh connection name, so repeated or parallel writes never share Qt's named
  // connection.
  const QString connection = QUuid::createUuid().toString();
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.open())
      throw FileError(FileError::Operation::Write, path, db.lastError().text());
    QSqlQuery query(db);
    // Tables and indices are created one at a time, and the first failure stops the write.
    for (const char *statement : schema)
      if (!query.exec(QLatin1String(statement)))
        throw FileError(FileError::Operation::Write, path,
                        query.lastError().text());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject decks{
        {"1", deck(defaultDeckId, "Default", now)},
        {QString::number(deckId), deck(deckId, deckName, now)}};
    query.prepare(
        "insert into col values (1, ?, ?, ?, 11, 0, 0, 0, ?, ?, ?, ?, '{}')");
    // crt is rounded down to a whole day in seconds: for example, now 100000 gives 86400.
    query.addBindValue(now / 86400 * 86400);
    // mod and scm both get the current time in milliseconds.
    query.addBindValue(nowMs);
    query.addBindValue(nowMs);
    query.addBindValue(compact(collectionOptions()));
    query.addBindValue(compact({{QString::number(modelId), noteType(now)}}));
    query.addBindValue(compact(decks));
    query.addBindValue(compact(deckOptions()));
    run(query, path);

    // All notes and cards go in as one transaction, committed after the last line.
    db.transaction();
    QSqlQuery note(db);
    note.prepare(
        "insert into notes values (?, ?, ?, ?, -1, '', ?, ?, ?, 0, '')");
    QSqlQuery card(db);
    // Fixed values: ord 0, usn -1, zeros for the scheduling columns and empty data. The
    // placeholders take id, nid, did, mod and due.
    card.prepare("insert into cards values (?, ?, ?, 0, ?, -1, 0, 0, ?, 0, 0, "
                 "0, 0, 0, 0, 0, 0, '')");
    // Ids count up from the current millisecond time. The first note gets nowMs + 1, and its card
    // takes the same number as both its id and its nid. For example, nowMs 1000 with three lines
    // gives 1001, 1002 and 1003.
    qint64 id = nowMs;
    // due numbers the new cards 1, 2, 3 … in the order of the lines.
    int due = 0;
    for (const QString &line : lines) {
      // CardFields splits each line into question, answer, comment and transcription.
      const CardFields fields = CardFields::of(line);
      const QString question = html(fields.question);
      ++id;
      note.addBindValue(id);
      // Each note gets a random guid of 32 hex digits, with no braces or hyphens.
      note.addBindValue(QUuid::createUuid().toString(QUuid::Id128));
      note.addBindValue(modelId);
      note.addBindValue(now);
      // The four escaped fields are joined in fieldNames order by the U+001F separator.
      note.addBindValue(QStringList{question, html(fields.answer),
                                    html(fields.comment),
                                    html(fields.transcription)}
                            .join(fieldSeparator));
      note.addBindValue(question);
      // csum comes from the question as a number, through checksum.
      note.addBindValue(checksum(fields.question));
      run(note, path);
      card.addBindValue(id);
      card.addBindValue(id);
      card.addBindValue(deckId);
      card.addBindValue(now);
      card.addBindValue(++due);
      run(card, path);
    }
    // A failed commit throws; nothing is reported as written.
    if (!db.commit())
      throw FileError(FileError::Operation::Write, path, db.lastError().text());
  }
  // The connection is removed only once the database and its queries have been destroyed at the
  // end of the block.
  QSqlDatabase::removeDatabase(connection);
}

// Zips the collection and an empty media list into the package.
void zipPackage(const QString &collection, const QString &package) {
  int error = 0;
  // ZIP_TRUNCATE empties any file already at the package path in the temporary folder.
  zip_t *archive = zip_open(QFile::encodeName(package).constData(),
                            ZIP_CREATE | ZIP_TRUNCATE, &error);
  const auto fail = [&](const QString &reason) {
    throw FileError(FileError::Operation::Write, package, reason);
  };
  if (!archive) {
    zip_error_t why;
    // libzip's error code becomes its message, and the error record is released before the throw.
    zip_error_init_with_code(&why, error);
    const QString reason = QString::fromLocal8Bit(zip_error_strerror(&why));
    zip_error_fini(&why);
    fail(reason);
  }
  // A source that the archive did not take is still the caller's to free.
  const auto add = [archive](const char *name, zip_source_t *source) {
    if (!source)
      return false;
    if (zip_file_add(archive, name, source, 0) >= 0)
      return true;
    zip_source_free(source);
    return false;
  };
  // Static, because libzip reads the buffer only at zip_close. The length leaves out the
  // terminating zero, so the media member is the two bytes "{}".
  static const char media[] = "{}";
  // The && stops at the first failure, so media is not added when the collection could not be.
  const bool added =
      add("collection.anki2",
          zip_source_file(archive, QFile::encodeName(collection).constData(), 0,
                          -1)) &&
      add("media", zip_source_buffer(archive, media, sizeof media - 1, 0));
  // zip_close is where the archive is written. On failure, zip_discard frees the handle without
  // writing, once the message has been taken.
  if (!added || zip_close(archive) < 0) {
    const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
    zip_discard(archive);
    fail(reason);
  }
}

} // namespace

namespace AnkiPackageWriter {

void write(const QString &path, const QString &deckName,
           const QStringList &lines) {
  // The folder and everything in it are removed when write returns or throws.
  QTemporaryDir work;
  if (!work.isValid())
    throw FileError(FileError::Operation::Write, path, work.errorString());
  const QString collection = work.filePath(QStringLiteral("collection.anki2"));
  const QString package = work.filePath(QStringLiteral("package.apkg"));
  writeCollection(collection, deckName, lines);
  zipPackage(collection, package);
  // Only the finished package reaches path, copied by TextFile::copyFile.
  TextFile::copyFile(package, path);
}

} // namespace AnkiPackageWriter
