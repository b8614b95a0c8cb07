// Logical pixels and the device pixels of a screen with a pixel ratio r: a
// logical edge x lies on the device edge nearest to x * r, so rectangles that
// touch in logical pixels touch in device pixels too, without gap or overlap.
#pragma once

#include <QRect>
#include <cmath>

inline int DeviceEdge(int logical, qreal ratio) {
    if (ratio == 1.0) return logical;
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

inline QRect DeviceRect(const QRect& logical, qreal ratio) {
    if (ratio == 1.0) return logical;
    const int left = DeviceEdge(logical.left(), ratio);
    const int top = DeviceEdge(logical.top(), ratio);
    return QRect(left, top, DeviceEdge(logical.left() + logical.width(), ratio) - left,
                 DeviceEdge(logical.top() + logical.height(), ratio) - top);
}
