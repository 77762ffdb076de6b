/*
 * Caches intervals under a key made of each review's day gap as four raw bytes followed by its
 * rating byte, replaying only on a miss.
 */
#include "review/IntervalMemo.h"

using namespace ReviewScheduler;

int IntervalMemo::interval(const QList<Review>& reviews)
{
    // Each review's rating and the days since the one before.
    m_shape.resize(0);
    for (qsizetype i = 0; i < reviews.size(); ++i) {
        // Reviews on days 10, 13 and 13 give gaps 0, 3 and 0.
        const qint32 days = i == 0 ? 0 : qint32(reviews[i - 1].day.daysTo(reviews[i].day));
        m_shape.append(reinterpret_cast<const char*>(&days), sizeof days);
        m_shape.append(char(reviews[i].rating));
    }
    const auto found = m_intervals.constFind(m_shape);
    if (found != m_intervals.cend())
        return *found;
    const int days = replay(reviews).interval;
    if (m_intervals.size() < MaxShapes)
        m_intervals.insert(m_shape, days);
    return days;
}
