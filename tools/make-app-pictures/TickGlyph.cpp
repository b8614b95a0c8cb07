// The help window's close glyph: a green tick.
#include "Canvas.h"
#include "Glyphs.h"
#include "Shapes.h"

QImage DrawTickGlyph(int ratio) {
    // The tick's centre line is a short drop to the right, then a long rise.
    QPainterPath centreLine(QPointF(3.0, 9.5));
    centreLine.lineTo(7.0, 13.5);
    centreLine.lineTo(15.0, 4.0);
    QImage picture = NewCanvas(TickSize, TickSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    // Stroked 3.6 wide with round caps, then filled as one outline.
    FillOutlined(painter, StrokeOf(centreLine, 3.6, Qt::RoundCap), Palette::Green);
    return picture;
}
