// Program start: the application titled "Kolvar" with Qt's texts in Polish,
// the main window and one hidden help window, then the message loop until the
// main window closes.
#include <QApplication>

#include "StartupProbe.h"
#include "app/ChessPrg.h"
#include "app/PolishTranslations.h"
#include "app/WindowLook.h"
#include "app/pomoc.h"
#include "widget/ChessBrd.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/qt/QtMainThreadDispatcher.h"

int main(int argc, char* argv[]) {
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
        result = app.exec();
    }
    SetMainThreadDispatcher(nullptr);
    return result;
}
