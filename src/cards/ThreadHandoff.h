#pragma once

// Marks the places where one thread hands data to another through Qt's own queues: the start
// of a task in a thread pool, a finished future. Qt as the distribution builds it is not built
// for the thread checker, which therefore cannot see the ordering those queues keep; these marks
// tell it. The key is an address both threads know without reading what is handed over (a
// constant of the file), and the hand-over is marked after the last write, the take-over before
// the first read. In any other build they are empty.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace ThreadHandoff {

// What this thread wrote up to now, keyed by token, is handed on.
inline void handOver([[maybe_unused]] const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(token));
#endif
}

// This thread goes on from what was handed over under token.
inline void takeOver([[maybe_unused]] const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(token));
#endif
}

} // namespace ThreadHandoff
