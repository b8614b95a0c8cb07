// The board's canvas: an image the size of the control that every drawing
// step paints into, through a clip region kept on a stack. Rectangles exclude
// their right and bottom edges; lines leave out their end point.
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

    // A new size drops the clip stack and keeps no pixels.
    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const;
    TColor Pixel(int x, int y) const;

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
    // A picture with an alpha channel: fully transparent pixels leave the
    // canvas as it was, all others are copied.
    void DrawMasked(int x, int y, const QImage& picture);

    void SetPen(const TPen& pen) { pen_ = pen; }
    void MoveTo(int x, int y);
    // A line from the current point to (x, y), without (x, y) itself.
    void LineTo(int x, int y);

    void SetFont(const TFont& font);
    // Text with a transparent background; (x, y) is the top-left of its cell.
    void TextOut(int x, int y, const QString& text);
    int TextHeight(const QString& text);

private:
    QImage& Pixels();
    QPainter& TextPainter();
    void EndText();
    void PlotLinePixel(int x, int y);
    bool PenDrawsAt(int step) const;

    QImage image_;
    QRegion clip_;
    std::vector<QRegion> saved_;
    TPen pen_;
    int penX_ = 0;
    int penY_ = 0;
    TFont font_;
    std::unique_ptr<QPainter> textPainter_;
};
