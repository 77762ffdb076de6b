#pragma once

#include "cards/LearningHistory.h"

#include <QDate>
#include <QList>
#include <QString>

// What the progress view shows, taken from the learning history on a given day.
struct ProgressSummary
{
    using Counts = LearningHistory::Counts;

    // The days of the chart, oldest first, ending with today.
    QList<QDate> days;
    // The cards shown, the cards learnt and the time on each of those days, in all dictionaries
    // and in the open one.
    QList<Counts> all;
    QList<Counts> open;
    // Days in a row, ending today, on which cards were shown. A day not yet learnt today does
    // not break the run, which then ends yesterday.
    int daysInARow = 0;
};

ProgressSummary summarise(const LearningHistory& history, const QString& openDictionary,
                          QDate today, int dayCount = 30);

// The sum of the counts of several days.
LearningHistory::Counts totalOf(const QList<LearningHistory::Counts>& days);
