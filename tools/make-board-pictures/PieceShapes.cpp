#include "PieceShapes.h"

#include <QTransform>
#include <initializer_list>

namespace {

// The pieces are drawn standing on y = 37, then moved down to stand on one
// base line 2 pixels above the bottom of the cell.
constexpr double BaseBottom = 37.0;
constexpr double BaseDrop = 1.0;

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

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

InnerLine Line(double x0, double y0, double x1, double y1, double width = 1.0) {
    QPainterPath path(QPointF(x0, y0));
    path.lineTo(x1, y1);
    return {path, width, false};
}

// The wide foot shared by all pieces, with the line where the body meets it.
void AddFoot(PieceDrawing& d, double halfWidth, double top) {
    d.Parts.push_back(Box(20 - halfWidth, top, 20 + halfWidth, BaseBottom, 1.5));
    d.Lines.push_back(Line(20 - halfWidth + 1, top + 0.1, 20 + halfWidth - 1, top + 0.1));
}

PieceDrawing Pawn() {
    PieceDrawing d;
    d.Parts.push_back(Ball(20, 15.6, 5.2));
    d.Parts.push_back(Box(14.0, 20.4, 26.0, 23.4, 1.3));
    QPainterPath body(QPointF(16.2, 23));
    body.cubicTo(16.0, 28.0, 12.8, 30.6, 10.2, 33.4);
    body.lineTo(29.8, 33.4);
    body.cubicTo(27.2, 30.6, 24.0, 28.0, 23.8, 23);
    body.closeSubpath();
    d.Parts.push_back(body);
    d.Lines.push_back(Line(14.9, 20.6, 25.1, 20.6));
    d.Lines.push_back(Line(15.6, 23.2, 24.4, 23.2));
    AddFoot(d, 11, 33.2);
    return d;
}

PieceDrawing Rook() {
    PieceDrawing d;
    d.Parts.push_back(Box(10.6, 30.6, 29.4, 33.6));
    d.Parts.push_back(Polygon({{13.0, 31}, {13.8, 15.8}, {26.2, 15.8}, {27.0, 31}}));
    d.Parts.push_back(Box(10.8, 12.2, 29.2, 16.2));
    for (double left : {10.8, 17.7, 24.6}) d.Parts.push_back(Box(left, 7.6, left + 4.6, 12.6));
    d.Lines.push_back(Line(11.8, 30.8, 28.2, 30.8));
    d.Lines.push_back(Line(12.2, 16.0, 27.8, 16.0));
    AddFoot(d, 11.5, 33.4);
    return d;
}

PieceDrawing Bishop() {
    PieceDrawing d;
    d.Parts.push_back(Ball(20, 7.3, 2.4));
    QPainterPath mitre(QPointF(20, 8.8));
    mitre.cubicTo(24.5, 12, 27, 17, 26.2, 21.5);
    mitre.cubicTo(25.6, 25, 23.5, 27, 23, 27.8);
    mitre.lineTo(17, 27.8);
    mitre.cubicTo(16.5, 27, 14.4, 25, 13.8, 21.5);
    mitre.cubicTo(13, 17, 15.5, 12, 20, 8.8);
    d.Parts.push_back(mitre);
    d.Parts.push_back(Box(15, 27.3, 25, 30.2, 1.2));
    QPainterPath stem(QPointF(17, 30));
    stem.cubicTo(16.8, 31.5, 15, 32.5, 14, 33.5);
    stem.lineTo(26, 33.5);
    stem.cubicTo(25, 32.5, 23.2, 31.5, 23, 30);
    stem.closeSubpath();
    d.Parts.push_back(stem);
    d.Lines.push_back(Line(24.2, 13.4, 19.0, 20.6, 1.5));
    d.Lines.push_back(Line(15.8, 27.5, 24.2, 27.5));
    d.Lines.push_back(Line(16, 30.0, 24, 30.0));
    AddFoot(d, 10, 33.3);
    return d;
}

PieceDrawing Queen() {
    PieceDrawing d;
    d.Parts.push_back(Polygon({{11.4, 29.5},
                               {7.5, 12.5},
                               {12.6, 21},
                               {13.3, 9.5},
                               {17.3, 20},
                               {20, 8},
                               {22.7, 20},
                               {26.7, 9.5},
                               {27.4, 21},
                               {32.5, 12.5},
                               {28.6, 29.5}}));
    d.Parts.push_back(Ball(7.5, 11.3, 2.1));
    d.Parts.push_back(Ball(13.3, 8.3, 2.1));
    d.Parts.push_back(Ball(20, 6.8, 2.1));
    d.Parts.push_back(Ball(26.7, 8.3, 2.1));
    d.Parts.push_back(Ball(32.5, 11.3, 2.1));
    d.Parts.push_back(Box(10.8, 28.8, 29.2, 31.8, 1));
    d.Parts.push_back(Polygon({{11.2, 31.5}, {28.8, 31.5}, {30, 33.5}, {10, 33.5}}));
    d.Lines.push_back(Line(11.6, 29.0, 28.4, 29.0));
    d.Lines.push_back(Line(11.6, 31.6, 28.4, 31.6));
    AddFoot(d, 10.5, 33.3);
    return d;
}

PieceDrawing King() {
    PieceDrawing d;
    d.Parts.push_back(Box(18.9, 2.2, 21.1, 10.5));
    d.Parts.push_back(Box(16.6, 4.3, 23.4, 6.5));
    d.Parts.push_back(Ball(20, 12.2, 2.8));
    QPainterPath crown(QPointF(11, 29.5));
    crown.cubicTo(9.5, 25, 6.5, 21, 8, 16.5);
    crown.cubicTo(9.5, 12.5, 15, 12, 20, 15.5);
    crown.cubicTo(25, 12, 30.5, 12.5, 32, 16.5);
    crown.cubicTo(33.5, 21, 30.5, 25, 29, 29.5);
    crown.closeSubpath();
    d.Parts.push_back(crown);
    d.Parts.push_back(Box(10.5, 28.8, 29.5, 31.8, 1));
    d.Parts.push_back(Polygon({{11.2, 31.5}, {28.8, 31.5}, {30, 33.5}, {10, 33.5}}));
    d.Lines.push_back(Line(20, 15.5, 20, 28.8));
    d.Lines.push_back(Line(11.4, 29.0, 28.6, 29.0));
    d.Lines.push_back(Line(11.6, 31.6, 28.4, 31.6));
    AddFoot(d, 10.5, 33.3);
    return d;
}

PieceDrawing Knight() {
    PieceDrawing d;
    QPainterPath head(QPointF(12.5, 33.6));
    head.cubicTo(12.0, 29.5, 14.5, 27.0, 17.5, 24.8);
    head.cubicTo(15.5, 24.5, 13.0, 25.2, 11.2, 26.2);
    head.cubicTo(9.5, 27.0, 7.2, 26.2, 6.6, 24.4);
    head.cubicTo(6.0, 22.8, 6.6, 21.3, 8.0, 20.0);
    head.lineTo(13.2, 12.6);
    head.cubicTo(13.8, 10.5, 14.6, 8.6, 16.0, 4.8);
    head.lineTo(18.0, 8.2);
    head.cubicTo(23.5, 7.2, 29.5, 10.0, 31.4, 16.5);
    head.cubicTo(33.2, 22.5, 32.5, 28.5, 31.0, 33.6);
    head.closeSubpath();
    d.Parts.push_back(head);
    d.Lines.push_back({Ball(16.6, 14.4, 1.15), 1.0, true});
    d.Lines.push_back({Ball(8.4, 21.6, 0.7), 1.0, true});
    QPainterPath mane(QPointF(19.5, 9.2));
    mane.cubicTo(25.5, 10.5, 29.0, 16.0, 29.3, 24.0);
    d.Lines.push_back({mane, 1.0, false});
    d.Lines.push_back(Line(6.9, 24.2, 9.6, 24.6));
    AddFoot(d, 10.5, 33.4);
    return d;
}

// Grows a drawing about the middle of its base and sets it on the base line,
// keeping line widths.
PieceDrawing Placed(PieceDrawing d, double factor) {
    QTransform t;
    t.translate(20, BaseBottom + BaseDrop);
    t.scale(factor, factor);
    t.translate(-20, -BaseBottom);
    for (QPainterPath& part : d.Parts) part = t.map(part);
    for (InnerLine& line : d.Lines) line.Path = t.map(line.Path);
    return d;
}

PieceDrawing Drawn(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn:
            return Placed(Pawn(), 1.04);
        case PieceKind::Knight:
            return Placed(Knight(), 1.1);
        case PieceKind::Bishop:
            return Placed(Bishop(), 1.06);
        case PieceKind::Rook:
            return Placed(Rook(), 1.04);
        case PieceKind::Queen:
            return Placed(Queen(), 1.03);
        case PieceKind::King:
            return Placed(King(), 1.02);
    }
    return {};
}

}  // namespace

PieceDrawing DrawingOf(PieceKind kind) {
    return Drawn(kind);
}
