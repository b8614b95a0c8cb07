// The worker thread's life: parked at creation, running after Resume, ended
// by Terminate and joined by WaitFor.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/platform/TestThread.h"

namespace {

// Terminating a never-resumed thread keeps it parked: the later Resume is ignored, Execute never
// runs, so Terminated is true while Finished stays false.
TEST(ThreadLifeTest, NeverResumedNeverRunsAndEndsCleanly) {
    std::atomic<bool> ran{false};
    {
        TTestThread thread([&](TTestThread&) { ran = true; });
        EXPECT_TRUE(thread.Suspended());
        EXPECT_FALSE(thread.Terminated());
        thread.Terminate();
        thread.WaitFor();
        thread.Resume();  // once terminated it never starts
        thread.WaitFor();
        EXPECT_TRUE(thread.Terminated());
        EXPECT_FALSE(thread.Finished());
    }
    EXPECT_FALSE(ran);
}

// A second Resume after the start is ignored, so Execute runs once; comparing ranOn with the test
// thread's id shows it ran on a separate worker.
TEST(ThreadLifeTest, ResumeRunsExecuteOnceOnTheWorker) {
    std::atomic<int> runs{0};
    std::atomic<std::thread::id> ranOn{};
    TTestThread thread([&](TTestThread&) {
        ++runs;
        ranOn = std::this_thread::get_id();
    });
    thread.Resume();
    EXPECT_FALSE(thread.Suspended());
    thread.Resume();  // already started: no effect
    thread.WaitFor();
    EXPECT_TRUE(thread.Finished());
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn.load(), std::thread::id{});
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
}

// Waiting for running ensures Terminate reaches an Execute already looping on Terminated, not a
// thread that has yet to start.
TEST(ThreadLifeTest, TerminateEndsAnExecuteThatPollsIt) {
    std::atomic<bool> running{false};
    TTestThread thread([&](TTestThread& self) {
        running = true;
        while (!self.Terminated()) std::this_thread::yield();
    });
    thread.Resume();
    ASSERT_TRUE(WaitUntil([&] { return running.load(); }));
    thread.Terminate();
    thread.WaitFor();
    EXPECT_TRUE(thread.Finished());
}

}  // namespace
