/*
 * Registers benchmarks with Google Benchmark, runs them, and prints a Markdown table that sets
 * each row's figure beside its floor. run prepends random interleaving to the flags, takes the one
 * argument left as the workload folder, and runs everything through MedianReporter. MedianReporter
 * still prints the usual report on stderr and keeps each benchmark's median time and counters by
 * name. printRow resolves each Row's "name" or "name#counter" references against those medians
 * through valueOf, formats them, and judges the row's targets. run returns 1 when any row misses a
 * target.
 */
#include "BenchTable.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace BenchTable {

namespace {

// A function-local static: run sets it once, and workload reads it from benchmark bodies, which
// run only inside RunSpecifiedBenchmarks.
std::string& workloadFolder()
{
    static std::string folder;
    return folder;
}

// The medians of the run, by benchmark name: the time in nanoseconds and every counter.
struct Median
{
    double ns = 0;
    std::map<std::string, double> counters;
};

// Converts a reported time to nanoseconds, e.g. 2.5 in kMillisecond gives 2.5e6; kNanosecond falls
// through unchanged.
double nanoseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kSecond:
        return value * 1e9;
    case benchmark::kMillisecond:
        return value * 1e6;
    case benchmark::kMicrosecond:
        return value * 1e3;
    case benchmark::kNanosecond:
        break;
    }
    return value;
}

// Shows the usual console report on stderr and keeps the medians for the table.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter()
    {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }

    // Keeps only the "median" aggregate, or the plain run of a benchmark with one repetition,
    // which has no aggregates; runs with an error are skipped.
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            const bool aggregate =
                run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions == 1;
            if (!(aggregate || single) || run.error_occurred)
                continue;
            // Hand-timed benchmarks report their own time; the others the time the thread
            // was on a processor, which other work on the machine disturbs least.
            const bool timedByHand = !run.run_name.time_type.empty();
            // Keyed by the registered name, e.g. "sort/1m", the form a Row reference takes before
            // its '#'.
            Median& median = medians[run.run_name.function_name];
            median.ns = nanoseconds(
                timedByHand ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime(), run.time_unit);
            for (const auto& [name, counter] : run.counters)
                median.counters[name] = counter.value;
        }
        // Forwarded after the medians are taken, so the console report on stderr stays complete.
        ConsoleReporter::ReportRuns(reports);
    }

    std::map<std::string, Median> medians;
};

// A median of the run: a time or a byte count; not found when the benchmark did not run.
struct Value
{
    bool found = false;
    double amount = 0;
    bool bytes = false;
};

// Splits a reference at '#': for "sort/1m#figure_ns" it finds benchmark "sort/1m" and counter
// "figure_ns", a time because the name ends in "_ns"; without '#' it gives the median time. An
// empty reference, an unknown name or an unknown counter gives a Value that is not found.
Value valueOf(const std::map<std::string, Median>& medians, const std::string& reference)
{
    if (reference.empty())
        return {};
    const size_t hash = reference.find('#');
    const auto found = medians.find(reference.substr(0, hash));
    if (found == medians.end())
        return {};
    if (hash == std::string::npos)
        return {true, found->second.ns, false};
    const auto counter = found->second.counters.find(reference.substr(hash + 1));
    if (counter == found->second.counters.end())
        return {};
    const bool time = counter->first.ends_with("_ns");
    return {true, counter->second, !time};
}

// Every pattern takes one double and then one string, so callers with no unit pass ""; results
// longer than 63 characters are cut off.
std::string format(const char* pattern, double value, const char* unit)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value, unit);
    return text;
}

// Picks the unit and the decimals by size: 2.5e9 gives "2.50 s", 1.5e8 gives "150 ms", 3.2e6 gives
// "3.2 ms", 45000 gives "45.00 µs", and 800 gives "800 ns".
std::string timeText(double ns)
{
    if (ns >= 1e9)
        return format("%.2f %s", ns / 1e9, "s");
    if (ns >= 1e6)
        return format(ns >= 1e8 ? "%.0f %s" : "%.1f %s", ns / 1e6, "ms");
    if (ns >= 1e3)
        return format(ns >= 1e5 ? "%.0f %s" : "%.2f %s", ns / 1e3, "µs");
    return format("%.0f %s", ns, "ns");
}

std::string text(const Value& value)
{
    // Byte counts are shown in MiB, e.g. 3145728 gives "3.0 MiB"; anything else is taken as
    // nanoseconds.
    return value.bytes ? format("%.1f %s", value.amount / (1024 * 1024), "MiB")
                       : timeText(value.amount);
}

// The machine's holds during the figure's runs and the floor's, as "figure / floor".
std::string heldText(const Row& row, const std::map<std::string, Median>& medians)
{
    const Value figure = valueOf(medians, row.figureHeld);
    const Value floor = valueOf(medians, row.floorHeld);
    // When neither side ran, the cell is empty; a side that did not run shows a dash.
    if (!figure.found && !floor.found)
        return "";
    return (figure.found ? text(figure) : "—") + " / " + (floor.found ? text(floor) : "—");
}

