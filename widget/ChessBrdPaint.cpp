// Painting: the border with its labels and frames, the squares, the grid lines
// and the pieces, all onto the board's canvas at the screen's resolution; the
// screen copies the canvas.
#include <QString>
#include <algorithm>

#include "widget/ChessBrd.h"

bool TChessBrd::HasImage(const QImage& bitmap) {
    return bitmap.width() > 0 && bitmap.height() > 0;
}

bool TChessBrd::IsLightSquare(Square s) const {
    return ((s - 1) % 8) % 2 == ((s - 1) / 8) % 2;
}

QRect TChessBrd::CellRect(Square s) const {
    int u = (s - 1) % 8, v = (s - 1) / 8;
    if (WhiteOnTop()) {
        u = 7 - u;
        v = 7 - v;
    }
    const int size = SizeOfSquare();
    return QRect(BoardLeft() + u * size, BoardTop() + v * size, size, size);
}

void TChessBrd::SquareTopLeft(Square s, int& x, int& y) const {
    const QRect cell = CellRect(s);
    x = cell.left();
    y = cell.top();
}

Square TChessBrd::SquareAtPoint(int x, int y) const {
    const int size = SizeOfSquare();
    const int dx = x - BoardLeft(), dy = y - BoardTop();
    if (size <= 0 || dx < 0 || dy < 0 || dx >= 8 * size || dy >= 8 * size) return None;
    int u = dx / size, v = dy / size;
    if (WhiteOnTop()) {
        u = 7 - u;
        v = 7 - v;
    }
    return Square(8 * v + u + 1);
}

void TChessBrd::Paint() {
    if (Loading()) return;
    if (OnPaint && !Designing()) OnPaint(*this);
    const bool picturesRemade = FollowPixelRatio();
    if (!firstPaintDone_ && !picturesRemade) BuildPieceImages();
    inPaint_ = true;
    ApplySizeRule();
    DrawBorder();
    DrawAllSquares();
    DrawAllPieces();
    inPaint_ = false;
    canvasStale_ = false;
    update();
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        StartThinking();
        timer_.SetInterval(500);
        timer_.SetOnTimer([this] { TimerTick(); });
    }
}

// The board is square, its side the mean of width and height rounded down to
// whole squares; a board smaller than its two borders gets squares of size 0.
void TChessBrd::ApplySizeRule() {
    const int border = SizeOfBorder();
    SetSizeOfSquare(std::max(0, ((Width() + Height()) / 2 - 2 * border) / 8));
    const int side = 8 * SizeOfSquare() + 2 * border;
    resize(side, side);
    canvas_.SetSize(side, side, ratio_);
}

// Pictures are remade for a screen of another pixel ratio; answers whether
// the ratio changed.
bool TChessBrd::FollowPixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == ratio_) return false;
    ratio_ = ratio;
    for (TRatioPicture* picture : {&borderBitmap_, &squareDark_, &squareLight_})
        picture->SetPixelRatio(ratio);
    BuildPieceImages();
    return true;
}

void TChessBrd::FillClip(TColor color) {
    canvas_.FillRect(canvas_.ClipBox(), color);
}

// A texture is tiled from the control's corner at device resolution, so it
// runs on without a seam from one square of its colour to the next.
void TChessBrd::PaintArea(const TRatioPicture& bitmap, TColor color) {
    if (HasImage(bitmap.Picture()))
        canvas_.Tile(bitmap.Device());
    else
        FillClip(color);
}

void TChessBrd::DrawBorder() {
    const int b = SizeOfBorder(), w = Width(), h = Height();
    canvas_.SaveClip();
    canvas_.ExcludeClipRect(b, b, w - b, h - b);
    PaintArea(borderBitmap_, BorderColor());
    DrawLabels();
    DrawFrames();
    canvas_.RestoreClip();
}

