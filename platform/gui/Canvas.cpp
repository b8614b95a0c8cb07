#include "platform/gui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// On and off runs of the dashed styles, in pixels.
const std::vector<int>& DashPattern(TPenStyle style) {
    static const std::vector<int> none;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
        case psDash:
            return dash;
        case psDot:
            return dot;
        case psDashDot:
            return dashDot;
        case psDashDotDot:
            return dashDotDot;
        default:
            return none;
    }
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::SetSize(int width, int height) {
    EndText();
    width = std::max(0, width);
    height = std::max(0, height);
    if (width != image_.width() || height != image_.height()) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
    clip_ = QRegion(0, 0, width, height);
    saved_.clear();
}

const QImage& TCanvas::Image() const {
    return image_;
}

QImage& TCanvas::Pixels() {
    EndText();
    return image_;
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!image_.valid(x, y)) return clBlack;
    return FromQRgb(image_.pixel(x, y));
}

void TCanvas::SaveClip() {
    saved_.push_back(clip_);
}

void TCanvas::RestoreClip() {
    if (saved_.empty()) return;
    EndText();
    clip_ = std::move(saved_.back());
    saved_.pop_back();
}

void TCanvas::IntersectClipRect(int left, int top, int right, int bottom) {
    EndText();
    clip_ &= QRegion(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TCanvas::ExcludeClipRect(int left, int top, int right, int bottom) {
    EndText();
    clip_ -= QRegion(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TCanvas::FillRect(const QRect& rect, TColor color) {
    QImage& pixels = Pixels();
    const QRgb value = ToQRgb(color);
    for (const QRect& part : clip_) {
        const QRect r = part & rect;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
            std::fill(row + r.left(), row + r.right() + 1, value);
        }
    }
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QImage& pixels = Pixels();
    const QRect area(x, y, source.width(), source.height());
    for (const QRect& part : clip_) {
        const QRect r = part & area;
        if (r.isEmpty()) continue;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
            auto* to = reinterpret_cast<QRgb*>(pixels.scanLine(row));
            std::memcpy(to + r.left(), from + (r.left() - x), sizeof(QRgb) * r.width());
        }
    }
}

void TCanvas::DrawMasked(int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    QImage& pixels = Pixels();
    const QRect area(x, y, picture.width(), picture.height());
    for (const QRect& part : clip_) {
        const QRect r = part & area;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y));
            auto* to = reinterpret_cast<QRgb*>(pixels.scanLine(row));
            for (int col = r.left(); col <= r.right(); ++col) {
                const QRgb p = from[col - x];
                if (qAlpha(p) != 0) to[col] = p | 0xFF000000u;
            }
        }
    }
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

bool TCanvas::PenDrawsAt(int step) const {
    const std::vector<int>& pattern = DashPattern(pen_.Style);
    if (pattern.empty()) return true;
    int period = 0;
    for (int run : pattern) period += run;
    int at = step % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

void TCanvas::PlotLinePixel(int x, int y) {
    const int width = std::max(1, pen_.Width);
    const QRect dot(x - (width - 1) / 2, y - (width - 1) / 2, width, width);
    if (pen_.Mode == pmCopy) {
        FillRect(dot, pen_.Color);
        return;
    }
    QImage& pixels = Pixels();
    for (const QRect& part : clip_) {
        const QRect r = part & dot;
        for (int py = r.top(); py <= r.bottom(); ++py) {
            auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(py));
            for (int px = r.left(); px <= r.right(); ++px) {
                const QRgb mixed = pen_.Mode == pmNot ? ~row[px] : row[px] ^ ToQRgb(pen_.Color);
                row[px] = mixed | 0xFF000000u;
            }
        }
    }
}

void TCanvas::LineTo(int x, int y) {
    const int x0 = penX_, y0 = penY_;
    MoveTo(x, y);
    if (pen_.Style == psClear) return;
    const int width = std::max(1, pen_.Width);
    const bool straight = x0 == x || y0 == y;
    if (straight && pen_.Style == psSolid && pen_.Mode == pmCopy) {
        if (x0 == x && y0 == y) return;
        // One rectangle: the line's pixels, its end point left out.
        QRect line;
        if (y0 == y)
            line = x > x0 ? QRect(QPoint(x0, y0), QPoint(x - 1, y0))
                          : QRect(QPoint(x + 1, y0), QPoint(x0, y0));
        else
            line = y > y0 ? QRect(QPoint(x0, y0), QPoint(x0, y - 1))
                          : QRect(QPoint(x0, y + 1), QPoint(x0, y0));
        const int grow = (width - 1) / 2;
        FillRect(line.adjusted(-grow, -grow, width / 2, width / 2), pen_.Color);
        return;
    }
    // Bresenham, stopping one pixel short of the end.
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy, px = x0, py = y0;
    for (int step = 0; px != x || py != y; ++step) {
        if (PenDrawsAt(step)) PlotLinePixel(px, py);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

void TCanvas::SetFont(const TFont& font) {
    EndText();
    font_ = font;
}

QPainter& TCanvas::TextPainter() {
    if (!textPainter_) {
        textPainter_ = std::make_unique<QPainter>(&image_);
        textPainter_->setClipRegion(clip_);
        textPainter_->setFont(font_.ToQFont());
        textPainter_->setPen(QColor::fromRgb(ToQRgb(font_.Color)));
    }
    return *textPainter_;
}

void TCanvas::EndText() {
    textPainter_.reset();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    QPainter& painter = TextPainter();
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

int TCanvas::TextHeight(const QString& text) {
    if (text.isEmpty()) return 0;
    return QFontMetrics(font_.ToQFont()).height();
}
