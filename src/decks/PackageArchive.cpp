/*
 * Wraps a libzip archive opened read-only with a consistency check. The constructor opens it and
 * the destructor discards it; member and copyMember both go through readMember, which finds a
 * member by name, bounds its size and streams its unpacked bytes in chunks to a sink that either
 * gathers them in memory or writes them to a file.
 */
#include "decks/PackageArchive.h"

#include "cards/FileError.h"
#include "decks/DeckError.h"
#include "decks/DeckLimits.h"

#include <QFile>

#include <zip.h>

#include <memory>

bool PackageArchive::looksLikeZip(QByteArrayView beginning)
{
    return beginning.startsWith("PK\x03\x04") || beginning.startsWith("PK\x05\x06");
}

PackageArchive::PackageArchive(const QString& path) : m_path(path)
{
    {
        // Opening with QFile first gives a FileError with the system's reason for a missing or
        // unreadable file; the file is closed at the end of this block.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(FileError::Operation::Read, path, file.errorString());
    }
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // After the file proved readable, any failure to open it as a zip is reported as a damaged
    // package.
    if (!m_zip)
        DeckError::damagedPackage(path);
}

PackageArchive::~PackageArchive()
{
    zip_discard(m_zip);
}

bool PackageArchive::contains(const QString& name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

template<typename Sink>
void PackageArchive::readMember(const QString& name, qint64 maxBytes, Sink&& sink) const
{
    // A name that is not found counts as damage here; callers test contains first when a member is
    // optional.
    const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), 0);
    if (index < 0)
        DeckError::damagedPackage(m_path);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        DeckError::damagedPackage(m_path);
    // The sizes the package declares bound the member before a byte is unpacked; the count
    // of the bytes unpacked bounds it whatever the package declares.
    const qint64 limit = std::min<qint64>(
        maxBytes, std::max<qint64>(DeckLimits::freeGrowth,
                                   qint64(stat.comp_size) * DeckLimits::maxRatio));
    // The limit is the smaller of maxBytes and the larger of freeGrowth and the compressed size
    // times maxRatio, so a small member may still grow by freeGrowth while one that would grow
    // much more than its compressed size allows is refused before unpacking.
    if (stat.size > zip_uint64_t(limit))
        DeckError::packageTooLarge(m_path);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_zip, zip_uint64_t(index), 0), &zip_fclose);
    if (!file)
        DeckError::damagedPackage(m_path);
    // One 64 KiB buffer is reused for every read.
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (read < 0)
            DeckError::damagedPackage(m_path);
        if (read == 0)
            break;
        total += read;
        // Checked before the sink is called, so the sink never receives bytes past the limit.
        if (total > limit)
            DeckError::packageTooLarge(m_path);
        sink(QByteArrayView(chunk.constData(), read));
    }
    // More or fewer bytes than the declared size means the package is damaged.
    if (zip_uint64_t(total) != stat.size)
        DeckError::damagedPackage(m_path);
}

QByteArray PackageArchive::member(const QString& name, qint64 maxBytes) const
{
    QByteArray bytes;
    readMember(name, maxBytes, [&bytes](QByteArrayView chunk) { bytes += chunk; });
    return bytes;
}

void PackageArchive::copyMember(const QString& name, QFile& out, qint64 maxBytes) const
{
    readMember(name, maxBytes, [&out](QByteArrayView chunk) {
        // A short write throws FileError, which stops the reading; the member file is closed by
        // its unique_ptr.
        if (out.write(chunk.data(), chunk.size()) != chunk.size())
            throw FileError(FileError::Operation::Write, out.fileName(), out.errorString());
    });
}
