#pragma once

#include <QByteArrayView>

#include <optional>

// The few protobuf values a package's meta data and a note type's settings need: the value of
// a varint field of a message, the other fields skipped by their wire type.
namespace ProtobufFields {

// The last value of field number field, when it is a varint; nothing for a message that does
// not hold it or that is damaged.
std::optional<quint64> varint(QByteArrayView message, int field);

} // namespace ProtobufFields
