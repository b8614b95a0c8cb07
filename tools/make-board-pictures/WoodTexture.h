// Wood-grain square textures: 16 colours, grain running vertically, and
// seamless when tiled across the board. Drawn at a pixel ratio of 1, 2 or 3
// from the same grain field: 160, 320 or 480 pixels for 160 logical ones.
#pragma once

#include <QColor>
#include <cstdint>

#include "IndexedBitmap.h"

struct WoodStyle {
    QColor Mean;           // the average colour of the whole texture
    double RedStep = 0;    // change of each channel from one palette entry to the next
    double GreenStep = 0;  // (entry 0 is the darkest grain)
    double BlueStep = 0;
    std::uint32_t Seed = 0;
};

inline constexpr int TextureSize = 160;
inline constexpr int TextureColours = 16;

WoodStyle DarkWood();
WoodStyle LightWood();

IndexedBitmap MakeWoodTexture(const WoodStyle& style, int ratio);
