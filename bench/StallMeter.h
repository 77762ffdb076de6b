#pragma once

#include "MachineLateness.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

// Measures how long the thread's event loop is kept from running: a precise timer of 5 ms is
// armed again at every tick, and each tick notes how much later than due it came. Meanwhile a
// MachineLateness notes how long the machine held a processor, shown beside the stalls.
class StallMeter : public QObject
{
public:
    static constexpr int IntervalMs = 5;

    StallMeter();
    ~StallMeter() override;

    // Starts a new measurement, forgetting the last one.
    void start();
    // Ends it.
    void stop();

    // The greatest lateness of a tick, and the lateness that a share of the ticks (0.99) did
    // not exceed, in nanoseconds; 0 before the first tick.
    double worstNs() const;
    double percentileNs(double share) const;
    // After stop: the machine's longest hold of a processor during the measurement, and whether
    // the machine could be watched.
    double machineHeldNs() const { return m_machineHeldNs; }
    bool machineWatched() const { return m_machineWatched; }
    qsizetype ticks() const { return qsizetype(m_lateNs.size()); }

private:
    void tick();

    QTimer m_timer;
    std::int64_t m_dueNs = 0;
    std::vector<double> m_lateNs;
    std::unique_ptr<MachineLateness> m_machine;
    double m_machineHeldNs = 0;
    bool m_machineWatched = false;
};
