#pragma once

#include "review/DueCounts.h"
#include "review/ReviewScheduler.h"
#include "review/ScheduledCards.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <utility>

// A card's reviews and what they make of it.
struct ScheduledCard
{
    QList<ReviewScheduler::Review> reviews;
    ReviewScheduler::State state;
};

// The share of reviews remembered: every review of the review screen, and how many of them were
// not "forgotten".
struct Retention
{
    qsizetype reviews = 0;
    qsizetype remembered = 0;
};

// The schedule of the review: the learnt cards of every dictionary with their reviews and the
// day each is due. A forgotten card has gone back to the drill and is not due until it is learnt
// there again. The first look for a dictionary's next due card indexes its cards by due day, so
// that every later one finds it without a look at the others.
//
// A schedule read from its file at start may leave its cards there until they are first needed
// (see ScheduleFile.h): until then it answers the due counts from what the reading counted.
class Schedule
{
public:
    // The bounds of the file: cards beyond the first MaxCards and reviews of a card beyond the
    // latest MaxReviews are not kept.
    static constexpr qsizetype MaxCards = 1'000'000;
    static constexpr qsizetype MaxReviews = 1000;

    // Reads the cards; throws FileError.
    using Reader = std::function<ScheduledCards()>;

    Schedule() = default;
    explicit Schedule(ScheduledCards cards);
    Schedule(DueCounts counts, Reader read);

    // A card learnt on day enters the schedule; a card it holds already is learnt again.
    void enter(const ScheduleKey& key, QDate day);
    // Takes back the latest entering of the card: its last review, and the card with it when
    // that was its only one.
    void takeBack(const ScheduleKey& key);
    // A review of a card the schedule holds; false when it holds none.
    bool review(const ScheduleKey& key, QDate day, ReviewScheduler::Rating rating);

    bool contains(const ScheduleKey& key) const;
    std::optional<ScheduledCard> find(const ScheduleKey& key) const;
    // The dictionary's card due longest, when one is due on day; of cards due on one day, the
    // first in the order of their lines.
    std::optional<ScheduleKey> nextDue(const QString& dictionary, QDate day);
    qsizetype dueCount(const QString& dictionary, QDate day) const;
    // The cards of every dictionary falling due on each of days days from day on: the first
    // count also holds the cards overdue.
    QList<qsizetype> forecast(QDate day, int days) const;
    Retention retention() const;

    const ScheduledCards& cards() const { return read(); }
    bool isEmpty() const;
    // Whether the cards are in memory: a schedule whose cards were never needed has nothing to
    // write, and one whose reading failed must not be written over its file.
    bool isRead() const { return !m_read && !m_readFailed; }
    // Counts changes.
    quint64 generation() const { return m_generation; }

private:
    // A dictionary's cards that wait for no drill, by due day and line. The lines are views of
    // the cards' own, each taken out before its card changes.
    using DueIndex = std::set<std::pair<qint32, QByteArrayView>>;

    void replace(const ScheduleKey& key, QList<ReviewScheduler::Review> reviews);
    DueIndex& dueIndex(const QString& dictionary);
    // The cards, read first when they are not yet.
    ScheduledCards& read() const;

    mutable ScheduledCards m_cards;
    // Until the cards are read: what the reading at start counted, and how to read them.
    mutable std::optional<DueCounts> m_counts;
    mutable Reader m_read;
    mutable bool m_readFailed = false;
    QHash<QString, DueIndex> m_dueByDictionary;
    quint64 m_generation = 0;
    // The last due count, kept until the schedule or the question changes: the window asks for it
    // whenever it draws a card.
    struct DueCount
    {
        QString dictionary;
        QDate day;
        quint64 generation = 0;
        qsizetype count = 0;
    };
    mutable std::optional<DueCount> m_dueCount;
};
