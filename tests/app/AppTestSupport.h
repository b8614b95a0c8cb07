// One offscreen QApplication for an app test program, with the main-thread
// dispatcher on Qt and Qt's Polish translations, as the program starts; and
// small helpers that wait for the board without hanging.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ChessPrg.h"
#include "app/PolishTranslations.h"
#include "app/WindowLook.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/qt/QtMainThreadDispatcher.h"
#include "tests/support/QtTestApp.h"
#include "widget/ChessBrd.h"

// A test that hangs (a modal box nobody answers, a worker that never parks)
// ends the program with its name instead of holding CI until its time is up.
class TTestWatchdog : public ::testing::EmptyTestEventListener {
public:
    static constexpr int DefaultLimitSeconds = 120;

    // Extends the running test's allowance (the long soak).
    static void Allow(int seconds) { Deadline() = Now() + seconds; }

    void OnTestStart(const ::testing::TestInfo& info) override {
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        Allow(DefaultLimitSeconds);
    }

    void Start() {
        std::thread([this] {
            while (true) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (Now() > Deadline()) {
                    std::fprintf(stderr, "HANG: %s did not finish in time\n", name_.c_str());
                    std::abort();
                }
            }
        }).detach();
    }

private:
    static long long Now() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    static std::atomic<long long>& Deadline() {
        static std::atomic<long long> deadline{Now() + DefaultLimitSeconds};
        return deadline;
    }

    std::string name_;
};

inline QApplication& TestApp() {
    return OffscreenTestApp([](QApplication& app) {
        // The file dialogs keep their state in the user's settings: not the tests'.
        QStandardPaths::setTestModeEnabled(true);
        InstallPolishTranslations(app);
        UseWindowFontEverywhere();
        SetApplicationTitle(QStringLiteral("Kolvar"));
        auto* watchdog = new TTestWatchdog;
        ::testing::UnitTest::GetInstance()->listeners().Append(watchdog);
        watchdog->Start();
    });
}

// Writes the bytes to a new file at the path; the path.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Serves events for a while.
inline void Serve(int ms) {
    WaitUntil([] { return false; }, ms);
}

inline std::vector<std::string> ListLines(const TForm1& form) {
    std::vector<std::string> lines;
    for (int i = 0; i < form.ListBox1()->count(); ++i)
        lines.push_back(form.ListBox1()->item(i)->text().toStdString());
    return lines;
}

inline std::vector<std::string> RecordLines(const TChessBrd& board) {
    std::vector<std::string> lines;
    board.GetMoveList(lines);
    return lines;
}

// Runs a call once the next modal window is up (a message box, a dialog):
// the test's answer to it. Gives up after the limit so nothing hangs.
inline void WhenModalShows(std::function<void(QWidget&)> answer, int limitMs = 10000) {
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, answer = std::move(answer), limitMs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        } else if (started->elapsed() > limitMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// A main window as the program makes it, its dialogs answered by the test.
struct TFormFixtureParts {
    std::unique_ptr<TForm1> form;
    std::vector<QString> messages;
    std::vector<QString> errors;
};

inline void MakeForm(TFormFixtureParts& parts) {
    TestApp();
    parts.form = std::make_unique<TForm1>();
    parts.form->ShowMessage = [&parts](const QString& text) { parts.messages.push_back(text); };
    parts.form->ShowError = [&parts](const QString& text) { parts.errors.push_back(text); };
    parts.form->AskSaveFileName = [] { return QString(); };
}

// A test with a main window of its own and a scratch folder.
class TFormTest : public ::testing::Test {
protected:
    void SetUp() override { MakeForm(parts_); }

    TForm1& Form() { return *parts_.form; }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }
    // Writes the bytes to a file of that name in the scratch folder; its path.
    QString Write(const QString& name, const QByteArray& bytes) {
        return WriteFile(dir_.filePath(name), bytes);
    }

    TFormFixtureParts parts_;
    QTemporaryDir dir_;
};
