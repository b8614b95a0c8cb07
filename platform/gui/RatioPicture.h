// A picture drawn for several device pixel ratios (masters at 1x, 2x, 3x, each
// carrying its ratio), and its copy for the ratio in use: that ratio's own
// master, else the next larger one reduced once, else the largest enlarged,
// smoothly either way. A picture made at one ratio only converts implicitly.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

class TRatioPicture {
public:
    TRatioPicture() = default;
    TRatioPicture(const QImage& picture);  // NOLINT: any picture property takes a plain one

    // The file and the variants beside it named with "@2x" and "@3x" before
    // the extension, as Qt names them; missing variants are left out.
    static TRatioPicture Load(const QString& path);

    bool IsNull() const { return masters_.empty(); }
    // The master of the lowest ratio: the picture as the board's logic sees it.
    const QImage& Picture() const;
    // The master that the ratio's picture is made from.
    const QImage& MasterFor(qreal ratio) const;
    // Every master in another pixel format.
    TRatioPicture ConvertedTo(QImage::Format format) const;

    void SetPixelRatio(qreal ratio);
    // The picture at the device resolution of the ratio in use, ratio set on it.
    const QImage& Device() const { return device_; }

private:
    void Add(QImage master);
    QImage MadeFor(qreal ratio) const;

    std::vector<QImage> masters_;  // by rising ratio
    qreal ratio_ = 1.0;
    QImage device_;
};
