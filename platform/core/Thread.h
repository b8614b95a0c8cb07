// A worker thread that is created parked and runs Execute once started. The
// worker never waits for the main thread: what it has to hand over, it posts
// (see MainThreadDispatcher.h).
#pragma once

#include <memory>
#include <thread>

#include "platform/core/ThreadPriority.h"

class TThread {
public:
    // Parked: Execute does not run before Resume.
    TThread();
    // Terminates and joins if the owner has not. A derived class must end the
    // worker (Terminate, WaitFor) in its own destructor: by the time this one
    // runs, Execute's object is gone, and a worker only just started may
    // still be reaching for it.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Owner's thread: the first call starts Execute; later calls, and calls
    // once terminated, do nothing.
    void Resume();
    // True until the first Resume.
    bool Suspended() const;

    // Any thread: asks Execute to end (Execute checks Terminated) and never waits.
    void Terminate();
    bool Terminated() const;
    // Owner's thread, not the worker: blocks until Execute has returned; at
    // once for a thread that never started.
    void WaitFor();
    // True once Execute has returned.
    bool Finished() const;

    // Any thread: stores the level and applies it to the worker (from its start
    // on) as far as the OS permits; a refused raise is ignored.
    void SetPriority(TThreadPriority priority);
    TThreadPriority Priority() const;

protected:
    // The worker's work; runs once, on the worker, after Resume.
    virtual void Execute() = 0;

private:
    struct TState;

    void Run();

    std::unique_ptr<TState> state_;
    std::thread worker_;
};
