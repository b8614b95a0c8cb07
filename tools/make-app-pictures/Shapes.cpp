/*
 * Builds paths and paints shapes that several glyphs share. Angles are in degrees with y pointing
 * down, so increasing angles turn clockwise on screen. CirclingArrow chains ArcLine's polyline,
 * StrokeOf's outline of it and an ArrowHead set along the tangent at the arc's end.
 * PaintPaperSheet fills the sheet, then its text lines, then the flap. PaintDisc and
 * PaintTextLines wrap their pen and brush changes in save and restore, so the caller's painter
 * state survives.
 */
#include "Shapes.h"

#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "Canvas.h"

namespace {

QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
    // For example, 90 degrees gives the point radius below centre, because screen y grows
    // downwards.
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return centre + radius * QPointF(std::cos(radians), std::sin(radians));
}

QPainterPath ArcLine(QPointF centre, qreal radius, qreal fromDegrees, qreal toDegrees) {
    // For an arc of 105 degrees, each of the 32 straight pieces spans about 3.3 degrees.
    constexpr int Steps = 32;
    QPainterPath line(OnCircle(centre, radius, fromDegrees));
    for (int step = 1; step <= Steps; ++step) {
        // At the last step the angle is exactly toDegrees; if toDegrees is smaller than
        // fromDegrees, the line runs anticlockwise.
        const qreal degrees = fromDegrees + (toDegrees - fromDegrees) * step / Steps;
        line.lineTo(OnCircle(centre, radius, degrees));
    }
    return line;
}

void PaintTextLines(QPainter& painter, const QRectF& rect, qreal fold) {
    painter.save();
    painter.setPen(QPen(Palette::Paper.dark, 1.0));
    const qreal left = rect.left() + 2.0;
    // Lines lie 2 pixels apart, from 3 below the top to 1.5 above the bottom.
    for (qreal y = rect.top() + 3.0; y < rect.bottom() - 1.5; y += 2.0) {
        // Lines within the fold's height stop 1 pixel short of the folded corner; lower lines run
        // to 2 pixels from the right edge.
        const qreal right =
            (y < rect.top() + fold + 1.0) ? rect.right() - fold - 1.0 : rect.right() - 2.0;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    painter.restore();
}

}  // namespace

void PaintDisc(QPainter& painter, QPointF centre, qreal radius, const Palette::Shades& shades) {
    // The focal point sits 0.45 radius up and to the left, which puts the highlight at the top
    // left.
    QRadialGradient gradient(centre, radius, centre - QPointF(radius, radius) * 0.45);
    gradient.setColorAt(0.0, shades.light);
    gradient.setColorAt(0.55, shades.base);
    gradient.setColorAt(1.0, shades.dark);
    painter.save();
    painter.setPen(QPen(shades.outline, 1.0));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void PaintPaperSheet(QPainter& painter, const QRectF& rect, qreal fold) {
    QPainterPath sheet(rect.topLeft());
    // The sheet's outline cuts the corner diagonally from (right - fold, top) to (right, top +
    // fold).
    sheet.lineTo(rect.right() - fold, rect.top());
    sheet.lineTo(rect.right(), rect.top() + fold);
    sheet.lineTo(rect.bottomRight());
    sheet.lineTo(rect.bottomLeft());
    sheet.closeSubpath();
    FillOutlined(painter, sheet, Palette::Paper);
    PaintTextLines(painter, rect, fold);

    QPainterPath flap(QPointF(rect.right() - fold, rect.top()));
    flap.lineTo(rect.right() - fold, rect.top() + fold);
    flap.lineTo(rect.right(), rect.top() + fold);
    flap.closeSubpath();
    // The flap is drawn last so that it covers the corner.
    FillOutlined(painter, flap, Palette::Metal);
}

QPainterPath StrokeOf(const QPainterPath& path, qreal width, Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified merges the stroke's overlapping pieces into one outline.
    return stroker.createStroke(path).simplified();
}

QPainterPath ArrowHead(QPointF tip, QPointF direction, qreal length, qreal width) {
    const qreal norm = std::hypot(direction.x(), direction.y());
    // Dividing by the norm makes length and width pixel sizes, whatever direction's own length is.
    const QPointF along = direction / norm;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    QPainterPath head(tip);
    head.lineTo(base + across * (width / 2));
    head.lineTo(base - across * (width / 2));
    head.closeSubpath();
    return head;
}

QPainterPath CirclingArrow(QPointF centre, qreal radius, qreal fromDegrees, qreal toDegrees,
                           qreal thickness) {
    const QPainterPath shaft = StrokeOf(ArcLine(centre, radius, fromDegrees, toDegrees), thickness);
    const QPointF end = OnCircle(centre, radius, toDegrees);
    // The unit vector at toDegrees + 90 points the way a clockwise arc travels; at 0 degrees it is
    // (0, 1), pointing down.
    const QPointF tangent = OnCircle(QPointF(), 1.0, toDegrees + 90.0);
    const qreal headLength = thickness * 1.5;
    // The tip lies headLength beyond the arc's end, so the head's base sits on the shaft's end; at
    // a width of 2.6 thicknesses it overhangs the shaft by 0.8 thickness on each side.
    const QPainterPath head =
        ArrowHead(end + tangent * headLength, tangent, headLength, thickness * 2.6);
    return shaft.united(head).simplified();
}
