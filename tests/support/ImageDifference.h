// How far apart two pictures of one size are, for tests of drawn pictures.
#pragma once

#include <QImage>
#include <cstdlib>

// The mean difference of the four channels, premultiplied, over all pixels.
inline double MeanDifference(const QImage& a, const QImage& b) {
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb s = p.pixel(x, y), t = q.pixel(x, y);
            sum += std::abs(qRed(s) - qRed(t)) + std::abs(qGreen(s) - qGreen(t)) +
                   std::abs(qBlue(s) - qBlue(t)) + std::abs(qAlpha(s) - qAlpha(t));
        }
    return sum / (4.0 * p.width() * p.height());
}
