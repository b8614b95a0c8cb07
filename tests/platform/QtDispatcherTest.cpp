// The Qt dispatcher: calls posted from workers run on the main thread when
// its event loop gets to them, each poster's in the order posted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <thread>
#include <vector>

#include "platform/qt/QtMainThreadDispatcher.h"
#include "tests/platform/TestThread.h"

namespace {

// One application for the whole program, made on the main thread before any test.
class TQtApplicationEnvironment : public ::testing::Environment {
public:
    // The static argc and argv outlive this call because QCoreApplication keeps referring to them
    // for as long as the application object exists.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kolvar_platform_qt_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};

// Registered at namespace scope so gtest, which takes ownership of the pointer, creates the
// application before the first test and destroys it after the last.
[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TQtApplicationEnvironment);

class QtDispatcherTest : public ::testing::Test {
protected:
    // Each test installs its own Qt dispatcher as current, and TearDown passes null to bring back
    // the built-in one before this dispatcher is destroyed.
    void SetUp() override { SetMainThreadDispatcher(&dispatcher); }
    void TearDown() override { SetMainThreadDispatcher(nullptr); }

    static bool IsQtMainThread() {
        return QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    TQtMainThreadDispatcher dispatcher;
};

// Runs the event loop until quit, or fails after a hang.
void RunEventLoop(QEventLoop& loop) {
    // The timer belongs to the loop and exits it with code 1; a posted call that quits first makes
    // exec return 0, so only a hang fails the assert.
    QTimer::singleShot(std::chrono::milliseconds(HangLimit), &loop, [&loop] { loop.exit(1); });
    ASSERT_EQ(loop.exec(), 0) << "the event loop never served the calls";
}

TEST_F(QtDispatcherTest, TheEventLoopRunsAWorkersCallOnTheMainThread) {
    QEventLoop loop;
    bool ranOnMain = false;
    std::thread worker([&] {
        MainThreadDispatcher().Post([&] {
            ranOnMain = IsQtMainThread() && IsMainThread();
            loop.quit();
        });
    });
    RunEventLoop(loop);
    worker.join();
    EXPECT_TRUE(ranOnMain);
}

TEST_F(QtDispatcherTest, EveryPostersCallsRunInTheirOrder) {
    constexpr int Posters = 4, Calls = 250;
    QEventLoop loop;
    std::vector<std::vector<int>> seen(Posters);
    int ran = 0;
    std::vector<std::thread> posters;
    for (int p = 0; p < Posters; ++p) {
        // Posters run concurrently, so calls from different posters may interleave; only each
        // poster's own order is checked.
        posters.emplace_back([&, p] {
            for (int i = 0; i < Calls; ++i)
                MainThreadDispatcher().Post([&, p, i] {
                    seen[p].push_back(i);
                    // The calls run on the main thread alone, so a plain int counts them; the last
                    // of the 4 × 250 = 1000 calls ends the loop.
                    if (++ran == Posters * Calls) loop.quit();
                });
        });
    }
    RunEventLoop(loop);
    for (std::thread& t : posters) t.join();
    for (int p = 0; p < Posters; ++p) {
        ASSERT_EQ(seen[p].size(), std::size_t(Calls)) << p;
        for (int i = 0; i < Calls; ++i) EXPECT_EQ(seen[p][i], i) << p;
    }
}

TEST_F(QtDispatcherTest, ACallPostedByARunningCallRunsLater) {
    QEventLoop loop;
    std::vector<int> order;
    // The inner call is posted while the outer one runs and only runs after it returns, which
    // gives the order 1, 2, 3.
    dispatcher.Post([&] {
        order.push_back(1);
        dispatcher.Post([&] {
            order.push_back(3);
            loop.quit();
        });
        order.push_back(2);
    });
    RunEventLoop(loop);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
