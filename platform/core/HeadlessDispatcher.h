// The dispatcher without a display: calls wait in a queue until the main
// thread drains it. Tests and tools play the computer with it, and since
// nothing runs until they drain, they decide exactly when a worker's answer
// arrives.
#pragma once

#include <cstddef>

#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/MainThreadQueue.h"

class THeadlessDispatcher : public TMainThreadDispatcher {
public:
    void Post(std::function<void()> call) override;
    // Main thread: runs the pending calls; if there are none, waits up to 1 ms
    // for one and runs it.
    void ProcessMessages();
    // Calls waiting to run.
    std::size_t Pending() const { return queue_.Pending(); }

private:
    TMainThreadQueue queue_;
};

// The headless dispatcher that is current (the built-in one unless a test set
// its own); a program with another dispatcher current must not call these.
THeadlessDispatcher& CurrentHeadlessDispatcher();
// Main thread of a headless program: CurrentHeadlessDispatcher().ProcessMessages().
void ProcessMessages();
