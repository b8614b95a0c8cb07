/*
 * A hidden child widget that paints one picture at its top-left corner, sized to the picture's
 * logical size. It takes no focus and lets mouse events pass to the widgets under it.
 */
#include "platform/gui/DragImageWidget.h"

#include <QPainter>

TDragImageWidget::TDragImageWidget(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TDragImageWidget::SetPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture.deviceIndependentSize().toSize());
    update();
}

void TDragImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
