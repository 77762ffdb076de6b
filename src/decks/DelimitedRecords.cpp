#include "decks/DelimitedRecords.h"

namespace DelimitedRecords {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Where the quoted field that opens at each double quote of the text ends: found for all of
// them in one pass from the end, so that a text of many quotes that never close is still read
// in linear time. closing(k) is the position of the quote that closes the field opened by the
// k-th quote, or -1.
class QuoteEnds
{
public:
    explicit QuoteEnds(QStringView text)
    {
        for (qsizetype i = text.indexOf(u'"'); i >= 0; i = text.indexOf(u'"', i + 1))
            m_quotes << i;
        // m_close[m]: the first quote from the m-th on that is not the first of a doubled pair.
        m_close.resize(m_quotes.size() + 2, -1);
        for (qsizetype m = m_quotes.size() - 1; m >= 0; --m) {
            const bool doubled = m + 1 < m_quotes.size() && m_quotes[m + 1] == m_quotes[m] + 1;
            m_close[m] = doubled ? m_close[m + 2] : m_quotes[m];
        }
    }

    // The closing quote of the field opened by the quote at position, which must be a quote.
    qsizetype closing(qsizetype position)
    {
        while (m_quotes[m_next] < position)
            ++m_next;
        return m_close[m_next + 1];
    }

private:
    QList<qsizetype> m_quotes;
    QList<qsizetype> m_close;
    qsizetype m_next = 0;
};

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
    QuoteEnds quoteEnds(text);
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == separator) {
            endField();
            ++i;
        } else if (isLineEnd(c)) {
            i += c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            endRecord();
        } else if (!fieldStarted && (c == u' ' || c == u'\t')) {
            field += c;
            ++i;
        } else if (const qsizetype close = !fieldStarted && c == u'"' ? quoteEnds.closing(i) : -1;
                   close >= 0) {
            // The quoted text, its doubled quotes made single.
            for (qsizetype from = i + 1; from < close;) {
                const qsizetype quote = std::min(text.indexOf(u'"', from), close);
                field += text.sliced(from, quote - from);
                if (quote < close)
                    field += u'"';
                from = quote + 2;
            }
            fieldStarted = true;
            i = close + 1;
        } else {
            // The run of text up to the next separator or line end, a quote that does not
            // open a field among it.
            qsizetype end = i + 1;
            while (end < text.size() && text[end] != separator && !isLineEnd(text[end]))
                ++end;
            field += text.sliced(i, end - i);
            fieldStarted = true;
            i = end;
        }
    }
    if (fieldStarted || !field.isEmpty() || !record.isEmpty())
        endRecord();
    return records;
}

} // namespace DelimitedRecords
