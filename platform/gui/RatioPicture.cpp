/*
 * Keeps a picture's masters in rising order of device pixel ratio, plus one copy made for the
 * ratio in use. The constructor and Load add masters through Add, then call SetPixelRatio so that
 * device_ matches them. MadeFor picks a master with MasterFor and returns it unchanged when its
 * ratio is exact. Otherwise it scales that master from the lowest master's logical size, so a
 * ratio of 1.5 with 24-pixel 1x and 48-pixel 2x masters reduces the 2x master to 36 pixels.
 */
#include "platform/gui/RatioPicture.h"

#include <QFile>
#include <algorithm>
#include <cmath>

TRatioPicture::TRatioPicture(const QImage& picture) {
    if (!picture.isNull()) Add(picture);
    // Fills device_ for the default ratio; with no master it stays a null image.
    SetPixelRatio(ratio_);
}

TRatioPicture TRatioPicture::Load(const QString& path) {
    TRatioPicture loaded;
    const qsizetype dot = path.lastIndexOf(u'.');
    for (int ratio = 1; ratio <= 3; ++ratio) {
        QString name = path;
        if (ratio > 1) name.insert(dot < 0 ? name.size() : dot, QStringLiteral("@%1x").arg(ratio));
        if (!QFile::exists(name)) continue;
        QImage master(name);
        if (master.isNull()) continue;
        // Add sorts by this ratio, so it must be set before the master is added.
        master.setDevicePixelRatio(ratio);
        loaded.Add(master);
    }
    loaded.SetPixelRatio(loaded.ratio_);
    return loaded;
}

void TRatioPicture::Add(QImage master) {
    // Inserting before the first master of larger ratio keeps masters_ rising; an equal ratio goes
    // after the one already there.
    const auto later = std::find_if(masters_.begin(), masters_.end(), [&](const QImage& m) {
        return m.devicePixelRatio() > master.devicePixelRatio();
    });
    masters_.insert(later, std::move(master));
}

const QImage& TRatioPicture::Picture() const {
    static const QImage none;
    return masters_.empty() ? none : masters_.front();
}

// The first master of at least the ratio is the smallest one that can be reduced; past the
// largest, that largest master is enlarged.
const QImage& TRatioPicture::MasterFor(qreal ratio) const {
    for (const QImage& master : masters_)
        if (master.devicePixelRatio() >= ratio) return master;
    return masters_.empty() ? Picture() : masters_.back();
}

TRatioPicture TRatioPicture::ConvertedTo(QImage::Format format) const {
    TRatioPicture converted;
    for (const QImage& master : masters_) {
        QImage copy = master.convertToFormat(format);
        copy.setDevicePixelRatio(master.devicePixelRatio());
        // The source is already sorted, so appending keeps the rising order without Add.
        converted.masters_.push_back(std::move(copy));
    }
    converted.SetPixelRatio(ratio_);
    return converted;
}

void TRatioPicture::SetPixelRatio(qreal ratio) {
    ratio_ = ratio;
    device_ = MadeFor(ratio);
}

QImage TRatioPicture::MadeFor(qreal ratio) const {
    if (masters_.empty()) return {};
    const QImage& master = MasterFor(ratio);
    if (master.devicePixelRatio() == ratio) return master;
    const QSizeF logical = Picture().deviceIndependentSize();
    // At least one device pixel on each side, even for a tiny logical size times a small ratio.
    const QSize device(std::max(1, int(std::lround(logical.width() * ratio))),
                       std::max(1, int(std::lround(logical.height() * ratio))));
    QImage made = master.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    made.setDevicePixelRatio(ratio);
    return made;
}
