// Shapes that several glyphs share: a shaded disc, a sheet of paper, arrow
// heads and thick strokes turned into outlines that can be filled.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "Palette.h"

// A disc lit from the top left, with a one pixel outline.
void PaintDisc(QPainter& painter, QPointF centre, qreal radius, const Palette::Shades& shades);

// A sheet with its top right corner folded over; rect's edges lie on pixel centres.
void PaintPaperSheet(QPainter& painter, const QRectF& rect, qreal fold);

// The area a pen of the given width covers along the path.
QPainterPath StrokeOf(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap);

// A triangle pointing along direction with its tip at tip.
QPainterPath ArrowHead(QPointF tip, QPointF direction, qreal length, qreal width);

// A thick arc around centre, clockwise on screen from one angle to the other
// (degrees, 0 to the right, 90 down), ending in an arrow head.
QPainterPath CirclingArrow(QPointF centre, qreal radius, qreal fromDegrees, qreal toDegrees,
                           qreal thickness);
