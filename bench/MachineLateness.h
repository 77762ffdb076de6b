#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// How late the machine itself wakes a thread that has nothing else to do, on each processor: a
// thread of real-time priority, bound to the processor, sleeps a millisecond at a time and notes
// the longest span from a due wake-up to a late one. On a shared virtual machine the host may
// hold a processor for many milliseconds. The program's work can hold it too, inside the kernel
// until its next point of preemption, so the spans are shown beside the window's stalls and
// never taken off them.
class MachineLateness
{
public:
    MachineLateness();
    ~MachineLateness();
    MachineLateness(const MachineLateness&) = delete;
    MachineLateness& operator=(const MachineLateness&) = delete;

    // Nanoseconds of the steady clock since its epoch.
    static std::int64_t nowNs();

    // Whether every watching thread got its processor and its real-time priority; without them,
    // the spans include waits behind other work and are not the machine's alone.
    bool watched() const;
    // The longest span noted on any processor.
    std::int64_t longestNs() const;

private:
    struct Watch
    {
        std::atomic<bool> ready{false};
        std::atomic<std::int64_t> longest{0};
        std::thread thread;
    };

    void watch(Watch& watch, int processor);

    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<Watch>> m_watches;
};
