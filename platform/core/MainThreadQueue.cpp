#include "platform/core/MainThreadQueue.h"

void TMainThreadQueue::Push(std::function<void()> call) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    arrived_.notify_all();
}

// Takes the calls one at a time, never holding the lock while one runs: a
// call may open a modal window whose event loop drains the queue again, and a
// call posted by a call waits for the next round.
std::size_t TMainThreadQueue::RunPending() {
    std::size_t count;
    {
        std::lock_guard lock(mutex_);
        count = calls_.size();
    }
    std::size_t ran = 0;
    for (; ran < count; ++ran) {
        std::function<void()> call = PopFront();
        if (!call) break;
        call();
    }
    return ran;
}

bool TMainThreadQueue::WaitForCall(std::chrono::microseconds timeout) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [this] { return !calls_.empty(); });
}

std::size_t TMainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

std::function<void()> TMainThreadQueue::PopFront() {
    std::lock_guard lock(mutex_);
    if (calls_.empty()) return {};
    std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    return call;
}
