/*
 * Greys a picture pixel by pixel, keeping alpha, moving each pixel's luminance 45% of the way to
 * white.
 */
#include "DisabledVariant.h"

namespace {

// How far each grey moves towards white.
constexpr double Lightening = 0.45;

QRgb GreyedPixel(QRgb pixel) {
    const double luminance = 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
    // Pure red: luminance 76.2, plus 178.8 × 0.45, plus 0.5 for rounding, gives grey 157.
    const int grey = static_cast<int>(luminance + (255.0 - luminance) * Lightening + 0.5);
    return qRgba(grey, grey, grey, qAlpha(pixel));
}

}  // namespace

QImage DisabledVariant(const QImage& picture) {
    // Unpremultiplied ARGB32, so the colour channels are read without alpha baked into them.
    QImage greyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < greyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(greyed.scanLine(y));
        for (int x = 0; x < greyed.width(); ++x) line[x] = GreyedPixel(line[x]);
    }
    return greyed;
}
