#pragma once

#include "review/ReviewScheduler.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <optional>
#include <span>

// One line of the schedule's file, as UTF-8 bytes: fields parted by tabs,
//     English.txt <tab> cat = кошка <tab> 2026-12-10:L 2026-12-13:3 2026-12-20:1
// the dictionary's file name, the card's line as it was learnt, and its reviews: each the day and
// the rating (1 forgotten, 2 hard, 3 known, 4 easy), or L for the day it was learnt in the drill.
// The card's line is everything between the first tab and the last, so a tab in it does no harm.
namespace ScheduleLine {

struct Fields
{
    QByteArrayView dictionary;
    QByteArrayView card;
    QByteArrayView reviews;
};

// The line's three fields, none of them empty; nothing when it has fewer.
std::optional<Fields> fields(QByteArrayView line);
// A line with nothing but spaces and tabs, which the reading skips.
bool blank(QByteArrayView line);
// Reads a line that is not blank into its fields and reviews: false when it is longer than a line
// the program writes or its fields or reviews do not read.
bool read(QByteArrayView line, Fields& fields, QList<ReviewScheduler::Review>& reviews,
          qsizetype maxReviews);
// Calls line with each line of the text that is not empty: CR LF, a lone CR and a lone LF end
// one.
template <typename Line> void forEachLine(QByteArrayView text, Line&& line)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from < end) {
        const auto* feed = static_cast<const char*>(std::memchr(from, '\n', end - from));
        if (!feed)
            feed = end;
        const auto* cr = static_cast<const char*>(std::memchr(from, '\r', feed - from));
        const char* lineEnd = cr ? cr : feed;
        if (lineEnd > from)
            line(QByteArrayView(from, lineEnd));
        from = lineEnd + 1;
    }
}
// The day the reviews make a card due, as a Julian day, given the scheduler's interval after
// them.
qint32 dueAfter(const QList<ReviewScheduler::Review>& reviews, int interval);

// Reads the reviews into reviews, which it clears first: false unless there are some, each as
// the file writes it, in order of their days, and at most maxReviews.
bool readReviews(QByteArrayView text, QList<ReviewScheduler::Review>& reviews,
                 qsizetype maxReviews);
QByteArray line(QByteArrayView dictionary, QByteArrayView card,
                std::span<const ReviewScheduler::Review> reviews);

} // namespace ScheduleLine
