// A timer owned by its component: a handler called on the main thread every
// Interval milliseconds while it is enabled.
#pragma once

#include <QTimer>
#include <functional>

class TTimer {
public:
    TTimer();

    int Interval() const { return interval_; }
    // Setting the interval or the handler (re)starts an enabled timer.
    void SetInterval(int milliseconds);
    void SetOnTimer(std::function<void()> handler);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Running() const { return timer_.isActive(); }

private:
    void Update();

    QTimer timer_;
    std::function<void()> onTimer_;
    int interval_ = 1000;
    bool enabled_ = true;
};
