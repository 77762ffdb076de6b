/*
 * Measures how late the event loop runs a single-shot precise timer, which is armed again at each
 * tick from the time the tick actually came, so lateness does not add up from tick to tick. start
 * makes a fresh MachineLateness whose threads run until stop takes its results and destroys it.
 * The ticks come only while the thread's event loop runs.
 */
#include "StallMeter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t IntervalNs = std::int64_t(StallMeter::IntervalMs) * 1000000;

} // namespace

StallMeter::StallMeter()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::tick);
}

StallMeter::~StallMeter() = default;

void StallMeter::start()
{
    m_lateNs.clear();
    m_machine = std::make_unique<MachineLateness>();
    m_dueNs = MachineLateness::nowNs() + IntervalNs;
    m_timer.start();
}

void StallMeter::stop()
{
    m_timer.stop();
    // stop without a running measurement keeps the last machine results.
    if (!m_machine)
        return;
    m_machineWatched = m_machine->watched();
    m_machineHeldNs = double(m_machine->longestNs());
    m_machine.reset();
}

void StallMeter::tick()
{
    const std::int64_t now = MachineLateness::nowNs();
    // An early tick counts as 0, not as negative lateness.
    m_lateNs.push_back(double(std::max<std::int64_t>(0, now - m_dueNs)));
    m_dueNs = now + IntervalNs;
    m_timer.start();
}

double StallMeter::worstNs() const
{
    return m_lateNs.empty() ? 0 : *std::max_element(m_lateNs.begin(), m_lateNs.end());
}

double StallMeter::percentileNs(double share) const
{
    if (m_lateNs.empty())
        return 0;
    std::vector<double> sorted = m_lateNs;
    // The rank is the ceiling of share times count, minus one: for 0.5 over 10 ticks it is 4, the
    // fifth smallest. The clamp covers shares of 0 or above 1.
    const auto rank = qsizetype(std::ceil(share * double(sorted.size()))) - 1;
    const auto at = sorted.begin() + std::clamp<qsizetype>(rank, 0, qsizetype(sorted.size()) - 1);
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}
