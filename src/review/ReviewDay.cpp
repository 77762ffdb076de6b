/*
 * Maps a moment to its review day, and reads the system clock.
 */
#include "review/ReviewDay.h"

namespace ReviewDay {

QDate of(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    // Local 02:30 on the 5th gives the 4th.
    return local.time().hour() < StartHour ? local.date().addDays(-1) : local.date();
}

QDateTime systemNow()
{
    return QDateTime::currentDateTime();
}

} // namespace ReviewDay
