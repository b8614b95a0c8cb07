/*
 * Builds each piece's drawing in the 40-unit cell, centred on x = 20, from small helpers that make
 * filled parts (boxes, circles, closed polygons, traced Bézier outlines) and inner lines (open
 * strokes or filled dots). DrawingOf picks one builder per kind, and each builder pushes its parts
 * and lines in drawing order. Every builder calls AddFoot last, so the foot is the final part and
 * its seam the final line. Nothing is shared between calls: each one builds a fresh drawing.
 */
#include "PieceShapes.h"

#include <QtMath>
#include <cmath>
#include <initializer_list>

namespace {

// Every piece stands on y = 38, two pixels above the bottom of the cell, and
// is drawn at its final size: king 37 pixels tall down to the pawn's 28.
constexpr double BaseBottom = 38.0;

// A radius of 0 gives sharp corners, which the rook relies on.
QPainterPath Box(double left, double top, double right, double bottom, double radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

QPainterPath Ball(double cx, double cy, double r) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

// closeSubpath joins the last point back to the first, so callers list each corner only once.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// An open stroke, not filled; the width is in cell units.
InnerLine Line(double x0, double y0, double x1, double y1, double width = 1.0) {
    QPainterPath path(QPointF(x0, y0));
    path.lineTo(x1, y1);
    return {path, width, false};
}

// Marked Filled so it is drawn as an area; unequal rx and ry give an oval.
InnerLine Dot(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return {path, 1.0, true};
}

// The wide foot shared by all pieces, with the line where the body meets it.
void AddFoot(PieceDrawing& d, double halfWidth, double top) {
    // For example, the pawn's call with 11 and 34 spans x 9 to 31 and y 34 to 38. The seam is
    // inset 1.2 from each side to stay inside the rounded corners, and it sits half a unit below
    // the top.
    d.Parts.push_back(Box(20 - halfWidth, top, 20 + halfWidth, BaseBottom, 1.6));
    d.Lines.push_back(Line(20 - halfWidth + 1.2, top + 0.5, 20 + halfWidth - 1.2, top + 0.5));
}

// The two bands under the queen's and the king's crowns.
void AddCrownBands(PieceDrawing& d, double halfWidth) {
    // The upper band spans y 28 to 31.5. The trapezoid starts at 31, half a unit inside it, so the
    // two join without a gap, and it widens by 1.2 on each side down to 34.5, which lies inside
    // the foot.
    d.Parts.push_back(Box(20 - halfWidth, 28, 20 + halfWidth, 31.5, 1));
    d.Parts.push_back(Polygon({{20 - halfWidth + 0.4, 31},
                               {20 + halfWidth - 0.4, 31},
                               {20 + halfWidth + 1.2, 34.5},
                               {20 - halfWidth - 1.2, 34.5}}));
    d.Lines.push_back(Line(20 - halfWidth + 0.8, 28.5, 20 + halfWidth - 0.8, 28.5));
    d.Lines.push_back(Line(20 - halfWidth + 0.6, 31.5, 20 + halfWidth - 0.6, 31.5));
}

PieceDrawing Pawn() {
    PieceDrawing d;
    d.Parts.push_back(Ball(20, 15.3, 5.0));
    d.Parts.push_back(Box(13.5, 20, 26.5, 24, 1.3));
    // The body starts at 23.5, inside the collar (20 to 24), and ends at 34.5, inside the foot, so
    // the parts overlap into one silhouette.
    QPainterPath body(QPointF(15.8, 23.5));
    body.cubicTo(15.6, 28.2, 12.6, 31.2, 9.6, 34.5);
    body.lineTo(30.4, 34.5);
    body.cubicTo(27.4, 31.2, 24.4, 28.2, 24.2, 23.5);
    body.closeSubpath();
    d.Parts.push_back(body);
    d.Lines.push_back(Line(14.6, 20.5, 25.4, 20.5));
    d.Lines.push_back(Line(14.6, 23.5, 25.4, 23.5));
    AddFoot(d, 11, 34);
    return d;
}

// A line along the knight's neck with short strokes out to its back.
void AddMane(PieceDrawing& d) {
    QPainterPath mane(QPointF(19.4, 11.8));
    mane.cubicTo(25.4, 12.6, 29.4, 17.6, 29.8, 25.8);
    d.Lines.push_back({mane, 1.2, false});
    // Short strokes at four fractions of the mane's length.
    for (double at : {0.14, 0.34, 0.54, 0.74}) {
        const QPointF p = mane.pointAtPercent(at);
        const double angle = qDegreesToRadians(mane.angleAtPercent(at));
        // angleAtPercent counts degrees anticlockwise with y up, so the sine is negated for screen
        // y, which points down.
        const QPointF along(std::cos(angle), -std::sin(angle));
        // A quarter turn of along; for a direction of (0.6, 0.8) it gives (0.8, -0.6), up and to
        // the right, toward the knight's back.
        const QPointF out(along.y(), -along.x());
        const QPointF tip = p + out * 2.2 - along * 0.9;
        d.Lines.push_back(Line(p.x(), p.y(), tip.x(), tip.y(), 1.0));
    }
}

PieceDrawing Knight() {
    PieceDrawing d;
    // Traced from the left of the base, round the muzzle on the left and the ear at the top, then
    // down the back. It closes along y 34.5, which lies inside the foot.
    QPainterPath head(QPointF(11.0, 34.5));
    head.cubicTo(10.4, 30.0, 13.0, 27.0, 16.6, 24.8);
    head.cubicTo(14.6, 24.6, 12.4, 25.6, 10.6, 26.8);
    head.cubicTo(8.6, 28.0, 5.8, 27.2, 5.2, 25.0);
    head.cubicTo(4.7, 23.2, 5.4, 21.4, 7.0, 19.8);
    head.lineTo(12.0, 13.6);
    head.cubicTo(12.8, 11.6, 14.0, 9.4, 16.0, 6.6);
    head.lineTo(18.6, 9.8);
    head.cubicTo(24.8, 9.6, 31.2, 13.0, 33.0, 20.0);
    head.cubicTo(34.2, 25.2, 33.4, 30.0, 32.4, 34.5);
    head.closeSubpath();
    d.Parts.push_back(head);
    // Eye and nostril dots, then the mouth line.
    d.Lines.push_back(Dot(16.6, 14.8, 1.5, 1.3));
    d.Lines.push_back(Dot(7.4, 22.4, 0.8, 0.8));
    d.Lines.push_back(Line(5.8, 25.1, 9.2, 25.5));
    AddMane(d);
    AddFoot(d, 14, 34);
    return d;
}

PieceDrawing Bishop() {
    PieceDrawing d;
    d.Parts.push_back(Ball(20, 6.6, 2.2));
    QPainterPath mitre(QPointF(20, 8.2));
    mitre.cubicTo(25.5, 11.5, 28.4, 16.5, 27.6, 21.5);
    mitre.cubicTo(27.0, 24.6, 24.8, 26.6, 24.2, 27.5);
    mitre.lineTo(15.8, 27.5);
    mitre.cubicTo(15.2, 26.6, 13.0, 24.6, 12.4, 21.5);
    mitre.cubicTo(11.6, 16.5, 14.5, 11.5, 20, 8.2);
    d.Parts.push_back(mitre);
    // The collar (27 to 31) overlaps the mitre's bottom at 27.5 and the stem's top at 30.5.
    d.Parts.push_back(Box(13.5, 27, 26.5, 31, 1.2));
    QPainterPath stem(QPointF(16.4, 30.5));
    stem.cubicTo(16.2, 32.0, 14.0, 33.2, 12.4, 34.5);
    stem.lineTo(27.6, 34.5);
    stem.cubicTo(26.0, 33.2, 23.8, 32.0, 23.6, 30.5);
    stem.closeSubpath();
    d.Parts.push_back(stem);
    d.Lines.push_back(Line(25.0, 13.2, 19.4, 20.0, 1.6));
    d.Lines.push_back(Line(14.6, 27.5, 25.4, 27.5));
    d.Lines.push_back(Line(14.6, 30.5, 25.4, 30.5));
    AddFoot(d, 13, 34);
    return d;
}

PieceDrawing Rook() {
    PieceDrawing d;
    // Whole-pixel edges keep the battlements and bands crisp.
    d.Parts.push_back(Box(8, 7, 13, 12.5));
    d.Parts.push_back(Box(17, 7, 23, 12.5));
    d.Parts.push_back(Box(27, 7, 32, 12.5));
    // Each box overlaps the one above it by half a unit, so no seam opens between them.
    d.Parts.push_back(Box(8, 12, 32, 16.5));
    d.Parts.push_back(Box(12, 16, 28, 31.5));
    d.Parts.push_back(Box(9, 31, 31, 34.5));
    d.Lines.push_back(Line(8.8, 12.5, 31.2, 12.5));
    d.Lines.push_back(Line(9, 16.5, 31, 16.5));
    d.Lines.push_back(Line(10, 31.5, 30, 31.5));
    AddFoot(d, 14, 34);
    return d;
}

PieceDrawing Queen() {
    PieceDrawing d;
    // Five crown points; the balls below are centred on or just above the tips. For example, (20,
    // 4.6) with radius 2.5 reaches down to 7.1, covering the tip at 6.4.
    d.Parts.push_back(Polygon({{10.8, 28.5},
                               {5.8, 12.4},
                               {12.4, 18.6},
                               {12.4, 8.6},
                               {17.0, 17.6},
                               {20, 6.4},
                               {23.0, 17.6},
                               {27.6, 8.6},
                               {27.6, 18.6},
                               {34.2, 12.4},
                               {29.2, 28.5}}));
    d.Parts.push_back(Ball(5.8, 10.4, 2.5));
    d.Parts.push_back(Ball(12.4, 6.6, 2.5));
    d.Parts.push_back(Ball(20, 4.6, 2.5));
    d.Parts.push_back(Ball(27.6, 6.6, 2.5));
    d.Parts.push_back(Ball(34.2, 10.4, 2.5));
    AddCrownBands(d, 9.6);
    AddFoot(d, 14, 34);
    return d;
}

PieceDrawing King() {
    PieceDrawing d;
    d.Parts.push_back(Box(18.6, 1.2, 21.4, 10.4));
    d.Parts.push_back(Box(15.8, 3.5, 24.2, 6.3));
    d.Parts.push_back(Ball(20, 12.0, 2.4));
    QPainterPath crown(QPointF(10.4, 28.5));
    crown.cubicTo(8.6, 24.6, 5.2, 21.0, 6.4, 16.6);
    crown.cubicTo(7.8, 12.0, 14.5, 11.4, 20, 15.0);
    crown.cubicTo(25.5, 11.4, 32.2, 12.0, 33.6, 16.6);
    crown.cubicTo(34.8, 21.0, 31.4, 24.6, 29.6, 28.5);
    crown.closeSubpath();
    d.Parts.push_back(crown);
    // The centre line runs from the crown's middle dip at 15 down to the bands.
    d.Lines.push_back(Line(20, 15.0, 20, 28.0));
    AddCrownBands(d, 10.0);
    AddFoot(d, 15, 34);
    return d;
}

}  // namespace

// Every kind has a case; the final empty drawing is only reached for a value outside the enum.
PieceDrawing DrawingOf(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn:
            return Pawn();
        case PieceKind::Knight:
            return Knight();
        case PieceKind::Bishop:
            return Bishop();
        case PieceKind::Rook:
            return Rook();
        case PieceKind::Queen:
            return Queen();
        case PieceKind::King:
            return King();
    }
    return {};
}