// Numbers name the rank of each screen row, letters the file of each column.
void TChessBrd::DrawLabels() {
    const CoordSet sides = DisplayCoords();
    if (sides == 0) return;
    canvas_.SetFont(coordFont_);
    const int b = SizeOfBorder(), w = Width(), h = Height(), size = SizeOfSquare();
    const int fs = coordFont_.Size();
    const int a = (b - fs) / 2 + 1;
    const int m = (size - fs) / 2;
    const int q = canvas_.TextHeight(QStringLiteral("0")) / 4;
    const char* letters = WhiteOnTop() ? "HGFEDCBA" : "ABCDEFGH";
    for (int i = 0; i < 8; ++i) {
        const QString number = QString::number(WhiteOnTop() ? i + 1 : 8 - i);
        const QString letter(QChar(letters[i]));
        if (sides & CoordBit(West)) canvas_.TextOut(a, b + i * size + m, number);
        if (sides & CoordBit(East)) canvas_.TextOut(w - b + a, b + i * size + m, number);
        if (sides & CoordBit(North)) canvas_.TextOut(b + i * size + m, a - q, letter);
        if (sides & CoordBit(South)) canvas_.TextOut(b + i * size + m, h - b + a - q, letter);
    }
}

// The outermost ring of the control and the ring just outside the squares.
void TChessBrd::DrawFrames() {
    const int b = SizeOfBorder(), w = Width();
    canvas_.SetPen(lineStyle_);
    canvas_.MoveTo(0, 0);
    canvas_.LineTo(w - 1, 0);
    canvas_.LineTo(w - 1, w - 1);
    canvas_.LineTo(0, w - 1);
    canvas_.LineTo(0, 0);
    canvas_.MoveTo(b - 1, b - 1);
    canvas_.LineTo(w - b, b - 1);
    canvas_.LineTo(w - b, w - b);
    canvas_.LineTo(b - 1, w - b);
    canvas_.LineTo(b - 1, b - 1);
}

// Each colour is one fill or one tiling through a clip that leaves only its cells.
void TChessBrd::DrawAllSquares() {
    const int b = SizeOfBorder();
    canvas_.SaveClip();
    canvas_.IntersectClipRect(b, b, Width() - b, Height() - b);
    for (const bool light : {false, true}) {
        canvas_.SaveClip();
        for (Square s = 1; s <= SquareCount; ++s) {
            if (IsLightSquare(s) == light) continue;
            const QRect cell = CellRect(s);
            canvas_.ExcludeClipRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
        }
        if (light)
            PaintArea(squareLight_, SquareColorLight());
        else
            PaintArea(squareDark_, SquareColorDark());
        canvas_.RestoreClip();
    }
    DrawGridLines();
    canvas_.RestoreClip();
}

void TChessBrd::DrawSquare(Square s) {
    if (s < 1 || s > SquareCount) return;
    const QRect cell = CellRect(s);
    canvas_.SaveClip();
    canvas_.IntersectClipRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
    if (IsLightSquare(s))
        PaintArea(squareLight_, SquareColorLight());
    else
        PaintArea(squareDark_, SquareColorDark());
    canvas_.RestoreClip();
    update(cell);
}

// Pictures are never scaled: a piece is only centred on its square, and a
// picture larger than the square reaches into its neighbours.
void TChessBrd::DrawPiece(Square s, char piece) {
    if (s < 1 || s > SquareCount) return;
    const QRect cell = CellRect(s);
    const int inset = (SizeOfSquare() - pieceSize_) / 2;
    const int x = cell.left() + inset, y = cell.top() + inset;
    pieceImages_.Draw(canvas_, x, y, PieceImageIndex(piece));
    update(QRect(x, y, pieceSize_, pieceSize_));
}

void TChessBrd::DrawGridLines() {
    if (!BoardLines()) return;
    const int left = BoardLeft(), top = BoardTop(), size = SizeOfSquare();
    canvas_.SetPen(lineStyle_);
    for (int i = 1; i <= 7; ++i) {
        canvas_.MoveTo(left + i * size, top);
        canvas_.LineTo(left + i * size, Height() - top);
        canvas_.MoveTo(left, top + i * size);
        canvas_.LineTo(Width() - left, top + i * size);
    }
    update(QRect(left, top, 8 * size, 8 * size));
}

void TChessBrd::DrawAllPieces() {
    for (Square s = 1; s <= SquareCount; ++s) {
        if (PieceAt(s) != ' ') DrawPiece(s, PieceAt(s));
    }
}

void TChessBrd::RedrawChangedSquares(const std::string& oldPosition) {
    for (Square s = 1; s <= SquareCount; ++s) {
        const char before = s <= oldPosition.size() ? oldPosition[s - 1] : '\0';
        if (before == PieceAt(s)) continue;
        DrawSquare(s);
        if (PieceAt(s) != ' ') DrawPiece(s, PieceAt(s));
    }
    DrawGridLines();
}
