// One QApplication for a widget test program (offscreen), a board at the
// shipped size, and small helpers to read its canvas.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <vector>

#include "widget/ChessBrd.h"
#include "platform/gui/PixelRatio.h"
#include "tests/support/QtTestApp.h"

inline QApplication& TestApp() {
    return OffscreenTestApp();
}

inline constexpr TColor Rgb(int r, int g, int b) {
    return ColorFromRgb(r, g, b);
}

// The shipped geometry: border 24, squares of 54, 480 x 480, painted once.
template <class Board = TChessBrd>
std::unique_ptr<Board> ShippedBoard() {
    TestApp();
    auto board = std::make_unique<Board>();
    board->SetSizeOfSquare(54);
    board->SetHeight(480);
    board->Paint();
    return board;
}

// A picture of one colour.
inline QImage Plain(int w, int h, TColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    return image;
}

// A picture whose every pixel tells where it is: (x, y, 77).
inline QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

inline void SendMouse(QWidget& widget, QEvent::Type type, int x, int y, bool leftDown) {
    const QPointF local(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget.mapToGlobal(local), button,
                      leftDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Press at one point, move in steps to another, release there.
inline void Drag(QWidget& widget, QPoint from, QPoint to, int steps = 4) {
    SendMouse(widget, QEvent::MouseButtonPress, from.x(), from.y(), true);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        SendMouse(widget, QEvent::MouseMove, p.x(), p.y(), true);
    }
    SendMouse(widget, QEvent::MouseButtonRelease, to.x(), to.y(), false);
}

// The centre of a square on the board's canvas.
inline QPoint Centre(const TChessBrd& board, Square s) {
    int x = 0, y = 0;
    board.SquareTopLeft(s, x, y);
    return QPoint(x + board.SizeOfSquare() / 2, y + board.SizeOfSquare() / 2);
}

// How many of a picture's opaque pixels differ from a shot of the screen
// (device pixels, its ratio set) where the picture's corner stands at a
// logical point; -1 when the picture has no opaque pixel.
inline int PictureMismatch(const QImage& shot, const QImage& picture, QPoint logicalTopLeft) {
    const qreal ratio = shot.devicePixelRatio();
    const int left = DeviceEdge(logicalTopLeft.x(), ratio);
    const int top = DeviceEdge(logicalTopLeft.y(), ratio);
    int opaque = 0, wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255) continue;
            ++opaque;
            wrong += (shot.pixel(left + x, top + y) & 0xFFFFFF) != (p & 0xFFFFFF);
        }
    return opaque > 0 ? wrong : -1;
}
