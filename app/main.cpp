// Program start: the command line is read first (help and version need no
// display), then the application titled "Kolvar" with Qt's texts in Polish,
// the main window and one hidden help window, the file named on the command
// line opened, and the message loop until the main window closes.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "StartupProbe.h"
#include "app/ChessPrg.h"
#include "app/CommandLine.h"
#include "app/PolishTranslations.h"
#include "app/WindowLook.h"
#include "app/pomoc.h"
#include "widget/ChessBrd.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/qt/QtMainThreadDispatcher.h"

namespace {

// An answer without a window, or -1 when the window is to start.
int AnswerWithoutWindow(const TCommandLine& line) {
    switch (line.Action) {
        case TCommandLine::TAction::Help:
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        case TCommandLine::TAction::Version:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case TCommandLine::TAction::Refuse:
            std::fputs(line.Message.c_str(), stderr);
            return UsageStatus;
        case TCommandLine::TAction::Run:
            break;
    }
    // Without a display the toolkit would abort with its own messages.
    if (!DisplayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("QT_QPA_PLATFORM"))) {
        std::fputs(NoDisplayText().c_str(), stderr);
        return NoDisplayStatus;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const TCommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const int answered = AnswerWithoutWindow(line); answered >= 0) return answered;

    QApplication app(argc, argv);
    TQtMainThreadDispatcher dispatcher;
    SetMainThreadDispatcher(&dispatcher);
    InstallPolishTranslations(app);
    UseWindowFontEverywhere();
    SetApplicationTitle(QStringLiteral("Kolvar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kolvar"));
    QApplication::setWindowIcon(ApplicationIcon());

    int result = 0;
    {
        TForm1 form;
        TFPomoc help;  // created as the program starts and never shown
        InstallStartupProbe(*form.ChessBrd1);
        CentreOnScreen(form);
        form.show();
        // Once the window is up, so that a list of games or a message shows over it.
        if (!line.File.empty()) {
            const QString path = QFile::decodeName(line.File.c_str());
            QTimer::singleShot(0, &form, [&form, path] { form.OpenGameFile(path); });
        }
        result = app.exec();
    }
    SetMainThreadDispatcher(nullptr);
    return result;
}
