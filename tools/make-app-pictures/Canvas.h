// A transparent picture and the painting helpers every glyph uses: fills lit
// from the top left, closed by a one pixel outline.
#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Palette.h"

// width x height logical pixels at a pixel ratio: painting on it is scaled by
// the ratio.
QImage NewCanvas(int width, int height, int ratio);

// Starts anti-aliased painting on the picture.
void BeginPainting(QPainter& painter, QImage& picture);

// The light shade at the top left of the rectangle, the dark one at its bottom right.
QLinearGradient LitGradient(const QRectF& rect, const Palette::Shades& shades);

// Fills the path with the shades' gradient and draws its outline of the given width.
void FillOutlined(QPainter& painter, const QPainterPath& path, const Palette::Shades& shades,
                  qreal outlineWidth = 1.0);

// Fills the path with one brush, without outline.
void FillPlain(QPainter& painter, const QPainterPath& path, const QBrush& brush);
