/*
 * Converts between point size and pixel height at 96 dpi and builds the Qt font from the pixel
 * height.
 */
#include "platform/gui/Font.h"

#include <cstdlib>

namespace {

constexpr int ScreenDpi = 96;
constexpr int PointsPerInch = 72;

// a * b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
    // The product is taken in 64 bits so large inputs cannot overflow int.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

void TFont::SetSize(int points) {
    size_ = points;
    // 8 points gives -(8*96/72) = -10.67, rounded to -11, the default height.
    height_ = -MulDiv(points, ScreenDpi, PointsPerInch);
}

void TFont::SetHeight(int pixels) {
    height_ = pixels;
    // The sign is dropped, so -11 and 11 both give 8 points.
    size_ = MulDiv(std::abs(pixels), PointsPerInch, ScreenDpi);
}

QFont TFont::ToQFont() const {
    QFont font(Name);
    font.setPixelSize(std::max(1, std::abs(height_)));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}
