// A list of equally sized pictures, each drawn through its mask, and the drag
// image: one picture of the list floating over a window, shown, moved and
// hidden by the program. The cell size is in logical pixels; the pictures are
// kept at the device resolution of the list's pixel ratio.
#pragma once

#include <QImage>
#include <QPointer>
#include <vector>

class QWidget;
class TCanvas;
class TDragImageWidget;

class TImageList {
public:
    TImageList(int width, int height);
    ~TImageList();
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(pictures_.size()); }
    // A new cell size or pixel ratio empties the list.
    void SetSize(int width, int height);
    void SetPixelRatio(qreal ratio);
    void Clear();

    // Adds a picture with its mask, both one cell at a resolution of their
    // own; a mask pixel that is pure white makes the picture transparent
    // there. A picture that is not the cell's size at the list's ratio is
    // reduced or enlarged smoothly after masking. Answers the new index.
    int Add(const QImage& picture, const QImage& mask);
    // The picture at device resolution with the mask as its alpha channel
    // (premultiplied), the list's ratio set on it.
    const QImage& Picture(int index) const;
    // An index outside the list draws nothing; (x, y) in logical pixels.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

    // --- Drag image ----------------------------------------------------------------
    // Picks the picture that follows; the hot spot is the picture's point that
    // stands at the positions given below.
    bool SetDragImage(int index, int hotX, int hotY);
    // Shows the drag image over the window at (x, y), in the window's pixels.
    void BeginDrag(QWidget* window, int x, int y);
    void DragMove(int x, int y);
    void DragShow(bool show);
    // Hides the drag image and lets the window go.
    void EndDrag();
    bool DragActive() const { return active_; }
    // The window's area the drag image covers now (empty while hidden).
    QRect DragRect() const;
    QWidget* DragWindow() const;

private:
    int width_;
    int height_;
    qreal ratio_ = 1.0;
    std::vector<QImage> pictures_;
    int dragIndex_ = -1;
    int hotX_ = 0;
    int hotY_ = 0;
    bool active_ = false;
    QPointer<TDragImageWidget> overlay_;
};
