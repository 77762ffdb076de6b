#include "dictionaries/DeckTally.h"

#include "cards/ThreadHandoff.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <atomic>

namespace {

// The key under which the interface thread and the worker hand each other a tally.
const char handoff = 0;

} // namespace

// One tally: asked to stop from the interface thread, its outcome written by the worker and
// read on the interface thread once the worker has finished.
struct DeckTally::Run
{
    std::atomic<bool> stopped{false};
    DeckCards::Tally tally;
};

DeckTally::DeckTally(QObject* parent) : QObject(parent) {}

DeckTally::~DeckTally()
{
    stop();
}

void DeckTally::stop()
{
    if (m_run)
        m_run->stopped = true;
    m_run.reset();
}

// The outcome comes back by a watcher made here, on the interface thread, which only the tally
// started last may deliver.
void DeckTally::start(const Deck& deck, const FieldRoles& roles, qsizetype firstCount)
{
    stop();
    auto run = std::make_shared<Run>();
    m_run = run;
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, run, watcher] {
        watcher->deleteLater();
        deliver(run);
    });
    watcher->setFuture(done->future());
    std::function<void()> work = [deck, roles, firstCount, run, done, hold = m_hold] {
        ThreadHandoff::takeOver(&handoff);
        holdAt(hold, WorkerPoint::AfterSnapshot);
        run->tally =
            DeckCards::tally(deck, roles, firstCount, [&run] { return run->stopped.load(); });
        holdAt(hold, WorkerPoint::BeforeDeliver);
        ThreadHandoff::handOver(&handoff);
        done->finish();
    };
    ThreadHandoff::handOver(&handoff);
    QThreadPool::globalInstance()->start(std::move(work));
}

void DeckTally::deliver(const std::shared_ptr<Run>& run)
{
    if (run != m_run)
        return;
    ThreadHandoff::takeOver(&handoff);
    m_run.reset();
    emit counted(run->tally);
}
