// A font as the board keeps it: face, size in points (or height in pixels),
// colour and style. Size and Height are two views of one value at 96 dpi.
#pragma once

#include <QFont>
#include <QString>

#include "platform/gui/Color.h"

class TFont {
public:
    QString Name = QStringLiteral("Arial");
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // Points.
    int Size() const { return size_; }
    void SetSize(int points);
    // Pixels; negative is the character height without internal leading.
    int Height() const { return height_; }
    void SetHeight(int pixels);

    // The Qt font with the character height in pixels.
    QFont ToQFont() const;

    bool operator==(const TFont&) const = default;

private:
    int size_ = 8;
    int height_ = -11;
};
