/*
 * Scans a protobuf message's fields in order. Each key is a varint whose low three bits are the
 * wire type and whose other bits are the field number. varint keeps the value of each occurrence
 * of the wanted varint field and skips every other field by the length its wire type gives,
 * returning nothing for damaged input.
 */
#include "decks/ProtobufFields.h"

namespace ProtobufFields {

namespace {

// Base 128, least significant group first: each byte gives 7 bits and a set high bit means more
// follow, so bytes 0xAC 0x02 give 0x2C | (2 << 7) = 300. Moves at past the bytes read; gives
// nothing when the input ends or ten bytes all have the high bit set.
std::optional<quint64> readVarint(QByteArrayView bytes, qsizetype& at)
{
    quint64 value = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[at++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<quint64> varint(QByteArrayView message, int field)
{
    std::optional<quint64> found;
    qsizetype at = 0;
    while (at < message.size()) {
        const std::optional<quint64> key = readVarint(message, at);
        if (!key)
            return std::nullopt;
        const quint64 wireType = *key & 7;
        const quint64 number = *key >> 3;
        quint64 skip = 0;
        switch (wireType) {
        case 0: {
            const std::optional<quint64> value = readVarint(message, at);
            if (!value)
                return std::nullopt;
            if (number == quint64(field))
                found = value;
            continue;
        }
        // Wire type 1 is eight fixed bytes, 2 a varint length then that many bytes, 5 four fixed
        // bytes; any other type makes the message unreadable here.
        case 1:
            skip = 8;
            break;
        case 2: {
            const std::optional<quint64> length = readVarint(message, at);
            if (!length)
                return std::nullopt;
            skip = *length;
            break;
        }
        case 5:
            skip = 4;
            break;
        default:
            return std::nullopt;
        }
        // A field that runs past the end of the message means the message is damaged.
        if (skip > quint64(message.size() - at))
            return std::nullopt;
        at += qsizetype(skip);
    }
    return found;
}

} // namespace ProtobufFields
