/*
 * Keeps one list of removals for all dictionaries, trimmed per dictionary, and puts a removal's
 * line back into its dictionary. record appends a removal and drops the oldest of its dictionary
 * once that dictionary holds more than Kept. takeLast and latestElsewhere scan from the newest
 * end, so removals come back most recent first.
 */
#include "engine/Removals.h"

#include "cards/StringList.h"
#include "engine/DictionaryLines.h"

#include <algorithm>

void Removals::record(Removal removal)
{
    // Copied before the move, which may leave removal empty.
    const QString dictPath = removal.dictPath;
    m_removals.append(std::move(removal));
    const auto sameDictionary = [&dictPath](const Removal& r) { return r.dictPath == dictPath; };
    // Each call adds one removal, so at most one is over the limit and erasing the first match,
    // that dictionary's oldest, brings the count back to Kept.
    if (std::count_if(m_removals.cbegin(), m_removals.cend(), sameDictionary) > Kept)
        m_removals.erase(std::find_if(m_removals.begin(), m_removals.end(), sameDictionary));
}

bool Removals::takeLast(const QString& dictPath, Removal& removal)
{
    for (qsizetype i = m_removals.size() - 1; i >= 0; --i)
        if (m_removals.at(i).dictPath == dictPath) {
            removal = m_removals.takeAt(i);
            return true;
        }
    return false;
}

const Removal* Removals::latestElsewhere(const QString& dictPath) const
{
    for (auto it = m_removals.crbegin(); it != m_removals.crend(); ++it)
        if (it->dictPath != dictPath)
            return &*it;
    return nullptr;
}

void putBack(const Removal& removal, StringList& dictionary)
{
    dictionary.BeginUpdate();
    if (!removal.replacement.isEmpty()) {
        const qsizetype replacement =
            DictionaryLines::indexOfExactLine(dictionary, removal.replacement);
        if (replacement >= 0)
            dictionary.removeAt(replacement);
    }
    if (removal.index >= 0)
        dictionary.insert(qMin(removal.index, dictionary.count()), removal.line);
    dictionary.EndUpdate();
}
