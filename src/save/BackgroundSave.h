#pragma once

#include "save/SaveAll.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

class DictionaryStore;

// Runs the save of everything on a worker thread, one save at a time: the snapshot is taken on
// the calling thread, the files are written on the worker, and the outcome comes back to the
// calling thread. A save asked for while one runs is merged into one more save, from a fresh
// snapshot, after it.
class BackgroundSave : public QObject
{
    Q_OBJECT

public:
    using TakeSnapshot = std::function<SaveSnapshot()>;

    BackgroundSave(DictionaryStore& store, TakeSnapshot take, QObject* parent = nullptr);
    // Waits for the running save.
    ~BackgroundSave() override;

    // Asks for a save: starts one now, or when one runs, one more after it.
    void request();
    // From the start of a save until its outcome is handed out.
    bool isRunning() const { return bool(m_job); }
    // Ends when the running save's files are written; another thread may wait for it, and its
    // outcome then still comes on this thread.
    QFuture<void> running() const { return m_written; }
    // Waits for the running save and hands its outcome out at once; a save asked for meanwhile
    // still runs after it, from the event loop.
    void waitForRunning();
    // The same wait, for a caller that saves everything itself at once: a save asked for
    // meanwhile is dropped.
    void takeOver();
    // Holds the saves from now on at the points a test chooses.
    void setHold(WorkerHold hold) { m_hold = std::move(hold); }

signals:
    void saved();
    void failed(const QString& message);

private:
    struct Job;

    void start();
    void deliver(std::shared_ptr<Job> job);
    void startAgain();

    DictionaryStore& m_store;
    TakeSnapshot m_take;
    QThreadPool m_pool;
    std::shared_ptr<Job> m_job;
    QFuture<void> m_written;
    bool m_again = false;
    WorkerHold m_hold;
};
