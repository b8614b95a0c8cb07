// The glyphs drawn on a disc: the two navigation arrows and the question mark.
// Symbols on a disc carry no outline; a soft shadow below sets them off.
#include <QTransform>

#include "Canvas.h"
#include "Glyphs.h"
#include "Shapes.h"

namespace {

// Disc centre and radius in logical pixels of the 24-pixel glyph; with radius 10.5 the disc spans
// 1.5 to 22.5.
const QPointF DiscCentre(12.0, 12.0);
constexpr qreal DiscRadius = 10.5;

// Points left; its straight edges lie on whole pixels.
QPainterPath LeftArrow() {
    // Tip at x 5, the head's back edge at x 11 from y 6 to 18, the shaft 4 pixels tall from x 11
    // to 18.
    QPainterPath arrow(QPointF(5.0, 12.0));
    arrow.lineTo(11.0, 6.0);
    arrow.lineTo(11.0, 10.0);
    arrow.lineTo(18.0, 10.0);
    arrow.lineTo(18.0, 14.0);
    arrow.lineTo(11.0, 14.0);
    arrow.lineTo(11.0, 18.0);
    arrow.closeSubpath();
    return arrow;
}

QPainterPath Mirrored(const QPainterPath& path) {
    // Flips x about the glyph's width, so x becomes 24 − x and the tip at 5 lands at 19.
    return QTransform(-1, 0, 0, 1, GlyphSize, 0).map(path);
}

QColor Shadow(const QColor& colour, int alpha) {
    QColor shadow = colour;
    shadow.setAlpha(alpha);
    return shadow;
}

void PaintSymbol(QPainter& painter, const QPainterPath& symbol, const QBrush& brush,
                 const QColor& shadow) {
    // The shadow is the same symbol one pixel lower, painted first so the symbol covers all but
    // its lower edge.
    FillPlain(painter, symbol.translated(0.0, 1.0), shadow);
    FillPlain(painter, symbol, brush);
}

QImage ArrowOnDisc(const QPainterPath& arrow, int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    PaintDisc(painter, DiscCentre, DiscRadius, Palette::Green);
    PaintSymbol(painter, arrow, Palette::Paper.light, Shadow(Palette::Green.outline, 150));
    return picture;
}

QPainterPath QuestionMark() {
    QPainterPath hook(QPointF(8.6, 9.0));
    // Starts at the circle's left point and sweeps 225° clockwise over the top, ending below and
    // right of its centre, where the curve bends down into the stem.
    hook.arcTo(QRectF(8.6, 5.4, 7.0, 7.0), 180.0, -225.0);
    hook.quadTo(12.1, 12.4, 12.1, 14.6);
    QPainterPath mark = StrokeOf(hook, 2.8);
    QPainterPath dot;
    dot.addEllipse(QPointF(12.1, 17.6), 1.7, 1.7);
    return mark.united(dot);
}

}  // namespace

QImage DrawBackGlyph(int ratio) {
    return ArrowOnDisc(LeftArrow(), ratio);
}

QImage DrawForwardGlyph(int ratio) {
    return ArrowOnDisc(Mirrored(LeftArrow()), ratio);
}

QImage DrawHelpGlyph(int ratio) {
    QImage picture = NewCanvas(GlyphSize, GlyphSize, ratio);
    QPainter painter;
    BeginPainting(painter, picture);
    // Shades in the order light, base, dark, outline: the paper's light shade twice keeps the face
    // white, with a blue outline shade.
    const Palette::Shades face{Palette::Paper.light, Palette::Paper.light, Palette::Paper.dark,
                               Palette::Blue.outline};
    PaintDisc(painter, DiscCentre, DiscRadius, face);
    PaintSymbol(painter, QuestionMark(), Palette::Blue.dark, Shadow(Palette::Blue.light, 120));
    return picture;
}
