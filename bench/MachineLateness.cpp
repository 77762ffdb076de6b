/*
 * Measures how late each processor wakes a thread. One watcher thread runs per hardware thread, at
 * least one, each pinned to its processor and set to the lowest SCHED_FIFO priority. Each sleeps
 * to absolute deadlines a millisecond apart and keeps the largest overshoot above 0.2 ms in an
 * atomic that only it writes. Construction starts all the threads; destruction sets the stop flag
 * and joins them, which waits up to about one period. watched and longestNs read the atomics at
 * any time.
 */
#include "MachineLateness.h"

#include <algorithm>
#include <chrono>

#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace {

constexpr std::int64_t PeriodNs = 1000000;
// Lateness below this is the ordinary cost of a wake-up, not a hold.
constexpr std::int64_t NoticedNs = 200000;

} // namespace

MachineLateness::MachineLateness()
{
    // hardware_concurrency may return 0, hence the floor of one.
    const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    for (int processor = 0; processor < processors; ++processor) {
        // Each Watch sits behind a unique_ptr so its address stays fixed while the vector grows,
        // since its thread holds a reference to it.
        m_watches.push_back(std::make_unique<Watch>());
        Watch& watch = *m_watches.back();
        watch.thread = std::thread([this, &watch, processor] { this->watch(watch, processor); });
    }
}

MachineLateness::~MachineLateness()
{
    m_stop = true;
    for (const auto& watch : m_watches)
        watch->thread.join();
}

std::int64_t MachineLateness::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void MachineLateness::watch(Watch& watch, int processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    // ready is set only if both the pinning and the priority succeeded; the thread watches either
    // way.
    watch.ready = pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0 &&
                  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
    std::int64_t due = nowNs() + PeriodNs;
    while (!m_stop) {
        const timespec at{time_t(due / 1000000000), long(due % 1000000000)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        const std::int64_t woke = nowNs();
        // A wake 0.15 ms past due is ignored; one 3 ms past due is kept if it beats the longest so
        // far.
        if (woke - due > NoticedNs && woke - due > watch.longest)
            watch.longest = woke - due;
        // The next deadline counts from the actual wake, so one late wake does not bring a burst
        // of catch-up wakes.
        due = woke + PeriodNs;
    }
}

bool MachineLateness::watched() const
{
    return std::all_of(m_watches.begin(), m_watches.end(),
                       [](const auto& watch) { return watch->ready.load(); });
}

std::int64_t MachineLateness::longestNs() const
{
    std::int64_t longest = 0;
    for (const auto& watch : m_watches)
        longest = std::max(longest, watch->longest.load());
    return longest;
}
