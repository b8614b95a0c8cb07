// The glyphs drawn on a sheet of paper: stop (a red cross) and move (two green
// arrows circling each other).
#include "Canvas.h"
#include "Glyphs.h"
#include "Shapes.h"

namespace {

const QRectF Sheet(3.5, 1.5, 14.0, 19.0);
constexpr qreal Fold = 4.0;

QPainterPath Cross() {
    QPainterPath strokes(QPointF(11.0, 11.0));
    strokes.lineTo(20.0, 20.0);
    strokes.moveTo(20.0, 11.0);
    strokes.lineTo(11.0, 20.0);
    return StrokeOf(strokes, 3.4);
}

QImage OnSheet(const QPainterPath& sign, const Palette::Shades& shades, int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    PaintPaperSheet(painter, Sheet, Fold);
    FillOutlined(painter, sign, shades);
    return picture;
}

}  // namespace

QImage DrawStopGlyph(int ratio) {
    return OnSheet(Cross(), Palette::Red, ratio);
}

QImage DrawMoveGlyph(int ratio) {
    const QPointF centre(15.0, 15.0);
    const QPainterPath upper = CirclingArrow(centre, 5.5, 185.0, 290.0, 2.2);
    const QPainterPath lower = CirclingArrow(centre, 5.5, 5.0, 110.0, 2.2);
    return OnSheet(upper.united(lower), Palette::Green, ratio);
}
