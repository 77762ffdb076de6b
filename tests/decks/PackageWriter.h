#pragma once

// Writing packages for the tests of hostile and damaged decks: zip archives by libzip, zstd
// frames by libzstd, collections by Qt's SQLite driver.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <zip.h>
#include <zstd.h>

struct PackageMember
{
    QString name;
    QByteArray bytes;
    // Stored as it is, not deflated.
    bool stored = false;
};

// Writes the members as a zip archive at path; false when libzip fails.
inline bool writeZip(const QString& path, const QList<PackageMember>& members)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE,
                              &error);
    if (!archive)
        return false;
    for (const PackageMember& member : members) {
        zip_source_t* source =
            zip_source_buffer(archive, member.bytes.constData(), zip_uint64_t(member.bytes.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, member.name.toUtf8().constData(), source, 0) : -1;
        if (index < 0 ||
            (member.stored && zip_set_file_compression(archive, zip_uint64_t(index),
                                                       ZIP_CM_STORE, 0) != 0)) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The buffers are read as the archive is written, on closing.
    return zip_close(archive) == 0;
}

// A zstd frame of bytes, declaring its size or not.
inline QByteArray zstdFrame(const QByteArray& bytes, bool declaresSize = true)
{
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, declaresSize ? 1 : 0);
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), Qt::Uninitialized);
    ZSTD_outBuffer output{out.data(), size_t(out.size()), 0};
    ZSTD_inBuffer input{bytes.constData(), size_t(bytes.size()), 0};
    size_t left = 0;
    do
        left = ZSTD_compressStream2(context, &output, &input, ZSTD_e_end);
    while (left != 0 && !ZSTD_isError(left));
    ZSTD_freeCCtx(context);
    out.truncate(qsizetype(output.pos));
    return out;
}

// A collection of the older kind at path, one Basic note type (Front, Back) and one deck, with
// a note for each list of fields; notes of no fields fill it with count empty notes.
inline bool writeCollection(const QString& path, const QList<QStringList>& notes,
                            int emptyNotes = 0)
{
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test-collection");
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            written =
                query.exec("CREATE TABLE col (models text, decks text)") &&
                query.exec("CREATE TABLE notes (id integer primary key, mid integer, flds text)") &&
                query.exec("CREATE TABLE cards (id integer primary key, nid integer, did integer, "
                           "ord integer)") &&
                query.exec("INSERT INTO col VALUES ('{\"7\": {\"name\": \"Basic\", \"flds\": "
                           "[{\"name\": \"Front\", \"ord\": 0}, {\"name\": \"Back\", \"ord\": 1}]}}', "
                           "'{\"1\": {\"name\": \"Words\"}}')");
            database.transaction();
            QSqlQuery note(database);
            QSqlQuery card(database);
            note.prepare("INSERT INTO notes VALUES (?, 7, ?)");
            card.prepare("INSERT INTO cards VALUES (?, ?, 1, 0)");
            qint64 id = 1;
            const auto addNote = [&](const QString& fields) {
                note.bindValue(0, id);
                note.bindValue(1, fields);
                card.bindValue(0, id);
                card.bindValue(1, id);
                written = written && note.exec() && card.exec();
                ++id;
            };
            for (const QStringList& fields : notes)
                addNote(fields.join(QChar(0x1f)));
            for (int i = 0; i < emptyNotes; ++i)
                addNote(QString(QChar(0x1f)));
            written = database.commit() && written;
            database.close();
        }
    }
    QSqlDatabase::removeDatabase("test-collection");
    return written;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
