// The one QApplication of a Qt test program: offscreen (with the options
// given, such as a file of screens), with the Qt dispatcher current so that
// workers' answers reach it; and waiting on its event loop.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "platform/qt/QtMainThreadDispatcher.h"

// Created on the first call; setUp runs once, right after.
inline QApplication& OffscreenTestApp(const std::function<void(QApplication&)>& setUp = {}) {
    static int argc = 1;
    static char name[] = "kolvar-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [&] {
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        static TQtMainThreadDispatcher dispatcher;
        SetMainThreadDispatcher(&dispatcher);
        if (setUp) setUp(*created);
        return created;
    }();
    return *app;
}

// Serves events until the condition holds; false after the time limit. The
// wait blocks between events (a worker's answer wakes it); a timer looks at
// the condition and the clock every 5 ms.
inline bool WaitUntil(const std::function<bool()>& condition, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5);
    while (!condition()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