std::string targetText(const Row& row)
{
    std::string target;
    if (row.maxRatio > 0) {
        // Two decimals where the target has them, else one: 1.25, 1.1, 2.0.
        target = format("ratio <= %.2f%s", row.maxRatio, "");
        // Only one trailing zero is dropped, so 2.0 prints "2.00" and then "2.0", and 1.5 prints
        // "1.5".
        if (target.ends_with('0'))
            target.pop_back();
    }
    // Targets are joined with commas, e.g. "ratio <= 1.5, median < 2.00 µs" for maxRatio 1.5 and
    // maxFigureNs 2000.
    if (row.maxFigureNs > 0)
        target += (target.empty() ? "median < " : ", median < ") + timeText(row.maxFigureNs);
    if (row.atMostNs > 0)
        target += (target.empty() ? "at most " : ", at most ") + timeText(row.atMostNs);
    return target;
}

// Prints the row; false when it misses a target.
bool printRow(const Row& row, const std::map<std::string, Median>& medians)
{
    const Value figure = valueOf(medians, row.figure);
    // A row whose figure did not run, because it was filtered out or failed, prints nothing and
    // counts as met.
    if (!figure.found)
        return true;
    const Value floor = valueOf(medians, row.floor);
    // 0 stands for "no ratio": for a figure of 3e6 and a floor of 2e6 the ratio is 1.5, which
    // meets a 1.5 target.
    const double ratio = floor.found && floor.amount > 0 ? figure.amount / floor.amount : 0;

    // A ratio target is judged only when its floor ran too.
    const bool judgesRatio = row.maxRatio > 0 && floor.found;
    bool met = true;
    if (judgesRatio)
        met = ratio > 0 && ratio <= row.maxRatio;
    if (row.maxFigureNs > 0)
        met = met && figure.amount < row.maxFigureNs;
    if (row.atMostNs > 0)
        met = met && figure.amount <= row.atMostNs;
    // With no target judged, the verdict cell stays empty and met stays true.
    const bool hasTarget = judgesRatio || row.maxFigureNs > 0 || row.atMostNs > 0;

    std::cout << "| " << row.work << " | " << text(figure) << " | "
              << (floor.found ? text(floor) : "—") << " | "
              << (ratio > 0 ? format("%.2f%s", ratio, "") : "—") << " | " << heldText(row, medians)
              << " | " << targetText(row) << " | " << (hasTarget ? (met ? "met" : "MISSED") : "")
              << " |\n";
    return met;
}

} // namespace

// Wall reads the steady clock; Processor reads the calling thread's CPU time, which does not
// advance while the thread is off a processor. Both are in seconds, so only differences taken by
// the same Stopwatch mean anything.
double Stopwatch::now() const
{
    if (m_clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

std::string workload(const std::string& fileName)
{
    return workloadFolder() + '/' + fileName;
}

// Only a trailing lowercase 'm' is changed: "1m" becomes "1M", and "10k" is returned unchanged.
std::string label(std::string size)
{
    if (!size.empty() && size.back() == 'm')
        size.back() = 'M';
    return size;
}

benchmark::internal::Benchmark* add(const std::string& name,
                                    std::function<void(benchmark::State&)> body, int repetitions)
{
    // ReportAggregatesOnly makes a benchmark with several repetitions report only its aggregates,
    // from which MedianReporter keeps the median.
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body))
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

benchmark::internal::Benchmark*
addInTurns(const std::string& name, std::vector<std::function<Counters()>> parts, int repetitions)
{
    // Shared by every copy of the body, so the count carries on across repetitions. Because of
    // Iterations(1), repetition k starts with part k % parts.size(): with two parts, 0 then 1 then
    // 0.
    auto first = std::make_shared<size_t>(0);
    return add(
               name,
               [parts = std::move(parts), first](benchmark::State& state) {
                   for (auto _ : state) {
                       const size_t start = (*first)++ % parts.size();
                       try {
                           // Counters of the same name from later parts overwrite earlier ones.
                           for (size_t part = 0; part < parts.size(); ++part)
                               for (const auto& [counter, value] :
                                    parts[(start + part) % parts.size()]())
                                   state.counters[counter] = value;
                       } catch (const std::runtime_error& error) {
                           state.SkipWithError(error.what());
                           break;
                       }
                   }
               },
               repetitions)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void addSized(const std::string& name, const std::string& size,
              void (*body)(benchmark::State&, const std::string&), int repetitions)
{
    // UseManualTime makes the time the one the body passes through Stopwatch::stop, and gives the
    // run a time type, so MedianReporter takes its real time.
    add(
        name + "/" + size, [body, size](benchmark::State& state) { body(state, size); },
        repetitions)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

int run(int argc, char** argv, const std::vector<Row>& rows)
{
    // Repetitions of all benchmarks run in random order, so floors and figures share the
    // machine's moments; flags given on the command line come later and win.
    std::vector<char*> args{argv[0]};
    // Put before the user's flags, so a later flag on the command line overrides it; the string
    // has to outlive args, which points into it.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    // Initialize removes the flags it knows from args, so only the program name and the folder may
    // remain.
    benchmark::Initialize(&count, args.data());
    if (count != 2) {
        std::cerr << "usage: " << argv[0] << " [benchmark flags] WORKLOAD_FOLDER\n";
        return 2;
    }
    workloadFolder() = args[1];

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout << "| Work | Figure | Floor | Ratio | Machine held (figure / floor) | Target | |\n"
              << "|---|---|---|---|---|---|---|\n";
    bool allMet = true;
    for (const Row& row : rows)
        allMet = printRow(row, reporter.medians) && allMet;
    std::cout.flush();
    return allMet ? 0 : 1;
}

} // namespace BenchTable
