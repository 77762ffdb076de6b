// The review's schedule: finding the next due card, which must not grow with the schedule.

#include "BenchTable.h"
#include "ScheduleWorkload.h"

#include <QCoreApplication>
#include <QDate>

#include <map>

namespace {

constexpr int Repetitions = 9;

// Schedules are built on first use and cached per card count, so repetitions reuse them; std::map
// keeps the returned reference valid as entries are added.
Schedule& schedule(qsizetype cards)
{
    static std::map<qsizetype, Schedule> schedules;
    auto found = schedules.find(cards);
    if (found == schedules.end())
        found = schedules
                    .emplace(cards, scheduleWorkload(QString::fromStdString(
                                                         BenchTable::workload("big_100k.txt")),
                                                     cards))
                    .first;
    return found->second;
}

void nextDue(benchmark::State& state, qsizetype cards)
{
    Schedule& reviewed = schedule(cards);
    // Matches the file name that scheduleWorkload stored from the workload's path.
    const QString dictionary = QStringLiteral("big_100k.txt");
    const QDate today = QDate::currentDate();
    for (auto _ : state)
        benchmark::DoNotOptimize(reviewed.nextDue(dictionary, today));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Two sizes, so the row can hold the 100,000-card lookup within 1.5 times the 1,000-card one.
    for (const qsizetype cards : {1000, 100000}) {
        BenchTable::add(
            "next_due/" + std::to_string(cards),
            [cards](benchmark::State& state) { nextDue(state, cards); }, Repetitions)
            ->MinTime(0.2)
            ->Unit(benchmark::kNanosecond);
    }
    const std::vector<BenchTable::Row> rows = {
        {"the next due card of the review, 100,000 scheduled cards, against 1,000",
         "next_due/100000", "next_due/1000", 1.5},
    };
    return BenchTable::run(argc, argv, rows);
}
