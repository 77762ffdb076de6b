/*
 * Keeps the learnt cards in ScheduledCards, either given at once or read on first need through a
 * Reader while DueCounts answers the counts. Every change goes through replace, which rewrites the
 * card's line and due day, raises the generation and keeps an already built due index in step.
 * enter, takeBack and review each take the reviews from find, alter them and hand them to replace.
 * Of the queries, only isEmpty and dueCount answer without reading.
 */
#include "review/Schedule.h"

#include "cards/FileError.h"
#include "review/ScheduleLine.h"

#include <QByteArray>

using namespace ReviewScheduler;

namespace {

qint32 julian(QDate day)
{
    return qint32(day.toJulianDay());
}

} // namespace

Schedule::Schedule(ScheduledCards cards) : m_cards(std::move(cards)) {}

Schedule::Schedule(DueCounts counts, Reader read)
    : m_counts(std::move(counts)), m_read(std::move(read))
{}

ScheduledCards& Schedule::read() const
{
    // The reader is dropped after its first call, whether it threw or not, so a failed read is
    // never retried and leaves m_cards as it was; dropping the counts turns dueCount and isEmpty
    // over to m_cards.
    if (m_read) {
        // A file that can no longer be read leaves the schedule empty for this run, and its
        // file as it is.
        try {
            m_cards = m_read();
        } catch (const FileError&) {
            m_readFailed = true;
        }
        m_read = nullptr;
        m_counts.reset();
    }
    return m_cards;
}

bool Schedule::isEmpty() const
{
    return m_counts ? m_counts->cards() == 0 : m_cards.isEmpty();
}

Schedule::DueIndex& Schedule::dueIndex(const QString& dictionary)
{
    auto found = m_dueByDictionary.find(dictionary);
    if (found != m_dueByDictionary.end())
        return *found;
    // Cards whose due is NeverDue stay out, so nextDue never offers them; the set orders its
    // entries by due day, then by the card's bytes.
    DueIndex& index = m_dueByDictionary[dictionary];
    const ScheduledCards& cards = read();
    const auto [first, last] = cards.dictionary(dictionary.toUtf8());
    for (qsizetype at = first; at < last; ++at) {
        if (cards.due(at) != ScheduledCards::NeverDue)
            index.insert({cards.due(at), cards.card(at)});
    }
    return index;
}

void Schedule::replace(const ScheduleKey& key, QList<Review> reviews)
{
    const QByteArray dictionary = key.first.toUtf8();
    const QByteArray card = key.second.toUtf8();
    // The old entry is erased before anything changes, while due(at) and card(at) still give the
    // values it was inserted with.
    const auto [at, found] = read().find(dictionary, card);
    const auto index = m_dueByDictionary.find(key.first);
    const bool indexed = index != m_dueByDictionary.end();
    if (found && indexed)
        index->erase({m_cards.due(at), m_cards.card(at)});
    // Any change, a removal included, makes the cached due count stale.
    ++m_generation;
    if (reviews.isEmpty()) {
        if (found)
            m_cards.remove(at);
        return;
    }
    // Of 1003 reviews, the first 3 are dropped and the latest 1000 kept.
    if (reviews.size() > MaxReviews)
        reviews.remove(0, reviews.size() - MaxReviews);
    // A card last rated Again goes back to the drill and is not due until it is learnt again.
    const qint32 due = reviews.last().rating == Rating::Again ? ScheduledCards::NeverDue
                                                              : julian(replay(reviews).due);
    QByteArray line = ScheduleLine::line(dictionary, card, reviews);
    if (found)
        m_cards.set(at, std::move(line), due);
    else
        m_cards.insert(at, std::move(line), due);
    // A dictionary that is not yet indexed gets its index built from the cards on its first
    // nextDue.
    if (indexed && due != ScheduledCards::NeverDue)
        index->insert({due, m_cards.card(at)});
}

