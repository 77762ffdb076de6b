/*
 * Sums the history over the dayCount days up to today, for all dictionaries and for the open one,
 * and counts the days in a row with learning.
 */
#include "cards/ProgressSummary.h"

#include <QSet>

namespace {

void addTo(LearningHistory::Counts& sum, const LearningHistory::Counts& counts)
{
    sum.shown += counts.shown;
    sum.learnt += counts.learnt;
    sum.seconds += counts.seconds;
}

} // namespace

ProgressSummary summarise(const LearningHistory& history, const QString& openDictionary,
                          QDate today, int dayCount)
{
    ProgressSummary summary;
    // first lies dayCount - 1 days before today, so 7 days run from six days back to today.
    const QDate first = today.addDays(1 - dayCount);
    for (QDate day = first; day <= today; day = day.addDays(1))
        summary.days.append(day);
    summary.all.resize(dayCount);
    summary.open.resize(dayCount);

    // Entries outside the window count here too, so a run longer than dayCount is counted whole.
    QSet<QDate> learningDays;
    for (auto it = history.entries().cbegin(); it != history.entries().cend(); ++it) {
        const QDate day = it.key().first;
        if (it->shown > 0 || it->learnt > 0)
            learningDays.insert(day);
        if (day < first || day > today)
            continue;
        const qsizetype index = first.daysTo(day);
        addTo(summary.all[index], *it);
        if (it.key().second == openDictionary)
            addTo(summary.open[index], *it);
    }

    // Starting from yesterday when today has no learning yet keeps a run from breaking before
    // today's learning: learning yesterday and the day before, but not yet today, gives 2.
    QDate day = learningDays.contains(today) ? today : today.addDays(-1);
    while (learningDays.contains(day)) {
        ++summary.daysInARow;
        day = day.addDays(-1);
    }
    return summary;
}

LearningHistory::Counts totalOf(const QList<LearningHistory::Counts>& days)
{
    // The counts of every day in the list are added into one total.
    LearningHistory::Counts sum;
    for (const LearningHistory::Counts& counts : days)
        addTo(sum, counts);
    return sum;
}
