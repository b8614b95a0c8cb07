// kolvar-view: kolvar-board's commands on the real board widget, drawn
// offscreen, with the view's own commands; see ViewDriver.h.
#include <QApplication>
#include <iostream>

#include "ViewDriver.h"
#include "platform/qt/QtMainThreadDispatcher.h"
#include "widget/ChessBrd.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::ios::sync_with_stdio(false);
    {
        TQtMainThreadDispatcher dispatcher;
        SetMainThreadDispatcher(&dispatcher);
        {
            TChessBrd board;
            TViewDriver driver(std::cout, board);
            driver.Run(std::cin);
        }
        SetMainThreadDispatcher(nullptr);
    }
    return 0;
}
