#include "review/ReviewScheduler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ReviewScheduler {

namespace {

// The published default parameters of version 6; the last is the decay of the forgetting curve.
constexpr std::array<double, 21> w{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double desiredRetention = 0.9;
constexpr double minimumStability = 0.001;

// Rounds half up, as the reference does, so that results agree to the last step.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// The reference keeps every intermediate value to eight decimals.
double round8(double value)
{
    return roundHalfUp(value * 1e8) / 1e8;
}

double decay()
{
    return -w[20];
}

// The factor that makes the curve pass 0.9 after a stability's days.
double factor()
{
    static const double value = round8(std::exp(std::log(0.9) / decay()) - 1);
    return value;
}

double intervalModifier()
{
    static const double value = round8((std::pow(desiredRetention, 1 / decay()) - 1) / factor());
    return value;
}

double forgettingCurve(double days, double stability)
{
    return round8(std::pow(1 + factor() * days / stability, decay()));
}

int grade(Rating rating)
{
    return static_cast<int>(rating);
}

double initialDifficulty(Rating rating)
{
    static const std::array<double, 4> values = [] {
        std::array<double, 4> d{};
        for (int g = 1; g <= 4; ++g)
            d[g - 1] = round8(w[4] - std::exp((g - 1) * w[5]) + 1);
        return d;
    }();
    return values[grade(rating) - 1];
}

Memory initialMemory(Rating rating)
{
    return {std::max(w[grade(rating) - 1], 0.1), std::clamp(initialDifficulty(rating), 1.0, 10.0)};
}

double nextDifficulty(double difficulty, Rating rating)
{
    const double change = -w[6] * (grade(rating) - 3);
    const double damped = difficulty + round8(change * (10 - difficulty) / 9);
    const double reverted = round8(w[7] * initialDifficulty(Rating::Easy) + (1 - w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double recallStability(const Memory& m, double r, Rating rating)
{
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    const double s = m.stability;
    const double grown = s * (1 + std::exp(w[8]) * (11 - m.difficulty) * std::pow(s, -w[9]) *
                                      (std::exp((1 - r) * w[10]) - 1) * hardPenalty * easyBonus);
    return round8(std::clamp(grown, minimumStability, double(MaximumInterval)));
}

double forgetStability(const Memory& m, double r)
{
    const double after = w[11] * std::pow(m.difficulty, -w[12]) *
                         (std::pow(m.stability + 1, w[13]) - 1) * std::exp((1 - r) * w[14]);
    const double bounded = round8(std::clamp(after, minimumStability, double(MaximumInterval)));
    // A lapse never raises the stability.
    return std::clamp(round8(m.stability), minimumStability, bounded);
}

Memory nextMemory(const State& state, int days, Rating rating)
{
    if (!state.lastReview.isValid())
        return initialMemory(rating);
    const double r = forgettingCurve(days, state.memory.stability);
    const double stability = rating == Rating::Again
                                 ? forgetStability(state.memory, r)
                                 : recallStability(state.memory, r, rating);
    return {stability, nextDifficulty(state.memory.difficulty, rating)};
}

int intervalOf(double stability)
{
    const double days = roundHalfUp(stability * intervalModifier());
    return int(std::min(std::max(1.0, days), double(MaximumInterval)));
}

} // namespace

State next(const State& state, QDate day, Rating rating)
{
    if (state.lastReview.isValid() && day < state.lastReview)
        day = state.lastReview;
    const int days = state.lastReview.isValid() ? int(state.lastReview.daysTo(day)) : 0;
    // The intervals of the four ratings are worked out together and kept in order, each at
    // least a day longer than the one of the rating below it.
    std::array<int, 4> intervals{};
    std::array<Memory, 4> memories{};
    for (int g = 1; g <= 4; ++g) {
        memories[g - 1] = nextMemory(state, days, Rating(g));
        intervals[g - 1] = intervalOf(memories[g - 1].stability);
    }
    intervals[0] = std::min(intervals[0], intervals[1]);
    for (int i = 1; i < 4; ++i)
        intervals[i] = std::max(intervals[i], intervals[i - 1] + 1);
    const int chosen = grade(rating) - 1;
    return {memories[chosen], intervals[chosen], day, day.addDays(intervals[chosen])};
}

// Only the memory of a review carries on to the next one, so all but the last review take the
// memory of their own rating alone, not the intervals of all four.
State replay(const QList<Review>& reviews)
{
    if (reviews.isEmpty())
        return {};
    State state;
    for (qsizetype i = 0; i + 1 < reviews.size(); ++i) {
        const QDate day =
            state.lastReview.isValid() ? std::max(reviews[i].day, state.lastReview) : reviews[i].day;
        const int days = state.lastReview.isValid() ? int(state.lastReview.daysTo(day)) : 0;
        state.memory = nextMemory(state, days, reviews[i].rating);
        state.lastReview = day;
    }
    return next(state, reviews.last().day, reviews.last().rating);
}

double retrievability(const State& state, QDate day)
{
    if (!state.lastReview.isValid())
        return 0;
    return forgettingCurve(std::max<qint64>(0, state.lastReview.daysTo(day)),
                           round8(state.memory.stability));
}

} // namespace ReviewScheduler
