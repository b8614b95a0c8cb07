// The new game glyph: a blue grid of four by four cells, checkered like a board.
#include "Canvas.h"
#include "Glyphs.h"

namespace {

constexpr int Cells = 4;
constexpr int Pitch = 5;  // one line and four pixels of cell
// The half-pixel origin puts the 1-pixel lines on pixel centres: lines fall at 1.5, 6.5, … 21.5,
// so the grid covers pixels 1 to 22.
constexpr qreal Origin = 1.5;

// Cells reach to the next line's centre; the lines are painted afterwards over their edges.
QRectF CellRect(int column, int row) {
    return QRectF(Origin + column * Pitch, Origin + row * Pitch, Pitch, Pitch);
}

void PaintCells(QPainter& painter) {
    const Palette::Shades& blue = Palette::Blue;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            // Cell (0, 0) at the top left is light, then they alternate.
            const bool dark = (row + column) % 2 == 1;
            const QColor light = dark ? blue.base : QColor(214, 230, 250);
            const QColor shade = dark ? blue.dark : blue.light;
            // With stops {light, light, shade, shade} the colour stays flat until the diagonal's
            // middle, then fades to the shade.
            painter.fillRect(CellRect(column, row),
                             LitGradient(CellRect(column, row), {light, light, shade, shade}));
        }
    }
}

void PaintLines(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(Palette::Blue.outline, 1.0));
    const qreal end = Origin + Cells * Pitch;
    // Cells + 1 = 5 lines each way, so the outer border is closed.
    for (int line = 0; line <= Cells; ++line) {
        const qreal at = Origin + line * Pitch;
        painter.drawLine(QPointF(at, Origin), QPointF(at, end));
        painter.drawLine(QPointF(Origin, at), QPointF(end, at));
    }
    painter.restore();
}

}  // namespace

QImage DrawNewGlyph(int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    PaintCells(painter);
    PaintLines(painter);
    return picture;
}
