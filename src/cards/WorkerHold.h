#pragma once

#include <functional>

// The points at which a worker thread of the save or of long work can be held, so that a test
// can put the interface thread's steps at any place between the worker's. The program holds
// no worker: an empty hold costs one test of a null function.
enum class WorkerPoint
{
    // The worker has its copy of what it works on, and has not begun.
    AfterSnapshot,
    // The worker is writing: some files are written, others not yet.
    InsideWrite,
    // The work is done and its outcome not yet handed to the interface thread.
    BeforeDeliver,
};

using WorkerHold = std::function<void(WorkerPoint)>;

inline void holdAt(const WorkerHold& hold, WorkerPoint point)
{
    if (hold)
        hold(point);
}
