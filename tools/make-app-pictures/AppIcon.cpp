#include "AppIcon.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "PiecePaths.h"

namespace {

// Where things go for one size; all edges on whole pixels.
struct IconLayout {
    int size;
    QRect tile;     // the board's outer edge
    int frame;      // width of the frame along the left and bottom
    int square;     // side of one square
    int squares;    // squares shown from the corner in each direction
    qreal outline;  // outline width
    qreal cornerRadius;
    bool detailed;  // gradients, shadows and bevels only where they can be seen
    bool withPawn;

    int SquareLeft(int column) const { return tile.left() + frame + column * square; }
    int SquareBottom(int row) const { return tile.bottom() + 1 - frame - row * square; }
};

IconLayout LayoutFor(int size) {
    IconLayout layout{};
    layout.size = size;
    const int margin = size / 16;
    layout.tile = QRect(margin, margin, size - 2 * margin, size - 2 * margin);
    layout.frame = std::max(2, static_cast<int>(std::lround(size * 0.1)));
    layout.squares = size <= 22 ? 2 : 3;
    const double shown = size <= 22 ? layout.squares : layout.squares + 0.4;
    layout.square = static_cast<int>(std::lround((layout.tile.width() - layout.frame) / shown));
    layout.outline = std::max(1, size / 64);
    layout.cornerRadius = std::max(2.0, size / 10.0);
    layout.detailed = size >= 48;
    layout.withPawn = size > 22;
    return layout;
}

// The tile's outline sits inside its pixels, on their centres.
QPainterPath TilePath(const IconLayout& layout) {
    const qreal inset = layout.outline / 2;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(layout.tile).adjusted(inset, inset, -inset, -inset),
                        layout.cornerRadius, layout.cornerRadius);
    return tile;
}

void PaintSquare(QPainter& painter, const IconLayout& layout, int column, int row) {
    const QRect rect(layout.SquareLeft(column), layout.SquareBottom(row) - layout.square,
                     layout.square, layout.square);
    const bool dark = (column + row) % 2 == 0;  // the corner square is a dark one
    const Palette::Shades& shades = dark ? Palette::BoardRed : Palette::BoardYellow;
    if (layout.detailed)
        painter.fillRect(rect,
                         LitGradient(rect, {shades.light, shades.base, shades.base, shades.dark}));
    else
        painter.fillRect(rect, shades.base);
}

void PaintSquares(QPainter& painter, const IconLayout& layout) {
    for (int row = 0; row <= layout.squares; ++row)
        for (int column = 0; column <= layout.squares; ++column)
            PaintSquare(painter, layout, column, row);
}

void PaintFrame(QPainter& painter, const IconLayout& layout) {
    const QRect& tile = layout.tile;
    const QRect left(tile.left(), tile.top(), layout.frame, tile.height());
    const QRect bottom(tile.left(), tile.bottom() + 1 - layout.frame, tile.width(), layout.frame);
    const QColor base = Palette::Frame.base;
    painter.fillRect(left, layout.detailed ? QBrush(LitGradient(left, Palette::Frame)) : base);
    painter.fillRect(bottom, layout.detailed ? QBrush(LitGradient(bottom, Palette::Frame)) : base);
    if (!layout.detailed) return;
    // A bevel: the frame's inner edge catches the light on the bottom side only.
    painter.fillRect(QRect(left.right() + 1 - layout.outline, tile.top(), layout.outline,
                           bottom.top() - tile.top()),
                     Palette::Frame.outline);
    painter.fillRect(QRect(left.right() + 1, bottom.top(), tile.width(), layout.outline),
                     Palette::Frame.light);
}

void PaintShadow(QPainter& painter, const QRectF& box) {
    const QPointF base(box.center().x() + box.width() * 0.12, box.bottom());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(base, box.width() * 0.58, box.width() * 0.14);
    painter.restore();
}

void PaintPiece(QPainter& painter, const IconLayout& layout, const QPainterPath& piece,
                const Palette::Shades& shades) {
    if (layout.detailed) PaintShadow(painter, piece.boundingRect());
    FillOutlined(painter, piece, shades, layout.outline);
}

// A box of the given height whose base is centred at (centreX, baseY), on whole pixels
// shifted by half the outline so outlines land on pixel centres.
QRectF PieceBox(const IconLayout& layout, qreal centreX, qreal baseY, qreal height, qreal aspect) {
    const int h = static_cast<int>(std::lround(height));
    const int w = static_cast<int>(std::lround(height * aspect));
    const int left = static_cast<int>(std::lround(centreX - w / 2.0));
    const int top = static_cast<int>(std::lround(baseY)) - h;
    const qreal inset = layout.outline / 2;
    return QRectF(left, top, w, h).adjusted(inset, inset, -inset, -inset);
}

// The king as drawn at this size: built on the pixel grid while the icon is small.
QPainterPath King(const IconLayout& layout, const QRectF& box) {
    if (layout.detailed) return KingPath(box);
    const int width = static_cast<int>(std::lround(box.width())) | 1;
    const int left = static_cast<int>(std::lround(box.center().x() - width / 2.0));
    return PixelKingPath(left, static_cast<int>(std::floor(box.top())), width,
                         static_cast<int>(std::lround(box.height())));
}

void PaintPieces(QPainter& painter, const IconLayout& layout) {
    const qreal q = layout.square;
    if (!layout.withPawn) {
        const QRectF king = PieceBox(layout, layout.SquareLeft(1), layout.SquareBottom(0) - 0.3 * q,
                                     1.75 * q, KingAspect);
        PaintPiece(painter, layout, King(layout, king), Palette::Ivory);
        return;
    }
    const QRectF king = PieceBox(layout, layout.SquareLeft(2), layout.SquareBottom(0) - 0.6 * q,
                                 2.7 * q, KingAspect);
    const QRectF pawn = PieceBox(layout, layout.SquareLeft(0) + 0.75 * q,
                                 layout.SquareBottom(0) - 0.15 * q, 1.7 * q, PawnAspect);
    PaintPiece(painter, layout, King(layout, king), Palette::Ivory);
    PaintPiece(painter, layout, PawnPath(pawn), Palette::Ebony);
}

}  // namespace

QImage DrawAppIcon(int size, int ratio) {
    const IconLayout layout = LayoutFor(size);
    QImage picture = NewCanvas(size, size, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPainterPath tile = TilePath(layout);
    painter.save();
    painter.setClipPath(tile);
    PaintSquares(painter, layout);
    PaintFrame(painter, layout);
    painter.restore();
    painter.setPen(QPen(Palette::Frame.outline, layout.outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
    PaintPieces(painter, layout);
    return picture;
}
