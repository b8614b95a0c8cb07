// "Run this on the main thread": the interface a worker hands its results
// through, and the process-wide current dispatcher. A posted call runs when
// the main thread gets to it (in its event loop, or when a headless program
// drains the queue); nobody ever waits for it to run.
#pragma once

#include <functional>
#include <thread>

class TMainThreadDispatcher {
public:
    // The thread that constructs the dispatcher is its main thread.
    TMainThreadDispatcher();
    virtual ~TMainThreadDispatcher() = default;
    TMainThreadDispatcher(const TMainThreadDispatcher&) = delete;
    TMainThreadDispatcher& operator=(const TMainThreadDispatcher&) = delete;

    // Any thread: queues the call to run later on the main thread, in order of
    // posting. The call and what it carries pass through a queue guarded by a
    // mutex, so the main thread sees everything the poster wrote before.
    virtual void Post(std::function<void()> call) = 0;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    std::thread::id mainThread_;
};

// Makes the dispatcher current for the whole process (not owned; it must
// outlive every thread that posts to it). nullptr restores the built-in
// headless one, whose main thread is the one that ran static initialisation.
void SetMainThreadDispatcher(TMainThreadDispatcher* dispatcher);

// The current dispatcher.
TMainThreadDispatcher& MainThreadDispatcher();

// True on the current dispatcher's main thread.
bool IsMainThread();
