#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Unpacking zstd-compressed members of a package, bounded: a frame that declares more than
// maxBytes is refused before it is unpacked, and the unpacking stops at maxBytes whatever the
// frame declares. Throws DeckError for damaged or too large data, naming path.
namespace ZstdFrames {

// Whether the bytes begin with a zstd frame's magic number.
bool isCompressed(QByteArrayView bytes);

QByteArray unpack(QByteArrayView packed, qint64 maxBytes, const QString& path);
void unpackTo(QByteArrayView packed, QFile& out, qint64 maxBytes, const QString& path);

} // namespace ZstdFrames
