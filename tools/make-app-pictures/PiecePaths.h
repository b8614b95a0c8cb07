// Silhouettes of the chess pieces that stand on the icon's board, as closed
// outlines in a box whose bottom edge is the piece's base.
#pragma once

#include <QPainterPath>
#include <QRectF>

// Width over height of the box each piece is drawn for.
inline constexpr qreal KingAspect = 0.64;
inline constexpr qreal PawnAspect = 0.66;

QPainterPath KingPath(const QRectF& box);

// The king for a few pixels: straight edges through pixel centres and a cross one
// pixel thick, in the box of pixels at (left, top), width (odd) by height.
QPainterPath PixelKingPath(int left, int top, int width, int height);
QPainterPath PawnPath(const QRectF& box);
