#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// The records of a list of fields: split at a separator and at line breaks, with CSV quoting:
// a field that starts with a double quote runs to the closing one and may hold the separator,
// line breaks and doubled quotes, which stand for one. A quote that is never closed is taken
// as it is, up to the end of its line. Fields are trimmed; blank lines make no record.
namespace DelimitedRecords {

QList<QStringList> split(QStringView text, QChar separator);

} // namespace DelimitedRecords
