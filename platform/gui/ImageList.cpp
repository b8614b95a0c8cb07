/*
 * Turns each added picture and mask into a premultiplied ARGB image at the list's device
 * resolution, stored by index; drawing hands that image to the canvas's masked copy. The drag
 * image is one TDragImageWidget, made on the first BeginDrag over a window and replaced when the
 * window changes. SetDragImage picks the picture and BeginDrag shows it. DragMove and DragShow act
 * only while a drag is active, and EndDrag hides the widget without deleting it.
 */
#include "platform/gui/ImageList.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/DragImageWidget.h"
#include "platform/gui/PixelRatio.h"

namespace {

// Transparent exactly where the mask is pure white, opaque elsewhere; the
// hidden pixels become 0, so no colour of theirs bleeds into a smooth
// reduction. Every pixel is then opaque or 0, so the picture is premultiplied.
QImage Masked(const QImage& picture, const QImage& mask) {
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage cut =
        mask.copy(0, 0, masked.width(), masked.height()).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        const auto* maskRow = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // Only the colour bits are compared, so the mask's own alpha does not matter.
            const bool transparent = (maskRow[x] & 0xFFFFFFu) == 0xFFFFFFu;
            row[x] = transparent ? 0u : (row[x] | 0xFF000000u);
        }
    }
    // Only the format tag changes: every pixel is already opaque or 0, which is valid
    // premultiplied data.
    masked.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return masked;
}

}  // namespace

TImageList::TImageList(int width, int height) : width_(width), height_(height) {}

TImageList::~TImageList() {
    // QPointer reads null if the window has already deleted the widget along with itself, and
    // deleting null does nothing.
    delete overlay_.data();
}

void TImageList::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    Clear();
}

void TImageList::SetPixelRatio(qreal ratio) {
    ratio_ = ratio > 0 ? ratio : 1.0;
    Clear();
}

void TImageList::Clear() {
    pictures_.clear();
}

int TImageList::Add(const QImage& picture, const QImage& mask) {
    QImage masked = Masked(picture, mask);
    const QSize cell(DeviceEdge(width_, ratio_), DeviceEdge(height_, ratio_));
    if (masked.size() != cell)
        masked = masked.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    masked.setDevicePixelRatio(ratio_);
    pictures_.push_back(std::move(masked));
    return Count() - 1;
}

const QImage& TImageList::Picture(int index) const {
    static const QImage none;
    // An index out of range gives a null image rather than failing.
    return index >= 0 && index < Count() ? pictures_[index] : none;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    canvas.DrawMasked(x, y, pictures_[index]);
}

bool TImageList::SetDragImage(int index, int hotX, int hotY) {
    if (index < 0 || index >= Count()) return false;
    dragIndex_ = index;
    hotX_ = hotX;
    hotY_ = hotY;
    if (overlay_) overlay_->SetPicture(pictures_[index]);
    return true;
}

void TImageList::BeginDrag(QWidget* window, int x, int y) {
    if (!window) return;
    // A widget that belongs to another window is deleted; the QPointer then reads null, so a new
    // widget is made over this window.
    if (overlay_ && overlay_->parentWidget() != window) delete overlay_.data();
    if (!overlay_) overlay_ = new TDragImageWidget(window);
    // If no drag image was picked, Picture gives a null image and the widget shows nothing.
    overlay_->SetPicture(Picture(dragIndex_));
    overlay_->raise();
    active_ = true;
    // The widget is placed before it is shown, so it never flashes at its old position.
    DragMove(x, y);
    DragShow(true);
}

void TImageList::DragMove(int x, int y) {
    if (!active_ || !overlay_) return;
    overlay_->move(x - hotX_, y - hotY_);
}

void TImageList::DragShow(bool show) {
    if (!active_ || !overlay_) return;
    overlay_->setVisible(show);
}

void TImageList::EndDrag() {
    if (overlay_) overlay_->hide();
    active_ = false;
}

QRect TImageList::DragRect() const {
    if (!overlay_ || !overlay_->isVisible()) return {};
    return overlay_->geometry();
}

QWidget* TImageList::DragWindow() const {
    return overlay_ ? overlay_->parentWidget() : nullptr;
}
