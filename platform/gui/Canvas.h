// The board's canvas: an image of the control's size in device pixels (the
// logical size times the screen's pixel ratio, with that ratio set on it) that
// every drawing step paints into, through a clip region kept on a stack.
// Coordinates, rectangles and the clip are logical pixels; pictures are drawn
// pixel for pixel at device resolution. Rectangles exclude their right and
// bottom edges; lines leave out their end point.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <memory>
#include <vector>

#include "platform/gui/Color.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

class QPainter;

class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // A new size or ratio drops the clip stack and keeps no pixels.
    void SetSize(int width, int height, qreal ratio = 1.0);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The device pixels, with the ratio set.
    const QImage& Image() const;
    // The colour of logical pixel (x, y): its first device pixel.
    TColor Pixel(int x, int y) const;
    TColor DevicePixel(int x, int y) const;

    // --- Clip: the whole canvas unless narrowed --------------------------------
    void SaveClip();
    void RestoreClip();
    void IntersectClipRect(int left, int top, int right, int bottom);
    void ExcludeClipRect(int left, int top, int right, int bottom);
    // The bounding box of the clip.
    QRect ClipBox() const { return clip_.boundingRect(); }

    // --- Drawing, always through the clip ----------------------------------------
    void FillRect(const QRect& rect, TColor color);
    // The picture unscaled with its top-left corner at (x, y), pixels copied.
    void Draw(int x, int y, const QImage& picture);
    // The picture repeated from the canvas's top-left corner over the clip,
    // pixels copied: device pixel (x, y) shows the picture's (x mod w, y mod h).
    void Tile(const QImage& picture);
    // A picture with a premultiplied alpha channel: fully transparent pixels
    // leave the canvas as it was, opaque ones are copied, the rest blended.
    void DrawMasked(int x, int y, const QImage& picture);

    void SetPen(const TPen& pen) { pen_ = pen; }
    void MoveTo(int x, int y);
    // A line from the current point to (x, y), without (x, y) itself.
    void LineTo(int x, int y);

    // Text is smoothed only at ratios of 2 and above: below, smoothing would
    // turn the strokes of small labels into grey smudges, so they are drawn
    // in whole pixels of the font's colour, hinted fully to the pixel grid.
    void SetFont(const TFont& font);
    // Text with a transparent background; (x, y) is the top-left of its cell.
    void TextOut(int x, int y, const QString& text);
    int TextHeight(const QString& text);

private:
    QImage& Pixels();
    QRect DeviceRect(const QRect& logical) const;
    QPainter& TextPainter();
    void EndText();
    void PlotLinePixel(int x, int y);
    bool PenDrawsAt(int step) const;

    QImage image_;
    int width_ = 0;
    int height_ = 0;
    qreal ratio_ = 1.0;
    QRegion clip_;
    std::vector<QRegion> saved_;
    TPen pen_;
    int penX_ = 0;
    int penY_ = 0;
    TFont font_;
    // Text is painted in device pixels into a view of the image's own pixels.
    QImage textTarget_;
    std::unique_ptr<QPainter> textPainter_;
};
