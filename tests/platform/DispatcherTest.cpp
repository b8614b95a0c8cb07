// The main-thread dispatcher: posted calls run on the main thread, in order,
// only when it drains the queue; the current dispatcher can be replaced and
// restored.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/HeadlessDispatcher.h"

namespace {

TEST(HeadlessDispatcherTest, RunsCallsFromAnyThreadOnTheMainThreadInOrder) {
    THeadlessDispatcher dispatcher;
    std::vector<int> order;
    bool allOnMain = true;
    bool posterIsMain = true;
    std::thread poster([&] {
        posterIsMain = dispatcher.IsMainThread();
        for (int i = 0; i < 5; ++i)
            dispatcher.Post([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && dispatcher.IsMainThread();
            });
    });
    poster.join();
    EXPECT_TRUE(order.empty());  // nothing runs until the main thread drains
    EXPECT_EQ(dispatcher.Pending(), 5u);
    dispatcher.ProcessMessages();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(dispatcher.Pending(), 0u);
    EXPECT_TRUE(allOnMain);
    EXPECT_FALSE(posterIsMain);
    EXPECT_TRUE(dispatcher.IsMainThread());
}

TEST(HeadlessDispatcherTest, ACallPostedByARunningCallWaitsForTheNextDrain) {
    THeadlessDispatcher dispatcher;
    int runs = 0;
    std::function<void()> repost = [&] {
        ++runs;
        dispatcher.Post(repost);
    };
    dispatcher.Post(repost);
    dispatcher.ProcessMessages();
    EXPECT_EQ(runs, 1);
    dispatcher.ProcessMessages();
    EXPECT_EQ(runs, 2);
}

TEST(CurrentDispatcherTest, SetReplacesTheBuiltInOneAndNullRestoresIt) {
    TMainThreadDispatcher& builtIn = MainThreadDispatcher();
    EXPECT_TRUE(IsMainThread());  // the built-in one's main thread is the program's
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = IsMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
    {
        THeadlessDispatcher own;
        SetMainThreadDispatcher(&own);
        EXPECT_EQ(&MainThreadDispatcher(), &own);
        bool ran = false;
        std::thread([&] { MainThreadDispatcher().Post([&] { ran = true; }); }).join();
        ProcessMessages();
        EXPECT_TRUE(ran);
        SetMainThreadDispatcher(nullptr);
    }
    EXPECT_EQ(&MainThreadDispatcher(), &builtIn);
}

}  // namespace
