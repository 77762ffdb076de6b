#include "save/BackgroundSave.h"

#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "cards/ThreadHandoff.h"

#include <QFutureWatcher>
#include <QMetaObject>
#include <QPromise>

// One save: written on the worker, read back on the calling thread only after the worker ended.
struct BackgroundSave::Job
{
    SaveSnapshot snapshot;
    bool succeeded = false;
    QString error;
};

namespace {

// The key under which the interface thread and the worker hand each other a save.
const char handoff = 0;

} // namespace

BackgroundSave::BackgroundSave(DictionaryStore& store, TakeSnapshot take, QObject* parent)
    : QObject(parent), m_store(store), m_take(std::move(take))
{
    m_pool.setMaxThreadCount(1);
}

BackgroundSave::~BackgroundSave()
{
    m_pool.waitForDone();
}

void BackgroundSave::request()
{
    if (m_job) {
        m_again = true;
        return;
    }
    start();
}

// The outcome comes back by a watcher made here, on the interface thread, so that nothing the
// worker makes crosses to this thread.
void BackgroundSave::start()
{
    auto job = std::make_shared<Job>();
    job->snapshot = m_take();
    m_job = job;
    auto written = std::make_shared<QPromise<void>>();
    m_written = written->future();
    written->start();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, job, watcher] {
        watcher->deleteLater();
        deliver(job);
    });
    watcher->setFuture(m_written);
    std::function<void()> write = [job, written, hold = m_hold] {
        ThreadHandoff::takeOver(&handoff);
        try {
            holdAt(hold, WorkerPoint::AfterSnapshot);
            writeSnapshot(job->snapshot, hold);
            job->succeeded = true;
        } catch (const FileError& error) {
            job->error = error.message();
        } catch (const std::exception& error) {
            job->error = QString::fromLocal8Bit(error.what());
        }
        holdAt(hold, WorkerPoint::BeforeDeliver);
        ThreadHandoff::handOver(&handoff);
        written->finish();
    };
    ThreadHandoff::handOver(&handoff);
    m_pool.start(std::move(write));
}

void BackgroundSave::deliver(std::shared_ptr<Job> job)
{
    // The outcome of a save that waitForRunning has already handed out.
    if (job != m_job)
        return;
    ThreadHandoff::takeOver(&handoff);
    m_job.reset();
    m_store.ownFilesWritten(job->snapshot.files, job->succeeded);
    if (job->succeeded) {
        emit saved();
    } else {
        // A failing disk is not tried again at once; the next change or timer asks anew.
        m_again = false;
        emit failed(job->error);
    }
    if (m_again)
        QMetaObject::invokeMethod(this, &BackgroundSave::startAgain, Qt::QueuedConnection);
}

void BackgroundSave::startAgain()
{
    if (!m_again || m_job)
        return;
    m_again = false;
    start();
}

void BackgroundSave::waitForRunning()
{
    if (!m_job)
        return;
    m_pool.waitForDone();
    deliver(m_job);
}

void BackgroundSave::takeOver()
{
    m_again = false;
    waitForRunning();
}
