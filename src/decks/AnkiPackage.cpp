/*
 * Chooses which collection member of an Anki package to read, unpacks it into a temporary folder
 * and hands that file to AnkiCollection::read. The choice follows the version number in a meta
 * member when there is one, and otherwise the newest name present. Only the newest kind is
 * zstd-unpacked; the others are copied as they are. Both paths stop at a size bound.
 */
#include "decks/AnkiPackage.h"

#include "cards/FileError.h"
#include "decks/AnkiCollection.h"
#include "decks/DeckError.h"
#include "decks/DeckLimits.h"
#include "decks/PackageArchive.h"
#include "decks/ProtobufFields.h"
#include "decks/ZstdFrames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace AnkiPackage {

namespace {

const QString oldest = QStringLiteral("collection.anki2");
const QString older = QStringLiteral("collection.anki21");
const QString newest = QStringLiteral("collection.anki21b");

constexpr qint64 maxMetaBytes = 64 * 1024;

// The collection that meta names by its version (1, 2, 3 for the three kinds), or, without
// meta, the newest present.
QString collectionName(const PackageArchive& archive, const QString& path)
{
    if (!archive.contains(QStringLiteral("meta"))) {
        for (const QString& name : {newest, older, oldest}) {
            if (archive.contains(name))
                return name;
        }
        // With no collection member at all, the oldest name comes back, and read then reports the
        // collection missing.
        return oldest;
    }
    // meta is read only up to maxMetaBytes, both packed and unpacked.
    QByteArray meta = archive.member(QStringLiteral("meta"), maxMetaBytes);
    if (ZstdFrames::isCompressed(meta))
        meta = ZstdFrames::unpack(meta, maxMetaBytes, path);
    // The version is field 1 as a varint, and 1 if that field is absent. For example, 2 picks
    // older, and 5 picks newest.
    const quint64 version = ProtobufFields::varint(meta, 1).value_or(1);
    if (version >= 3)
        return newest;
    return version == 2 ? older : oldest;
}

} // namespace

bool isPackage(const PackageArchive& archive)
{
    return archive.contains(oldest) || archive.contains(older) || archive.contains(newest);
}

Deck read(const PackageArchive& archive, const QString& path)
{
    const QString name = collectionName(archive, path);
    if (!archive.contains(name))
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the package's collection is "
                                                             "missing"));
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw FileError(FileError::Operation::CreateFolder, QDir::tempPath(),
                        folder.errorString());
    // The collection is unpacked under a name of the program's own, never the member's.
    QFile collection(folder.filePath(QStringLiteral("collection.sqlite")));
    if (!collection.open(QIODevice::WriteOnly))
        throw FileError(FileError::Operation::Write, collection.fileName(),
                        collection.errorString());
    if (name == newest) {
        const QByteArray packed = archive.member(name, DeckLimits::maxMemberBytes);
        // The unpacked size may reach maxRatio times the packed size, never less than freeGrowth
        // and never more than maxMemberBytes.
        const qint64 bound = std::min(
            DeckLimits::maxMemberBytes,
            std::max(DeckLimits::freeGrowth, qint64(packed.size()) * DeckLimits::maxRatio));
        ZstdFrames::unpackTo(packed, collection, bound, path);
    } else {
        archive.copyMember(name, collection, DeckLimits::maxMemberBytes);
    }
    // The file is flushed and closed before the SQLite reader opens it by name.
    if (!collection.flush())
        throw FileError(FileError::Operation::Write, collection.fileName(),
                        collection.errorString());
    collection.close();
    // The temporary folder lives until this returns, so the file exists while it is read and is
    // removed afterwards.
    return AnkiCollection::read(collection.fileName(), path);
}

} // namespace AnkiPackage
