// Helpers of the platform tests: a thread whose Execute is a closure, and
// waiting for a condition without serving anything.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Thread.h"

class TTestThread : public TThread {
public:
    explicit TTestThread(std::function<void(TTestThread&)> body) : body_(std::move(body)) {}
    ~TTestThread() override {
        Terminate();
        WaitFor();
    }

protected:
    void Execute() override { body_(*this); }

private:
    std::function<void(TTestThread&)> body_;
};

// The deadline only turns a hang into a failure; it is no speed requirement.
inline constexpr auto HangLimit = std::chrono::seconds(20);

// Any thread: waits until the condition holds; false on a hang.
inline bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + HangLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
