// The board's colours (0x00BBGGRR) in Qt's form (0xAARRGGBB) and back.
#pragma once

#include <QRgb>

#include "platform/core/Color.h"

inline constexpr QRgb ToQRgb(TColor c) {
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline constexpr TColor FromQRgb(QRgb rgb) {
    return ColorFromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
