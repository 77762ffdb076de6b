#include "review/ScheduleFile.h"

#include "cards/TextFile.h"

#include <QFileInfo>

using namespace ReviewScheduler;

namespace ScheduleFile {

namespace {

// A line longer than this is not one the program wrote.
constexpr qsizetype MaxLineLength = 64 * 1024;

QString reviewText(const Review& review)
{
    const QString rating = review.learnt ? QStringLiteral("L")
                                         : QString::number(static_cast<int>(review.rating));
    return review.day.toString(Qt::ISODate) + u':' + rating;
}

// The number of count digits at from, or -1 when one is not a digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// A day as the file writes it, 2026-12-10; read by hand, as a long schedule has many.
QDate readDay(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

bool readReview(QStringView field, Review& review)
{
    const qsizetype colon = field.indexOf(u':');
    if (colon < 0)
        return false;
    review.day = readDay(field.left(colon));
    const QStringView rating = field.mid(colon + 1);
    if (!review.day.isValid())
        return false;
    if (rating == u"L") {
        review = {review.day, Rating::Good, true};
        return true;
    }
    bool ok = false;
    const int value = rating.toInt(&ok);
    if (!ok || value < 1 || value > 4)
        return false;
    review = {review.day, Rating(value), false};
    return true;
}

bool readReviews(QStringView text, QList<Review>& reviews)
{
    for (QStringView field : text.split(u' ', Qt::SkipEmptyParts)) {
        Review review;
        if (!readReview(field, review))
            return false;
        // The program writes a card's reviews in order of their days.
        if (!reviews.isEmpty() && review.day < reviews.last().day)
            return false;
        reviews.append(review);
    }
    return !reviews.isEmpty() && reviews.size() <= Schedule::MaxReviews;
}

} // namespace

QStringList lines(const ScheduledCards& cards)
{
    QStringList out;
    out.reserve(cards.size());
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        QStringList reviews;
        for (const Review& review : it->reviews)
            reviews.append(reviewText(review));
        out.append(it.key().first + u'\t' + it.key().second + u'\t' + reviews.join(u' '));
    }
    return out;
}

ScheduledCards fromLines(const QStringList& lines, qsizetype* unread)
{
    ScheduledCards cards;
    qsizetype notRead = 0;
    // The cards of one dictionary share its name.
    QString dictionary;
    for (const QString& line : lines) {
        if (QStringView(line).trimmed().isEmpty())
            continue;
        const qsizetype first = line.indexOf(u'\t');
        const qsizetype last = line.lastIndexOf(u'\t');
        QList<Review> reviews;
        if (cards.size() >= Schedule::MaxCards || line.size() > MaxLineLength || first <= 0 ||
            last <= first + 1 || !readReviews(QStringView(line).mid(last + 1), reviews)) {
            ++notRead;
            continue;
        }
        if (QStringView(line).left(first) != dictionary)
            dictionary = line.left(first);
        const ScheduleKey key{dictionary, line.mid(first + 1, last - first - 1)};
        const ScheduledCard card{reviews, replay(reviews)};
        // The file is written in the order of the keys: each card goes at the end.
        if (cards.isEmpty() || cards.lastKey() < key)
            cards.insert(cards.cend(), key, card);
        else
            cards.insert(key, card);
    }
    if (unread)
        *unread = notRead;
    return cards;
}

Read read(const QString& path)
{
    Read result;
    if (!QFileInfo::exists(path))
        return result;
    result.schedule = Schedule(fromLines(TextFile::readLines(path), &result.unread));
    return result;
}

void write(const QString& path, const ScheduledCards& cards)
{
    TextFile::writeLines(path, lines(cards));
}

} // namespace ScheduleFile
