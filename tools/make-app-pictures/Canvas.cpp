/*
 * Creates transparent canvases scaled by a device pixel ratio, plus the painting helpers the
 * glyphs share. Callers make a canvas, begin painting on it, then fill paths; the fill helpers
 * save and restore the painter so their pen and brush stay out of later drawing.
 */
#include "Canvas.h"

QImage NewCanvas(int width, int height, int ratio) {
    QImage picture(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

void BeginPainting(QPainter& painter, QImage& picture) {
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
}

QLinearGradient LitGradient(const QRectF& rect, const Palette::Shades& shades) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0.0, shades.light);
    gradient.setColorAt(0.5, shades.base);
    gradient.setColorAt(1.0, shades.dark);
    return gradient;
}

void FillOutlined(QPainter& painter, const QPainterPath& path, const Palette::Shades& shades,
                  qreal outlineWidth) {
    painter.save();
    QPen pen(shades.outline, outlineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // The gradient spans the path's bounding box, so each shape runs from light to dark across
    // itself.
    painter.setBrush(LitGradient(path.boundingRect(), shades));
    painter.drawPath(path);
    painter.restore();
}

void FillPlain(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
    painter.restore();
}