void Schedule::enter(const ScheduleKey& key, QDate day)
{
    std::optional<ScheduledCard> card = find(key);
    // At MaxCards a new card is refused, while a card already held can still be learnt again.
    if (!card && m_cards.size() >= MaxCards)
        return;
    QList<Review> reviews = card ? std::move(card->reviews) : QList<Review>();
    // A clock set back dates the learning before the card's last review: it counts on that last
    // day, so the reviews stay in order.
    if (!reviews.isEmpty())
        day = std::max(day, reviews.last().day);
    reviews.append({day, Rating::Good, true});
    replace(key, std::move(reviews));
}

void Schedule::takeBack(const ScheduleKey& key)
{
    std::optional<ScheduledCard> card = find(key);
    if (!card)
        return;
    // Removing the only review leaves an empty list, which makes replace remove the card.
    card->reviews.removeLast();
    replace(key, std::move(card->reviews));
}

bool Schedule::review(const ScheduleKey& key, QDate day, Rating rating)
{
    std::optional<ScheduledCard> card = find(key);
    if (!card)
        return false;
    QList<Review>& reviews = card->reviews;
    // A clock set back dates a review before the card's last: it counts on that last day, so
    // the reviews stay in order.
    reviews.append({std::max(day, reviews.last().day), rating});
    replace(key, std::move(reviews));
    return true;
}

bool Schedule::contains(const ScheduleKey& key) const
{
    return read().find(key.first.toUtf8(), key.second.toUtf8()).second;
}

std::optional<ScheduledCard> Schedule::find(const ScheduleKey& key) const
{
    const auto [at, found] = read().find(key.first.toUtf8(), key.second.toUtf8());
    if (!found)
        return std::nullopt;
    QList<Review> reviews = m_cards.reviews(at);
    const State state = replay(reviews);
    return ScheduledCard{std::move(reviews), state};
}

std::optional<ScheduleKey> Schedule::nextDue(const QString& dictionary, QDate day)
{
    const DueIndex& index = dueIndex(dictionary);
    // The set's first entry has the earliest due day, so one look decides.
    if (index.empty() || index.begin()->first > julian(day))
        return std::nullopt;
    return ScheduleKey{dictionary, QString::fromUtf8(index.begin()->second)};
}

qsizetype Schedule::dueCount(const QString& dictionary, QDate day) const
{
    if (m_counts)
        return m_counts->dueOn(dictionary, day);
    // A repeated question between changes returns the cached count; a new generation, day or
    // dictionary counts again.
    if (m_dueCount && m_dueCount->dictionary == dictionary && m_dueCount->day == day &&
        m_dueCount->generation == m_generation)
        return m_dueCount->count;
    const auto [first, last] = m_cards.dictionary(dictionary.toUtf8());
    const qint32 today = julian(day);
    qsizetype count = 0;
    for (qsizetype at = first; at < last; ++at)
        count += m_cards.due(at) <= today;
    m_dueCount = DueCount{dictionary, day, m_generation, count};
    return count;
}

QList<qsizetype> Schedule::forecast(QDate day, int days) const
{
    QList<qsizetype> counts(days, 0);
    const qint32 first = julian(day);
    // Called for its effect: the cards must be in memory before m_cards is walked.
    read();
    for (qsizetype at = 0; at < m_cards.size(); ++at) {
        const qint32 due = m_cards.due(at);
        if (due == ScheduledCards::NeverDue)
            continue;
        // With day at Julian 100, a due of 97 counts at offset 0 and a due of 103 at offset 3,
        // when days exceeds 3.
        const qint64 offset = std::max<qint64>(0, qint64(due) - first);
        if (offset < days)
            ++counts[offset];
    }
    return counts;
}

Retention Schedule::retention() const
{
    Retention retention;
    read();
    for (qsizetype at = 0; at < m_cards.size(); ++at) {
        for (const Review& review : m_cards.reviews(at)) {
            // Learning entries are not reviews; Hard, Good and Easy count as remembered.
            if (review.learnt)
                continue;
            ++retention.reviews;
            retention.remembered += review.rating != Rating::Again;
        }
    }
    return retention;
}
