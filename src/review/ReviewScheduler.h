#pragma once

#include <QDate>
#include <QList>

// The scheduler of the review: the memory model of FSRS version 6 with its published default
// parameters, a desired retention of 0.9, whole days and no fuzz. It is a pure function of a
// card's reviews: each review's day and rating give the card's stability and difficulty, and
// from them the day it is next due and how likely it is to be remembered on any day.
//
// Reviews count in whole days: a review on the day of the one before counts as 0 days elapsed
// and keeps the card's stability on success, as the reference scheduler's long-term mode does.
namespace ReviewScheduler {

enum class Rating
{
    Again = 1,
    Hard = 2,
    Good = 3,
    Easy = 4,
};

struct Review
{
    QDate day;
    Rating rating = Rating::Good;
    // The card was learnt in the drill that day, which counts as known; the scheduler treats it
    // as any review rated Good.
    bool learnt = false;
    bool operator==(const Review&) const = default;
};

struct Memory
{
    double stability = 0;
    double difficulty = 0;
};

struct State
{
    Memory memory;
    // Days from the last review to the next, and the day that makes.
    int interval = 0;
    QDate lastReview;
    QDate due;
};

constexpr int MaximumInterval = 36500;

// The state after the reviews, in order of their days; a review dated before the one before it
// counts as on that day. An empty list gives a state without a due day.
State replay(const QList<Review>& reviews);
// The state after one more review on day.
State next(const State& state, QDate day, Rating rating);
// The probability of remembering the card on day, from the state after its last review.
double retrievability(const State& state, QDate day);

} // namespace ReviewScheduler
