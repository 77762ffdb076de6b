#pragma once

#include "cards/WorkerHold.h"

#include <QObject>
#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// Holds the first worker that reaches a chosen point until the test opens the latch, so that
// the test's steps on the interface thread fall at that place between the worker's. A worker
// held for half a minute goes on by itself and the latch notes it: a program that waits for
// the held worker on the interface thread then fails its test instead of hanging it.
class WorkerLatch
{
public:
    explicit WorkerLatch(WorkerPoint at) : m_state(std::make_shared<State>(at)) {}
    ~WorkerLatch() { open(); }
    WorkerLatch(const WorkerLatch&) = delete;
    WorkerLatch& operator=(const WorkerLatch&) = delete;

    // The hold to give the save or the long work.
    WorkerHold hold() const
    {
        return [state = m_state](WorkerPoint point) {
            if (point != state->at || state->used.exchange(true))
                return;
            state->held = true;
            if (!state->gate.tryAcquire(1, 30000))
                state->overstayed = true;
            state->held = false;
        };
    }

    // A worker waits at the point now: true only while the latch holds it.
    bool isHeld() const { return m_state->held; }
    // The worker went on by itself, as the test never came to open the latch.
    bool overstayed() const { return m_state->overstayed; }

    void open()
    {
        if (!m_state->opened.exchange(true))
            m_state->gate.release();
    }

    // Opens the latch at the first moment that ready holds, checked between the window's
    // events, also inside a wait of the window's own; ready then stays noted in seen().
    void openWhen(std::function<bool()> ready)
    {
        m_poll = std::make_unique<QTimer>();
        m_poll->setInterval(5);
        QObject::connect(m_poll.get(), &QTimer::timeout, [this, ready = std::move(ready)] {
            if (!isHeld() || !ready())
                return;
            m_seen = true;
            m_poll->stop();
            open();
        });
        m_poll->start();
    }
    bool seen() const { return m_seen; }

private:
    struct State
    {
        explicit State(WorkerPoint point) : at(point) {}
        const WorkerPoint at;
        QSemaphore gate;
        std::atomic<bool> used{false};
        std::atomic<bool> held{false};
        std::atomic<bool> opened{false};
        std::atomic<bool> overstayed{false};
    };

    std::shared_ptr<State> m_state;
    std::unique_ptr<QTimer> m_poll;
    bool m_seen = false;
};
