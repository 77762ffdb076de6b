#include "decks/DelimitedRecords.h"

namespace DelimitedRecords {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The end of the quoted field that opens at quote: the index of its closing quote, or -1.
qsizetype closingQuote(QStringView text, qsizetype quote)
{
    for (qsizetype i = quote + 1; i < text.size(); ++i) {
        if (text[i] != u'"')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'"')
            ++i;
        else
            return i;
    }
    return -1;
}

} // namespace

QList<QStringList> split(QStringView text, QChar separator)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool fieldStarted = false;
    const auto endField = [&] {
        record << field.trimmed();
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        const bool blank = std::all_of(record.cbegin(), record.cend(),
                                       [](const QString& f) { return f.isEmpty(); });
        if (!blank || record.size() > 1)
            records << record;
        record.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"' && !fieldStarted) {
            const qsizetype close = closingQuote(text, i);
            if (close >= 0) {
                for (qsizetype j = i + 1; j < close; ++j) {
                    field += text[j];
                    if (text[j] == u'"')
                        ++j;
                }
                fieldStarted = true;
                i = close + 1;
                continue;
            }
        }
        if (c == separator) {
            endField();
        } else if (isLineEnd(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            field += c;
            if (c != u' ' && c != u'\t')
                fieldStarted = true;
        }
        ++i;
    }
    if (fieldStarted || !field.isEmpty() || !record.isEmpty())
        endRecord();
    return records;
}

} // namespace DelimitedRecords
