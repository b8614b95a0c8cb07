// A picture stored as palette indices, the form the shipped BMP files take.
#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

struct IndexedBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<QRgb> Palette;
    std::vector<std::uint8_t> Indices;  // row-major, top row first

    IndexedBitmap(int width, int height, std::vector<QRgb> palette)
        : Width(width),
          Height(height),
          Palette(std::move(palette)),
          Indices(std::size_t(width) * std::size_t(height), 0) {}

    std::uint8_t& At(int x, int y) { return Indices[std::size_t(y) * std::size_t(Width) + x]; }
    std::uint8_t At(int x, int y) const { return Indices[std::size_t(y) * std::size_t(Width) + x]; }
};
