#include "platform/gui/Timer.h"

TTimer::TTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer_) onTimer_();
    });
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Update();
}

void TTimer::SetOnTimer(std::function<void()> handler) {
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::SetEnabled(bool value) {
    enabled_ = value;
    Update();
}

// Runs only while enabled, with a handler and a positive interval.
void TTimer::Update() {
    timer_.stop();
    if (enabled_ && onTimer_ && interval_ > 0) timer_.start(interval_);
}
