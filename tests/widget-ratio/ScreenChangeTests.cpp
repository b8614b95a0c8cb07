// A window moved between two screens of different pixel ratios (the
// offscreen platform given a file of screens, see CMakeLists.txt): the board
// remakes its pictures and its canvas for the new ratio and repaints.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "RatioTestSupport.h"

namespace {

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

TEST(ScreenChange, TheBoardFollowsTheRatioOfItsScreen) {
    TestApp();
    QScreen* plain = ScreenOfRatio(1);
    QScreen* sharp = ScreenOfRatio(2);
    ASSERT_TRUE(plain && sharp) << "expected screens of ratio 1 and 2";
    QWidget window;
    window.setScreen(plain);
    window.resize(486, 486);
    auto board = ShippedBoard();
    board->setParent(&window);
    board->move(3, 3);
    window.show();
    QCoreApplication::processEvents();

    struct Step {
        QScreen* Screen;
        int Canvas, Piece;
    };
    for (const Step& step : {Step{sharp, 960, 80}, Step{plain, 480, 40}}) {
        window.windowHandle()->setScreen(step.Screen);
        window.move(step.Screen->geometry().topLeft() + QPoint(20, 20));
        board->repaint();
        EXPECT_EQ(board->PixelRatio(), step.Screen->devicePixelRatio());
        EXPECT_EQ(board->Canvas().Image().width(), step.Canvas);
        EXPECT_EQ(board->PiecePicture('K').width(), step.Piece);
        EXPECT_EQ(board->Width(), 480);
    }
}

}  // namespace
