// The dispatcher on Qt's event loop. The calls wait in our own queue, guarded
// by a mutex; a poster only writes to an event counter (an eventfd) that the
// main thread's event loop watches, so no Qt object ever carries data from a
// worker, and the thread sanitizer sees every hand-over.
#pragma once

#include <QSocketNotifier>
#include <memory>

#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/MainThreadQueue.h"

class TQtMainThreadDispatcher : public TMainThreadDispatcher {
public:
    // Construct on the thread that runs the QCoreApplication's event loop.
    TQtMainThreadDispatcher();
    ~TQtMainThreadDispatcher() override;

    void Post(std::function<void()> call) override;

private:
    void Drain();

    TMainThreadQueue queue_;
    int wakeFd_ = -1;
    std::unique_ptr<QSocketNotifier> wakeNotifier_;
};
