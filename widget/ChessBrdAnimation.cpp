// The animation of moves the user did not drag: the piece's picture slides
// from square to square one pixel a step, each step shown on the screen at
// once and held for the delay by a busy wait on the tick count.
#include <cmath>
#include <cstdlib>

#include "platform/core/TickCount.h"
#include "widget/ChessBrd.h"

void TChessBrd::AnimateMove(Square fromSq, Square toSq, int delay) {
    if (pieceImages_.DragActive()) {
        // A user drag is in progress: nothing slides, and its picture goes.
        pieceImages_.EndDrag();
        return;
    }
    const char piece = PieceAt(fromSq);
    pieceImages_.SetDragImage(PieceImageIndex(piece), 0, 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    SquareTopLeft(fromSq, x1, y1);
    SquareTopLeft(toSq, x2, y2);
    const QPoint origin = BoardOrigin();
    x1 += origin.x();
    y1 += origin.y();
    x2 += origin.x();
    y2 += origin.y();
    pieceImages_.BeginDrag(DragHost(), x1, y1);
    if (piece == 'N' || piece == 'n') {
        SlideHorizontally(x1, x2, y1, delay);
        SlideVertically(y1, y2, x2, delay);
    } else {
        SlideAlongLine(x1, y1, x2, y2, delay);
    }
    // Hidden on the screen with the next paint, which by then shows the piece
    // on its new square: no moment without it.
    pieceImages_.EndDrag();
}

void TChessBrd::AnimationStep(int x, int y, int delay) {
    const std::uint32_t start = GetTickCount();
    const QRect before = pieceImages_.DragRect();
    pieceImages_.DragMove(x, y);
    pieceImages_.DragShow(true);
    ShowOnScreen(before.united(pieceImages_.DragRect()));
    if (delay <= 0) return;
    while (static_cast<std::uint32_t>(GetTickCount() - start) <=
           static_cast<std::uint32_t>(delay)) {
    }
}

// Paints the window's area at once, without going back to the event loop.
void TChessBrd::ShowOnScreen(const QRect& rect) {
    QWidget* host = DragHost();
    if (!rect.isEmpty() && host->isVisible()) host->repaint(rect);
}

void TChessBrd::SlideHorizontally(int xFrom, int xTo, int y, int delay) {
    const int step = xTo >= xFrom ? 1 : -1;
    for (int x = xFrom;; x += step) {
        AnimationStep(x, y, delay);
        if (x == xTo) break;
    }
}

void TChessBrd::SlideVertically(int yFrom, int yTo, int x, int delay) {
    const int step = yTo >= yFrom ? 1 : -1;
    for (int y = yFrom;; y += step) {
        AnimationStep(x, y, delay);
        if (y == yTo) break;
    }
}

// One pixel a step along the longer axis; the other follows an accumulator
// truncated toward zero.
void TChessBrd::SlideAlongLine(int x1, int y1, int x2, int y2, int delay) {
    if (x1 == x2 && y1 == y2) return;
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dy) > std::abs(dx)) {
        const double increment = double(dx) / std::abs(dy);
        double g = x1;
        const int step = dy > 0 ? 1 : -1;
        for (int y = y1;; y += step) {
            AnimationStep(static_cast<int>(std::trunc(g)), y, delay);
            if (y == y2) break;
            g += increment;
        }
    } else {
        const double increment = double(dy) / std::abs(dx);
        double g = y1;
        const int step = dx > 0 ? 1 : -1;
        for (int x = x1;; x += step) {
            AnimationStep(x, static_cast<int>(std::trunc(g)), delay);
            if (x == x2) break;
            g += increment;
        }
    }
}
