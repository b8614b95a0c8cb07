/*
 * Posted calls wait in a mutex-guarded queue, and each Post adds one to an eventfd counter. A
 * socket notifier on the main thread watches that counter and calls Drain, which resets it and
 * then runs every pending call. Because the read comes before the run, a call posted during the
 * run leaves the counter non-zero and wakes the loop again.
 */
#include "platform/qt/QtMainThreadDispatcher.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <cassert>
#include <cstdint>
#include <stdexcept>

TQtMainThreadDispatcher::TQtMainThreadDispatcher() {
    assert(QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread());
    // Non-blocking, so the read in Drain cannot stall the event loop when the counter is already
    // zero.
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd: the main thread cannot be woken");
    wakeNotifier_ = std::make_unique<QSocketNotifier>(wakeFd_, QSocketNotifier::Read);
    QObject::connect(wakeNotifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
}

TQtMainThreadDispatcher::~TQtMainThreadDispatcher() {
    // The notifier goes first so it never watches a closed descriptor.
    wakeNotifier_.reset();
    close(wakeFd_);
}

void TQtMainThreadDispatcher::Post(std::function<void()> call) {
    queue_.Push(std::move(call));
    const std::uint64_t one = 1;
    // The counter only saturates after 2^64 - 2 wake-ups unread; a failed
    // write can only mean the main thread is already due to drain.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void TQtMainThreadDispatcher::Drain() {
    std::uint64_t wakeUps = 0;
    // Reading an eventfd without the semaphore flag returns the whole count and sets it back to
    // zero.
    [[maybe_unused]] const ssize_t read = ::read(wakeFd_, &wakeUps, sizeof wakeUps);
    queue_.RunPending();
}
