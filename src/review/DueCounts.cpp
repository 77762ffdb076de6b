/*
 * Tallies cards by dictionary and Julian due day, and sums one dictionary's days up to a date on
 * demand.
 */
#include "review/DueCounts.h"

#include <algorithm>

void DueCounts::add(QByteArrayView dictionary, qint32 due)
{
    ++m_cards;
    // Comparing raw bytes with the last name skips decoding and searching while one dictionary's
    // cards run together.
    if (m_last < 0 || dictionary != m_lastName) {
        const QString name = QString::fromUtf8(dictionary);
        m_lastName = dictionary.toByteArray();
        m_last = std::find_if(m_dictionaries.cbegin(), m_dictionaries.cend(),
                              [&name](const Dictionary& d) { return d.name == name; }) -
                 m_dictionaries.cbegin();
        // No match leaves the index at size, which then names the appended entry.
        if (m_last == m_dictionaries.size())
            m_dictionaries.append({name, {}});
    }
    ++m_dictionaries[m_last].byDay[due];
}

qsizetype DueCounts::dueOn(const QString& dictionary, QDate day) const
{
    const qint64 today = day.toJulianDay();
    qsizetype count = 0;
    for (const Dictionary& d : m_dictionaries) {
        if (d.name != dictionary)
            continue;
        for (auto it = d.byDay.cbegin(); it != d.byDay.cend() && it.key() <= today; ++it)
            count += it.value();
    }
    return count;
}
