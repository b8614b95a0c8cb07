/*
 * When the environment variable is set, measures the time from the process's start to the board's
 * first paint. The timer starts during static initialisation. A filter on the board waits for the
 * first paint, then prints the elapsed time and quits.
 */
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Started with the process's static initialisation, so it counts everything
// from the program's start.
const QElapsedTimer& SinceStart() {
    // A function-local static, started once on its first call.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
// Calling it during static initialisation starts the timer before main runs.
[[maybe_unused]] const bool startTimerNow = (SinceStart(), true);

class TFirstPaintFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // seen_ makes only the first paint schedule the report; later paints just pass through.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("first paint after %lld ms\n",
                            static_cast<long long>(SinceStart().elapsed()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // The event is never consumed, so the board still paints.
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void InstallStartupProbe(QWidget& board) {
    if (!std::getenv("KOLVAR_QUIT_AFTER_FIRST_PAINT")) return;
    // The filter is the board's child and is deleted with it.
    board.installEventFilter(new TFirstPaintFilter(&board));
}
