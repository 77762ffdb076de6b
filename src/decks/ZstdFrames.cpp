/*
 * Unpacks zstd data with a limit on its size. unpack and unpackTo both go through unpackInto,
 * which refuses a frame whose declared size exceeds maxBytes, then streams the data through one
 * decompression context in chunks of the library's recommended output size, counting the bytes and
 * passing each chunk to a sink that gathers them or writes them to a file.
 */
#include "decks/ZstdFrames.h"

#include "cards/FileError.h"
#include "decks/DeckError.h"

#include <QFile>

#include <zstd.h>

#include <memory>

namespace ZstdFrames {

namespace {

template<typename Sink>
void unpackInto(QByteArrayView packed, qint64 maxBytes, const QString& path, Sink&& sink)
{
    // The declared size comes from the first frame's header only; a size the frame does not
    // declare passes this check and is bounded by the counting below.
    const unsigned long long declared = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR)
        DeckError::damagedPackage(path);
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared > (unsigned long long)(maxBytes))
        DeckError::packageTooLarge(path);
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                       &ZSTD_freeDCtx);
    // A frame may ask for a window of up to 2 GB; 128 MB is the most a writer uses by default.
    ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, 27);
    QByteArray chunk(qsizetype(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    ZSTD_inBuffer in{packed.data(), size_t(packed.size()), 0};
    qint64 total = 0;
    // Starts non-zero so the loop runs at least once; after each call it is zero only when a frame
    // has been fully decoded and flushed.
    size_t left = 1;
    // Runs until all input is consumed and the last frame is complete, so several frames in a row
    // are all unpacked.
    while (in.pos < in.size || left != 0) {
        ZSTD_outBuffer out{chunk.data(), size_t(chunk.size()), 0};
        const size_t before = in.pos;
        left = ZSTD_decompressStream(context.get(), &out, &in);
        if (ZSTD_isError(left))
            DeckError::damagedPackage(path);
        total += qint64(out.pos);
        // Counted after each call, so a frame that declares no size still stops once more than
        // maxBytes have come out.
        if (total > maxBytes)
            DeckError::packageTooLarge(path);
        sink(QByteArrayView(chunk.constData(), qsizetype(out.pos)));
        // The input ended inside a frame.
        if (out.pos == 0 && in.pos == before && in.pos == in.size && left != 0)
            DeckError::damagedPackage(path);
    }
}

} // namespace

bool isCompressed(QByteArrayView bytes)
{
    // Only the first four bytes are compared.
    return bytes.startsWith("\x28\xb5\x2f\xfd");
}

QByteArray unpack(QByteArrayView packed, qint64 maxBytes, const QString& path)
{
    QByteArray bytes;
    unpackInto(packed, maxBytes, path, [&bytes](QByteArrayView chunk) { bytes += chunk; });
    return bytes;
}

void unpackTo(QByteArrayView packed, QFile& out, qint64 maxBytes, const QString& path)
{
    unpackInto(packed, maxBytes, path, [&out](QByteArrayView chunk) {
        if (out.write(chunk.data(), chunk.size()) != chunk.size())
            throw FileError(FileError::Operation::Write, out.fileName(), out.errorString());
    });
}

} // namespace ZstdFrames
