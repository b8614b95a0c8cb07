// Colours as the board stores them: 0x00BBGGRR.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;

// Red goes in the low byte and blue in the third, so ColorFromRgb(255, 0, 0) gives 0x0000FF.
inline constexpr TColor ColorFromRgb(int r, int g, int b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
