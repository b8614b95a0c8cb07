// The exit glyph: a thick blue arrow rising from the bottom and curving back
// to point left.
#include "Canvas.h"
#include "Glyphs.h"
#include "Shapes.h"

namespace {

QPainterPath CurvedArrow() {
    QPainterPath centreLine(QPointF(18.5, 22.0));
    centreLine.cubicTo(QPointF(18.5, 12.0), QPointF(16.0, 8.0), QPointF(9.0, 8.0));
    const QPainterPath shaft = StrokeOf(centreLine, 5.0);
    const QPainterPath head = ArrowHead(QPointF(2.5, 8.0), QPointF(-1.0, 0.0), 7.5, 13.0);
    return shaft.united(head).simplified();
}

}  // namespace

QImage DrawExitGlyph(int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    FillOutlined(painter, CurvedArrow(), Palette::Blue);
    return picture;
}
