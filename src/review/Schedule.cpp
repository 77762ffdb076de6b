#include "review/Schedule.h"

using namespace ReviewScheduler;

Schedule::Schedule(ScheduledCards cards) : m_cards(std::move(cards))
{
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        index(it.key(), it.value());
}

bool Schedule::waitsForDrill(const ScheduledCard& card)
{
    return card.reviews.last().rating == Rating::Again;
}

void Schedule::index(const ScheduleKey& key, const ScheduledCard& card)
{
    if (waitsForDrill(card))
        return;
    m_dueByDictionary[key.first].insert({card.state.due, key.second});
}

void Schedule::unindex(const ScheduleKey& key, const ScheduledCard& card)
{
    auto found = m_dueByDictionary.find(key.first);
    if (found == m_dueByDictionary.end())
        return;
    found->erase({card.state.due, key.second});
    if (found->empty())
        m_dueByDictionary.erase(found);
}

void Schedule::replace(const ScheduleKey& key, QList<Review> reviews)
{
    const auto old = m_cards.constFind(key);
    if (old != m_cards.cend()) {
        unindex(key, *old);
        m_cards.remove(key);
    }
    ++m_generation;
    if (reviews.isEmpty())
        return;
    if (reviews.size() > MaxReviews)
        reviews.remove(0, reviews.size() - MaxReviews);
    const ScheduledCard card{reviews, replay(reviews)};
    m_cards.insert(key, card);
    index(key, card);
}

void Schedule::enter(const ScheduleKey& key, QDate day)
{
    if (!contains(key) && m_cards.size() >= MaxCards)
        return;
    QList<Review> reviews = contains(key) ? m_cards.value(key).reviews : QList<Review>();
    reviews.append({day, Rating::Good, true});
    replace(key, std::move(reviews));
}

void Schedule::takeBack(const ScheduleKey& key)
{
    if (!contains(key))
        return;
    QList<Review> reviews = m_cards.value(key).reviews;
    reviews.removeLast();
    replace(key, std::move(reviews));
}

bool Schedule::review(const ScheduleKey& key, QDate day, Rating rating)
{
    if (!contains(key))
        return false;
    QList<Review> reviews = m_cards.value(key).reviews;
    // A clock set back dates a review before the card's last: it counts on that last day, so
    // the reviews stay in order.
    reviews.append({std::max(day, reviews.last().day), rating});
    replace(key, std::move(reviews));
    return true;
}

const ScheduledCard* Schedule::find(const ScheduleKey& key) const
{
    const auto found = m_cards.constFind(key);
    return found == m_cards.cend() ? nullptr : &*found;
}

std::optional<ScheduleKey> Schedule::nextDue(const QString& dictionary, QDate day) const
{
    const auto found = m_dueByDictionary.constFind(dictionary);
    if (found == m_dueByDictionary.cend() || found->begin()->first > day)
        return std::nullopt;
    return ScheduleKey{dictionary, found->begin()->second};
}

qsizetype Schedule::dueCount(const QString& dictionary, QDate day) const
{
    const auto found = m_dueByDictionary.constFind(dictionary);
    if (found == m_dueByDictionary.cend())
        return 0;
    qsizetype count = 0;
    for (auto it = found->begin(); it != found->end() && it->first <= day; ++it)
        ++count;
    return count;
}

QList<qsizetype> Schedule::forecast(QDate day, int days) const
{
    QList<qsizetype> counts(days, 0);
    for (const ScheduledCard& card : m_cards) {
        if (waitsForDrill(card))
            continue;
        const qint64 offset = std::max<qint64>(0, day.daysTo(card.state.due));
        if (offset < days)
            ++counts[offset];
    }
    return counts;
}

Retention Schedule::retention() const
{
    Retention retention;
    for (const ScheduledCard& card : m_cards) {
        for (const Review& review : card.reviews) {
            if (review.learnt)
                continue;
            ++retention.reviews;
            retention.remembered += review.rating != Rating::Again;
        }
    }
    return retention;
}
