// The one QApplication of a Qt test program: offscreen (with the options
// given, such as a file of screens), with the Qt dispatcher current so that
// workers' calls and message pumping reach it.
#pragma once

#include <QApplication>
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
