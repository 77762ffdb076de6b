/*
 * Reads and writes one card's line: the dictionary, a tab, the card, a tab, then reviews separated
 * by spaces, each a date, a colon and a rating digit from 1 to 4 or L for learnt. Reading bounds
 * the length, splits the line on its first and last tab and parses every review by hand, failing
 * the whole line on any bad, out-of-order or excess review.
 */
#include "review/ScheduleLine.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace ReviewScheduler;

namespace ScheduleLine {

namespace {

// The value of the count digits at from, or -1 when one is not a digit.
int digitsAt(QByteArrayView text, qsizetype from, qsizetype count)
{
    int value = 0;
    // Callers keep from plus count within text; a count of 0 gives 0.
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A day as the file writes it, 2026-12-10; read by hand, as a long schedule has many.
QDate readDay(QByteArrayView text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    // An impossible date, such as month 13, gives an invalid QDate, which readReview rejects.
    return QDate(year, month, day);
}

bool readReview(QByteArrayView field, Review& review)
{
    const qsizetype colon = field.indexOf(':');
    if (colon < 0)
        return false;
    const QDate day = readDay(field.first(colon));
    const QByteArrayView rating = field.sliced(colon + 1);
    // At most nine digits keep the value within int: 999999999 is below 2147483647.
    if (!day.isValid() || rating.isEmpty() || rating.size() > 9)
        return false;
    // L is tried before digits; a learnt review is read back as Good.
    if (rating == "L") {
        review = {day, Rating::Good, true};
        return true;
    }
    const int value = digitsAt(rating, 0, rating.size());
    if (value < 1 || value > 4)
        return false;
    review = {day, Rating(value), false};
    return true;
}

void appendReview(QByteArray& text, const Review& review)
{
    char field[16];
    const int length = std::snprintf(field, sizeof field, "%04d-%02d-%02d:", review.day.year(),
                                     review.day.month(), review.day.day());
    text.append(field, length);
    // '0' plus the rating gives one of the digits 1 to 4 that readReview accepts.
    text.append(review.learnt ? 'L' : char('0' + static_cast<int>(review.rating)));
}

// A line longer than this many UTF-16 units is not one the program wrote.
constexpr qsizetype MaxLineLength = 64 * 1024;

bool tooLong(QByteArrayView line)
{
    // A UTF-8 byte makes at most one UTF-16 unit, and three bytes at least one.
    if (line.size() <= MaxLineLength)
        return false;
    // A line of 100000 bytes must be decoded to count its units; one of more than 196608 bytes
    // surely holds more than 65536.
    return line.size() > 3 * MaxLineLength || QString::fromUtf8(line).size() > MaxLineLength;
}

} // namespace

bool blank(QByteArrayView line)
{
    // An empty line is blank too; CR and LF are not in the set.
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; });
}

bool read(QByteArrayView line, Fields& fields, QList<Review>& reviews, qsizetype maxReviews)
{
    if (tooLong(line))
        return false;
    const std::optional<Fields> found = ScheduleLine::fields(line);
    if (!found || !readReviews(found->reviews, reviews, maxReviews))
        return false;
    fields = *found;
    return true;
}

qint32 dueAfter(const QList<Review>& reviews, int interval)
{
    return qint32(reviews.last().day.toJulianDay() + interval);
}

std::optional<Fields> fields(QByteArrayView line)
{
    const qsizetype first = line.indexOf('\t');
    const qsizetype last = line.lastIndexOf('\t');
    // These checks keep the dictionary, card and reviews fields each non-empty; with a single tab,
    // first equals last and the line fails.
    if (first <= 0 || last <= first + 1 || last + 1 == line.size())
        return std::nullopt;
    // The card field spans everything between the first and last tab, tabs included.
    return Fields{line.first(first), line.sliced(first + 1, last - first - 1),
                  line.sliced(last + 1)};
}

bool readReviews(QByteArrayView text, QList<Review>& reviews, qsizetype maxReviews)
{
    reviews.clear();
    qsizetype from = 0;
    while (from < text.size()) {
        const void* space = std::memchr(text.data() + from, ' ', text.size() - from);
        const qsizetype end = space ? static_cast<const char*>(space) - text.data() : text.size();
        if (end > from) {
            Review review;
            if (!readReview(text.sliced(from, end - from), review))
                return false;
            // The program writes a card's reviews in order of their days.
            if (!reviews.isEmpty() && review.day < reviews.last().day)
                return false;
            // Equal days pass the order check; a review beyond maxReviews fails the whole line
            // rather than being dropped.
            if (reviews.size() == maxReviews)
                return false;
            reviews.append(review);
        }
        from = end + 1;
    }
    return !reviews.isEmpty();
}

QByteArray line(QByteArrayView dictionary, QByteArrayView card, std::span<const Review> reviews)
{
    QByteArray text;
    // Each review takes 13 bytes: a 10-character date, the colon, the rating and a space; the 2
    // are the tabs.
    text.reserve(dictionary.size() + card.size() + 2 + reviews.size() * 13);
    text.append(dictionary).append('\t').append(card).append('\t');
    for (const Review& review : reviews) {
        if (&review != reviews.data())
            text.append(' ');
        appendReview(text, review);
    }
    return text;
}

} // namespace ScheduleLine
