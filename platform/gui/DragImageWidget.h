// The floating picture of a drag: a child widget over its window that paints
// only the picture's opaque pixels and lets the mouse through.
#pragma once

#include <QImage>
#include <QWidget>

class TDragImageWidget : public QWidget {
public:
    explicit TDragImageWidget(QWidget* window);
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
