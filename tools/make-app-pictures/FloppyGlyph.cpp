// The save glyph: a blue floppy disk with a metal shutter and a paper label.
#include "Canvas.h"
#include "Glyphs.h"

namespace {

QPainterPath Body() {
    // Edges on half-pixel coordinates put the 1-pixel outline on pixel centres; the top right
    // corner is cut from (18.5, 2.5) to (21.5, 5.5).
    QPainterPath body(QPointF(2.5, 2.5));
    body.lineTo(18.5, 2.5);
    body.lineTo(21.5, 5.5);
    body.lineTo(21.5, 21.5);
    body.lineTo(2.5, 21.5);
    body.closeSubpath();
    return body;
}

QPainterPath Rect(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath rect;
    rect.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return rect;
}

void PaintLabel(QPainter& painter) {
    // The label shares the body's bottom edge at 21.5 and is painted last, over the body.
    FillOutlined(painter, Rect(5.5, 12.5, 18.5, 21.5), Palette::Paper);
    painter.save();
    painter.setPen(QPen(Palette::Red.base, 1.0));
    // Lines at y 14.5, 16.5 and 18.5 each fill one whole pixel row: a red rule above two grey
    // ones.
    painter.drawLine(QPointF(6.0, 14.5), QPointF(18.0, 14.5));
    painter.setPen(QPen(Palette::Paper.dark, 1.0));
    painter.drawLine(QPointF(7.0, 16.5), QPointF(17.0, 16.5));
    painter.drawLine(QPointF(7.0, 18.5), QPointF(17.0, 18.5));
    painter.restore();
}

}  // namespace

QImage DrawSaveGlyph(int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    FillOutlined(painter, Body(), Palette::Blue);
    FillOutlined(painter, Rect(6.5, 2.5, 16.5, 9.5), Palette::Metal);
    // A dark slot in the shutter, on whole-pixel edges because it has no outline.
    FillPlain(painter, Rect(12.0, 4.0, 15.0, 9.0), Palette::Blue.outline);
    PaintLabel(painter);
    return picture;
}
