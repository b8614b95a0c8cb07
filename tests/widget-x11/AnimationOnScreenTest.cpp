// Under a real X server, at the screen's pixel ratio (CTest runs this at 1
// and, with QT_SCALE_FACTOR, at 2): the screen shows the board's canvas pixel
// for pixel, and every step of a sliding piece is on the screen while the
// main thread waits, without going back to the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/qt/QtMainThreadDispatcher.h"
#include "widget/ChessBrd.h"

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// Twelve opaque red pictures.
QImage RedPieceSet() {
    QImage set(240, 160, QImage::Format_RGB32);
    set.fill(Qt::black);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            if ((y / 40) % 2 == 0) set.setPixel(x, y, Red);
    return set;
}

// What the X server shows of a window, in device pixels.
QImage Shown(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The device pixel under a logical point of a window.
QRgb ShownAt(const QImage& shown, int x, int y) {
    const qreal r = shown.devicePixelRatio();
    return shown.pixel(int((x + 0.5) * r), int((y + 0.5) * r));
}

// Grabs what the X server shows at the drag picture's centre after some steps.
class ScreenCheckingBoard : public TChessBrd {
public:
    using TChessBrd::TChessBrd;
    std::vector<bool> RedUnderPicture;
    std::vector<bool> RedWherePictureWas;

protected:
    void AnimationStep(int x, int y, int delay) override {
        TChessBrd::AnimationStep(x, y, delay);
        if (++steps_ % 20 != 0) return;
        const QImage shown = Shown(*parentWidget());
        RedUnderPicture.push_back(ShownAt(shown, x + 20, y + 20) == Red);
        // The piece slides up 20 pixels between two checks: the lowest rows of
        // its earlier place are uncovered by now.
        if (previous_)
            RedWherePictureWas.push_back(ShownAt(shown, previous_->x() + 20, previous_->y() + 38) ==
                                         Red);
        previous_ = QPoint(x, y);
    }

private:
    int steps_ = 0;
    std::optional<QPoint> previous_;
};

bool WaitForExposed(QWidget& window) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (std::chrono::steady_clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
    return true;
}

TEST(BoardOnScreen, ShowsTheCanvasPixelForPixel) {
    QWidget window;
    window.resize(486, 486);
    TChessBrd board(&window);
    board.move(3, 3);
    board.SetSizeOfSquare(54);
    board.SetHeight(480);
    board.SetSquareDark(
        TRatioPicture::Load(KOLVAR_SOURCE_DIR "/resources/textures/SquareDark.bmp"));
    board.SetSquareLight(
        TRatioPicture::Load(KOLVAR_SOURCE_DIR "/resources/textures/SquareLight.bmp"));
    board.SetDisplayCoords(CoordBit(West) | CoordBit(North) | CoordBit(East) | CoordBit(South));
    window.show();
    ASSERT_TRUE(WaitForExposed(window));
    const qreal r = window.devicePixelRatioF();
    const QImage shown = Shown(window);
    const QImage& canvas = board.Canvas().Image();
    EXPECT_EQ(board.PixelRatio(), r);
    EXPECT_EQ(shown.size(), QSize(486, 486) * r);
    EXPECT_EQ(canvas.size(), QSize(480, 480) * r);
    QImage onScreen = shown.copy(QRect(QPoint(3, 3) * r, canvas.size()));
    onScreen.setDevicePixelRatio(r);
    EXPECT_TRUE(onScreen == canvas.convertToFormat(QImage::Format_RGB32));
}

TEST(AnimationOnScreen, EachStepIsShownWhileTheMainThreadWaits) {
    QWidget window;
    window.resize(486, 486);
    ScreenCheckingBoard board(&window);
    board.move(3, 3);
    board.SetAnimationDelay(1);
    board.SetSizeOfSquare(54);
    board.SetHeight(480);
    const QImage set = RedPieceSet();
    board.SetCustomPieceSet(&set);
    board.SetPosition(std::string(56, ' ') + "R   K  k");  // rook A1, kings E1 and H1
    window.show();
    ASSERT_TRUE(WaitForExposed(window));
    ASSERT_TRUE(board.MakeMove(A1, A8));  // 7 squares up: 379 steps
    ASSERT_GE(board.RedUnderPicture.size(), 15u);
    for (std::size_t i = 0; i < board.RedUnderPicture.size(); ++i)
        EXPECT_TRUE(board.RedUnderPicture[i]) << "step " << 20 * (i + 1);
    for (std::size_t i = 0; i < board.RedWherePictureWas.size(); ++i)
        EXPECT_FALSE(board.RedWherePictureWas[i]) << "step " << 20 * (i + 2);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TQtMainThreadDispatcher dispatcher;
    SetMainThreadDispatcher(&dispatcher);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    SetMainThreadDispatcher(nullptr);
    return status;
}
