// The board at the pixel ratio this test program was started with
// (QT_SCALE_FACTOR): the ratio, and where logical pixels lie in device pixels.
#pragma once

#include <QGuiApplication>
#include <cmath>

#include "tests/widget/WidgetTestSupport.h"

inline qreal Ratio() {
    TestApp();
    return qApp->devicePixelRatio();
}

// A device pixel well inside logical pixel x: the one under its centre.
inline int Inside(int x) {
    return static_cast<int>(std::floor((x + 0.5) * Ratio()));
}

// Logical length or position n in device pixels, rounded.
inline int Device(double n) {
    return static_cast<int>(std::lround(n * Ratio()));
}

inline TColor DeviceColor(const QImage& image, int x, int y) {
    return FromQRgb(image.pixel(x, y));
}
