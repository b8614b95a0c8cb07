#include "platform/core/Thread.h"

#include <atomic>
#include <cassert>
#include <mutex>

#include "platform/core/NativeThreadPriority.h"

// The flags both threads read are atomic; the priority and the OS id are
// guarded, since either thread may apply a level while the other changes it.
struct TThread::TState {
    std::atomic<bool> started{false};
    std::atomic<bool> terminated{false};
    std::atomic<bool> finished{false};

    mutable std::mutex mutex;
    TThreadPriority priority = tpNormal;
    TNativeThreadId nativeId = 0;  // 0 while the worker is not running
    int basePriority = 0;

    void ApplyPriority() {
        if (nativeId != 0)
            ApplyRelativePriority(nativeId, basePriority, RelativePriority(priority));
    }
};

TThread::TThread() : state_(std::make_unique<TState>()) {}

TThread::~TThread() {
    Terminate();
    WaitFor();
}

void TThread::Resume() {
    if (state_->terminated || state_->started.exchange(true)) return;
    worker_ = std::thread(&TThread::Run, this);
}

bool TThread::Suspended() const {
    return !state_->started;
}

void TThread::Terminate() {
    state_->terminated = true;
}

bool TThread::Terminated() const {
    return state_->terminated;
}

void TThread::WaitFor() {
    assert(!worker_.joinable() || worker_.get_id() != std::this_thread::get_id());
    if (worker_.joinable()) worker_.join();
}

bool TThread::Finished() const {
    return state_->finished;
}

void TThread::SetPriority(TThreadPriority priority) {
    assert(priority >= tpIdle && priority <= tpTimeCritical);
    std::lock_guard lock(state_->mutex);
    state_->priority = priority;
    state_->ApplyPriority();
}

TThreadPriority TThread::Priority() const {
    std::lock_guard lock(state_->mutex);
    return state_->priority;
}

void TThread::Run() {
    {
        std::lock_guard lock(state_->mutex);
        state_->nativeId = CurrentNativeThreadId();
        state_->basePriority = NativeBasePriority(state_->nativeId);
        state_->ApplyPriority();
    }
    if (!state_->terminated) Execute();
    {
        std::lock_guard lock(state_->mutex);
        state_->nativeId = 0;  // the tid may be reused once we are gone
    }
    state_->finished = true;
}
