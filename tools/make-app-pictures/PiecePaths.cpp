#include "PiecePaths.h"

#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Maps each part from the unit square onto box and joins them there, so that
// the curves are flattened at the size they are drawn.
QPainterPath Placed(std::initializer_list<QPainterPath> unitParts, const QRectF& box) {
    const QTransform toBox(box.width(), 0, 0, box.height(), box.left(), box.top());
    QPainterPath piece;
    for (const QPainterPath& part : unitParts) piece = piece.united(toBox.map(part));
    return piece.simplified();
}

QPainterPath UnitRect(qreal left, qreal top, qreal right, qreal bottom, qreal radius = 0.0) {
    QPainterPath rect;
    rect.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return rect;
}

// A body narrow under the collar and flaring towards the base, sides curved in.
QPainterPath Body(qreal top, qreal topHalfWidth, qreal bottom, qreal bottomHalfWidth) {
    const qreal bend = (bottom - top) * 0.75;
    QPainterPath body(QPointF(0.5 - topHalfWidth, top));
    body.lineTo(0.5 + topHalfWidth, top);
    body.quadTo(0.5 + topHalfWidth, top + bend, 0.5 + bottomHalfWidth, bottom);
    body.lineTo(0.5 - bottomHalfWidth, bottom);
    body.quadTo(0.5 - topHalfWidth, top + bend, 0.5 - topHalfWidth, top);
    body.closeSubpath();
    return body;
}

// A foot in two steps, the lower one wider.
QPainterPath FootStep(qreal top) {
    return UnitRect(0.14, top, 0.86, (top + 1.0) / 2 + 0.02, 0.02);
}
QPainterPath FootBase(qreal top) {
    return UnitRect(0.04, (top + 1.0) / 2, 0.96, 1.0, 0.03);
}

// A cup widening upwards under a low dome.
QPainterPath KingCrown() {
    QPainterPath crown(QPointF(0.31, 0.45));
    crown.lineTo(0.16, 0.28);
    crown.cubicTo(0.28, 0.17, 0.72, 0.17, 0.84, 0.28);
    crown.lineTo(0.69, 0.45);
    crown.closeSubpath();
    return crown;
}

QPainterPath KingCrossUpright() {
    return UnitRect(0.445, 0.0, 0.555, 0.24);
}
QPainterPath KingCrossBar() {
    return UnitRect(0.34, 0.055, 0.66, 0.165);
}

// A rectangle between the centres of two pixels.
QPainterPath PixelRect(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath rect;
    rect.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return rect;
}

// The king's outline below the cross, through pixel centres measured from the box's
// centre column (x) and top row (y).
QPainterPath PixelKingBody(qreal centreX, qreal top, int width, int height) {
    const qreal crown = std::max(2, width * 3 / 8);
    const qreal waist = std::max(1, width / 5);
    const qreal hip = std::max(2, width * 3 / 10);
    const qreal foot = width / 2;
    const qreal collarY = top + std::max(5, height * 2 / 5);
    const qreal footY = top + height - 3;
    const QPointF rightSide[] = {
        {crown, top + 4}, {waist, collarY}, {hip, footY}, {foot, footY}, {foot, top + height - 1}};
    QPainterPath body(QPointF(centreX - crown, top + 4));
    for (const QPointF& point : rightSide) body.lineTo(centreX + point.x(), point.y());
    for (int i = std::size(rightSide) - 1; i >= 0; --i)
        body.lineTo(centreX - rightSide[i].x(), rightSide[i].y());
    body.closeSubpath();
    return body;
}

}  // namespace

QPainterPath KingPath(const QRectF& box) {
    return Placed(
        {KingCrossUpright(), KingCrossBar(), KingCrown(), UnitRect(0.23, 0.42, 0.77, 0.51, 0.03),
         Body(0.5, 0.17, 0.84, 0.33), FootStep(0.82), FootBase(0.82)},
        box);
}

QPainterPath PixelKingPath(int left, int top, int width, int height) {
    const qreal centreX = left + width / 2 + 0.5;
    const qreal topY = top + 0.5;
    const int arm = std::max(2, (width + 1) / 4);
    QPainterPath king = PixelRect(centreX - 1, topY, centreX + 1, topY + arm + 2);
    king = king.united(PixelRect(centreX - arm, topY + 1, centreX + arm, topY + 3));
    return king.united(PixelKingBody(centreX, topY + arm - 2, width, height - arm + 2))
        .simplified();
}

QPainterPath PawnPath(const QRectF& box) {
    // The head is round whatever the box's aspect.
    const qreal radius = 0.25;
    QPainterPath head;
    head.addEllipse(QPointF(0.5, radius * PawnAspect), radius, radius * PawnAspect);
    return Placed({head, UnitRect(0.22, 0.31, 0.78, 0.40, 0.03), Body(0.38, 0.15, 0.84, 0.34),
                   FootStep(0.82), FootBase(0.82)},
                  box);
}
