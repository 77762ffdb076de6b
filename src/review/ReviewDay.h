#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

// The day of the review: a day starts at 4 a.m. local time, so that a review after midnight still
// counts to the evening before. The clock is given, so that tests move through days.
namespace ReviewDay {

using Clock = std::function<QDateTime()>;

constexpr int StartHour = 4;

// The review day of a moment, in the time zone the system has at that moment.
QDate of(const QDateTime& moment);
// The clock of the system.
QDateTime systemNow();

} // namespace ReviewDay
