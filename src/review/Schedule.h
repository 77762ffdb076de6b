#pragma once

#include "review/ReviewScheduler.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>
#include <set>
#include <utility>

// A card of the schedule: its dictionary's file name and its line as it was learnt.
using ScheduleKey = std::pair<QString, QString>;

struct ScheduledCard
{
    QList<ReviewScheduler::Review> reviews;
    // What the reviews make of it, kept beside them.
    ReviewScheduler::State state;
};

// The schedule's cards as the file holds them, in the order of their keys. Implicitly shared,
// so that a save takes them without a copy.
using ScheduledCards = QMap<ScheduleKey, ScheduledCard>;

// The share of reviews remembered: every review of the review screen, and how many of them were
// not "forgotten".
struct Retention
{
    qsizetype reviews = 0;
    qsizetype remembered = 0;
};

// The schedule of the review: the learnt cards of every dictionary with their reviews, the day
// each is due, and an index by dictionary and due day, so that the next due card is found
// without a look at the others. A forgotten card has gone back to the drill and is not due until
// it is learnt there again.
class Schedule
{
public:
    // The bounds of the file: cards beyond the first MaxCards and reviews of a card beyond the
    // latest MaxReviews are not kept.
    static constexpr qsizetype MaxCards = 1'000'000;
    static constexpr qsizetype MaxReviews = 1000;

    Schedule() = default;
    explicit Schedule(ScheduledCards cards);

    // A card learnt on day enters the schedule; a card it holds already is learnt again.
    void enter(const ScheduleKey& key, QDate day);
    // Takes back the latest entering of the card: its last review, and the card with it when
    // that was its only one.
    void takeBack(const ScheduleKey& key);
    // A review of a card the schedule holds; false when it holds none.
    bool review(const ScheduleKey& key, QDate day, ReviewScheduler::Rating rating);

    bool contains(const ScheduleKey& key) const { return m_cards.contains(key); }
    const ScheduledCard* find(const ScheduleKey& key) const;
    // The dictionary's card due longest, when one is due on day.
    std::optional<ScheduleKey> nextDue(const QString& dictionary, QDate day) const;
    qsizetype dueCount(const QString& dictionary, QDate day) const;
    // The cards of every dictionary falling due on each of days days from day on: the first
    // count also holds the cards overdue.
    QList<qsizetype> forecast(QDate day, int days) const;
    Retention retention() const;

    const ScheduledCards& cards() const { return m_cards; }
    // Counts changes, so that a save writes the file only after one.
    quint64 generation() const { return m_generation; }

private:
    static bool waitsForDrill(const ScheduledCard& card);
    void index(const ScheduleKey& key, const ScheduledCard& card);
    void unindex(const ScheduleKey& key, const ScheduledCard& card);
    void replace(const ScheduleKey& key, QList<ReviewScheduler::Review> reviews);

    ScheduledCards m_cards;
    QHash<QString, std::set<std::pair<QDate, QString>>> m_dueByDictionary;
    quint64 m_generation = 0;
};
