/*
 * Paints straight into a 32-bit RGB image sized in device pixels. Each drawing step maps logical
 * rectangles to device rectangles, walks the clip region's rectangles and writes rows through raw
 * row pointers. Text is the exception: it goes through a QPainter bound to a view of the same
 * pixel buffer. That painter stays open across TextOut calls, and EndText drops it before any step
 * that changes the size, the clip or the font, or that takes the pixels for direct writing. The
 * clip stack holds copies of the region, and SetSize resets both.
 */
#include "platform/gui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gui/PixelRatio.h"

namespace {

// On and off runs of the dashed styles, in pixels.
const std::vector<int>& DashPattern(TPenStyle style) {
    // Each pattern alternates on and off runs and starts with an on run; PenDrawsAt treats even
    // indexes as drawn.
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

// A premultiplied pixel over an opaque one.
QRgb Blend(QRgb source, QRgb target) {
    // keep is how much of the target shows through: at alpha 128, keep is 127, so a target channel
    // of 200 adds (200*127+127)/255 = 100 to the source channel.
    const int keep = 255 - qAlpha(source);
    auto channel = [keep](int s, int t) { return s + (t * keep + 127) / 255; };
    return qRgb(channel(qRed(source), qRed(target)), channel(qGreen(source), qGreen(target)),
                channel(qBlue(source), qBlue(target)));
}

// The rows of a picture's 32-bit pixels, found once for a drawing step rather
// than with a detach check for every row.
template <class Pixel, class Byte>
struct TRows {
    Byte* Base;
    qsizetype Stride;
    // Rows are found by byte offset with bytesPerLine, so any padding at the end of a row is
    // stepped over.
    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(Base + y * Stride); }
};

// Taking bits() of the non-const image here detaches a shared buffer once, before the row pointers
// are used for writing.
TRows<QRgb, uchar> RowsOf(QImage& image) {
    return {image.bits(), image.bytesPerLine()};
}

TRows<const QRgb, const uchar> RowsOf(const QImage& image) {
    return {image.constBits(), image.bytesPerLine()};
}

// Returns the picture itself when it is already RGB32; otherwise it returns the copy held in the
// caller's converted, which must outlive the returned reference.
const QImage& AsRgb32(const QImage& picture, QImage& converted) {
    if (picture.format() == QImage::Format_RGB32) return picture;
    converted = picture.convertToFormat(QImage::Format_RGB32);
    return converted;
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::SetSize(int width, int height, qreal ratio) {
    // Text ends first, because a new image would leave the painter drawing into the old buffer.
    EndText();
    // Negative sizes clamp to 0, and a ratio of zero or below becomes 1.
    width = std::max(0, width);
    height = std::max(0, height);
    ratio = ratio > 0 ? ratio : 1.0;
    const QSize device(DeviceEdge(width, ratio), DeviceEdge(height, ratio));
    // Only a change of device size or ratio makes a new black image; the clip and the stack are
    // reset either way.
    if (device != image_.size() || ratio != ratio_) {
        image_ = QImage(device, QImage::Format_RGB32);
        image_.fill(Qt::black);
        image_.setDevicePixelRatio(ratio);
    }
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    clip_ = QRegion(0, 0, width, height);
    saved_.clear();
}

const QImage& TCanvas::Image() const {
    return image_;
}

// Every direct writer takes the pixels through here, so painter output is finished before raw
// writes begin.
QImage& TCanvas::Pixels() {
    EndText();
    return image_;
}

QRect TCanvas::DeviceRect(const QRect& logical) const {
    return ::DeviceRect(logical, ratio_);
}

TColor TCanvas::Pixel(int x, int y) const {
    return DevicePixel(DeviceEdge(x, ratio_), DeviceEdge(y, ratio_));
}

TColor TCanvas::DevicePixel(int x, int y) const {
    // A point outside the image, including any point of an empty canvas, reads as black.
    if (!image_.valid(x, y)) return clBlack;
    return FromQRgb(image_.pixel(x, y));
}

void TCanvas::SaveClip() {
    saved_.push_back(clip_);
}

void TCanvas::RestoreClip() {
    // A restore with nothing saved is ignored and leaves the clip as it is.
    if (saved_.empty()) return;
    EndText();
    clip_ = std::move(saved_.back());
    saved_.pop_back();
}

void TCanvas::IntersectClipRect(int left, int top, int right, int bottom) {
    EndText();
    // A right or bottom before left or top gives a zero-sized rectangle, so the intersection
    // simply empties the clip.
    clip_ &= QRegion(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TCanvas::ExcludeClipRect(int left, int top, int right, int bottom) {
    EndText();
    // A zero-sized rectangle removes nothing.
    clip_ -= QRegion(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TCanvas::FillRect(const QRect& rect, TColor color) {
    const auto rows = RowsOf(Pixels());
    const QRgb value = ToQRgb(color);
    const QRect area = DeviceRect(rect);
    // A QRegion's rectangles do not overlap, so no pixel is filled twice; an empty intersection
    // has bottom above top and skips the row loop.
    for (const QRect& part : clip_) {
        const QRect r = DeviceRect(part) & area;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = rows[y];
            std::fill(row + r.left(), row + r.right() + 1, value);
        }
    }
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    QImage converted;
    const QImage& source = AsRgb32(picture, converted);
    const auto to = RowsOf(Pixels());
    const auto from = RowsOf(source);
    x = DeviceEdge(x, ratio_);
    y = DeviceEdge(y, ratio_);
    // The area is the picture's own size in device pixels, while each clip part is mapped from
    // logical pixels.
    const QRect area(x, y, source.width(), source.height());
    for (const QRect& part : clip_) {
        const QRect r = DeviceRect(part) & area;
        if (r.isEmpty()) continue;
        // Source coordinates are offset by the area's origin: with x = 10 and a clip part starting
        // at 14, the copy starts at the picture's column 4.
        for (int row = r.top(); row <= r.bottom(); ++row)
            std::memcpy(to[row] + r.left(), from[row - y] + (r.left() - x),
                        sizeof(QRgb) * r.width());
    }
}

void TCanvas::Tile(const QImage& picture) {
    if (picture.isNull()) return;
    QImage converted;
    const QImage& source = AsRgb32(picture, converted);
    QImage& pixels = Pixels();
    const auto rows = RowsOf(pixels);
    const auto tileRows = RowsOf(source);
    const int w = source.width(), h = source.height();
    for (const QRect& part : clip_) {
        // Limited to the image as well, since the clip may reach past it.
        const QRect r = DeviceRect(part) & pixels.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // y % h and x % w anchor the tiles at the canvas's device origin, not at the clip, so
            // separate clip parts join up seamlessly.
            const QRgb* from = tileRows[y % h];
            QRgb* to = rows[y];
            for (int x = r.left(); x <= r.right();) {
                // Copies up to the end of the current tile or of the clip row, whichever comes
                // first: with w = 16, x = 20 and right = 40, it copies 12 pixels, then 9.
                const int n = std::min(w - x % w, r.right() + 1 - x);
                std::memcpy(to + x, from + x % w, sizeof(QRgb) * n);
                x += n;
            }
        }
    }
}

// Premultiplied: a transparent pixel is 0.
void TCanvas::DrawMasked(int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    const auto rows = RowsOf(Pixels());
    const auto pictureRows = RowsOf(picture);
    x = DeviceEdge(x, ratio_);
    y = DeviceEdge(y, ratio_);
    const QRect area(x, y, picture.width(), picture.height());
    for (const QRect& part : clip_) {
        const QRect r = DeviceRect(part) & area;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            const QRgb* from = pictureRows[row - y];
            QRgb* to = rows[row];
            for (int col = r.left(); col <= r.right(); ++col) {
                const QRgb p = from[col - x];
                // Alpha is the top byte, so anything at or above 0xFF000000 is opaque and is
                // copied as is; only partly transparent pixels pay for a blend.
                if (p >= 0xFF000000u)
                    to[col] = p;
                else if (p != 0)
                    to[col] = Blend(p, to[col]);
            }
        }
    }
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The step counts pixels from the line's start, so each LineTo restarts the pattern. For psDash
// the period is 24: steps 0 to 17 draw and 18 to 23 skip.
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
    // The dot is centred on the pixel; an even width puts its extra pixel right and below, so
    // width 4 covers x-1 to x+2.
    const QRect dot(x - (width - 1) / 2, y - (width - 1) / 2, width, width);
    // Copy mode needs no reading of pixels, so it goes through FillRect.
    if (pen_.Mode == pmCopy) {
        FillRect(dot, pen_.Color);
        return;
    }
    const auto rows = RowsOf(Pixels());
    const QRect area = DeviceRect(dot);
    for (const QRect& part : clip_) {
        const QRect r = DeviceRect(part) & area;
        for (int py = r.top(); py <= r.bottom(); ++py) {
            QRgb* row = rows[py];
            for (int px = r.left(); px <= r.right(); ++px) {
                // Both pmNot and XOR with an opaque colour would flip the alpha byte, so it is
                // forced back to opaque.
                const QRgb mixed = pen_.Mode == pmNot ? ~row[px] : row[px] ^ ToQRgb(pen_.Color);
                row[px] = mixed | 0xFF000000u;
            }
        }
    }
}

void TCanvas::LineTo(int x, int y) {
    const int x0 = penX_, y0 = penY_;
    // The current point moves first, so the next LineTo continues from here even with a clear pen.
    MoveTo(x, y);
    if (pen_.Style == psClear) return;
    const int width = std::max(1, pen_.Width);
    const bool straight = x0 == x || y0 == y;
    // A solid copy line that is horizontal or vertical becomes a single FillRect; a zero-length
    // line draws nothing.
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
        // This widens the line the way PlotLinePixel widens a dot: width 3 adds one pixel on each
        // side, and width 4 adds one before and two after.
        const int grow = (width - 1) / 2;
        FillRect(line.adjusted(-grow, -grow, width / 2, width / 2), pen_.Color);
        return;
    }
    // Bresenham, stopping one pixel short of the end.
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy, px = x0, py = y0;
    // The loop stops on reaching the end point, before plotting it.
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
        // The view wraps image_'s own bits without copying them, so the painter's drawing lands in
        // image_. The painter must therefore be dropped before image_ changes.
        textTarget_ = QImage(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(),
                             image_.format());
        textPainter_ = std::make_unique<QPainter>(&textTarget_);
        // The view carries no pixel ratio, so the logical clip is converted to device rectangles
        // here.
        QRegion deviceClip;
        for (const QRect& part : clip_) deviceClip += DeviceRect(part);
        textPainter_->setClipRegion(deviceClip);
        QFont font = font_.ToQFont();
        if (ratio_ < 2) {
            font.setStyleStrategy(QFont::NoAntialias);
            font.setHintingPreference(QFont::PreferFullHinting);
        }
        textPainter_->setFont(font);
        textPainter_->setPen(QColor::fromRgb(ToQRgb(font_.Color)));
    }
    return *textPainter_;
}

void TCanvas::EndText() {
    // Destroying the painter ends its painting on the buffer; the view is dropped too, so nothing
    // keeps pointing at image_'s bits.
    textPainter_.reset();
    textTarget_ = QImage();
}

// The cell's corner on its device pixel, the text at the ratio's size.
void TCanvas::TextOut(int x, int y, const QString& text) {
    QPainter& painter = TextPainter();
    // The transform scales by the ratio and moves to the device corner, and the baseline sits at
    // the ascent, so (x, y) lands on the cell's top-left.
    painter.setTransform(
        QTransform(ratio_, 0, 0, ratio_, DeviceEdge(x, ratio_), DeviceEdge(y, ratio_)));
    painter.drawText(0, painter.fontMetrics().ascent(), text);
}

int TCanvas::TextHeight(const QString& text) {
    if (text.isEmpty()) return 0;
    // Measured from the plain Qt font, without the painter's ratio or the hinting settings.
    return QFontMetrics(font_.ToQFont()).height();
}
