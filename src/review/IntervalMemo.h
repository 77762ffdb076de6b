#pragma once

#include "review/ReviewScheduler.h"

#include <QByteArray>
#include <QHash>

// The scheduler's interval after a card's reviews, worked out once for each shape of history.
// The scheduler looks only at the ratings and the days between the reviews, and cards learnt
// and reviewed on the days it named share both, so a long schedule has few shapes: reading it
// takes one replay for each shape rather than one for each card.
class IntervalMemo
{
public:
    // The reviews are in order of their days.
    int interval(const QList<ReviewScheduler::Review>& reviews);

private:
    // Beyond this many shapes, further ones are worked out without being kept.
    static constexpr qsizetype MaxShapes = 1 << 16;

    QHash<QByteArray, int> m_intervals;
    QByteArray m_shape;
};
