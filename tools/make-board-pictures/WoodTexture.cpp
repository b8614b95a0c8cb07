#include "WoodTexture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TileableNoise.h"

namespace {

// Growth rings across one texture width; whole, so the rings meet at the seam.
constexpr int RingsPerTile = 7;

// The grain field: 0 light, larger darker; built from noise of period 1, so
// it tiles.
class GrainField {
public:
    explicit GrainField(std::uint32_t seed)
        : bend_(3, 2, seed),
          wobble_(6, 3, seed + 1),
          spacing_(6, 1, seed + 2),
          fibres_(64, 5, seed + 3),
          fineFibres_(160, 10, seed + 4),
          tone_(2, 3, seed + 5) {}

    double At(double u, double v) const {
        return 0.55 * Rings(u, v) + 0.30 * Fibres(u, v) + 0.10 * tone_.At(u, v);
    }

private:
    // Rings seen edge-on: each stripe darkens slowly, then eases back to
    // light over a few pixels, so the ring lines stay gentle.
    double Rings(double u, double v) const {
        const double shift = 0.022 * bend_.At(u, v) + 0.006 * wobble_.At(u, v);
        const double phase = RingsPerTile * (u + shift) + 0.45 * spacing_.At(u + shift, v);
        const double t = phase - std::floor(phase);
        constexpr double fallStart = 0.82;
        if (t < fallStart) return std::pow(t / fallStart, 2.5);
        return 0.5 * (1 + std::cos(std::numbers::pi * (t - fallStart) / (1 - fallStart)));
    }

    // Fine streaks along the grain.
    double Fibres(double u, double v) const {
        return 0.65 * fibres_.At(u, v) + 0.35 * fineFibres_.At(u, v);
    }

    TileableNoise bend_, wobble_, spacing_, fibres_, fineFibres_, tone_;
};

std::vector<double> SampleField(const GrainField& field, int size) {
    std::vector<double> values;
    values.reserve(std::size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            values.push_back(field.At(double(x) / size, double(y) / size));
    return values;
}

// 4x4 ordered dither; every texture size is a multiple of 4, so the pattern
// tiles too.
double Dither(int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5;
}

// Spreads the field over the 16 entries, the darkest grain on entry 0; the
// few most extreme values at either end are clipped.
void Quantize(const std::vector<double>& values, IndexedBitmap& bitmap) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double low = sorted[sorted.size() / 200];
    const double high = sorted[sorted.size() - 1 - sorted.size() / 200];
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const double t = (values[y * bitmap.Width + x] - low) / (high - low);
            const double level = (1.0 - t) * (TextureColours - 1) + Dither(x, y);
            bitmap.At(x, y) = std::uint8_t(std::clamp(int(std::lround(level)), 0, 15));
        }
}

double MeanIndex(const IndexedBitmap& bitmap) {
    double sum = 0;
    for (std::uint8_t index : bitmap.Indices) sum += index;
    return sum / double(bitmap.Indices.size());
}

// The palette is centred on the mean index, so the texture's average colour
// is the style's colour.
std::vector<QRgb> Palette(const WoodStyle& style, double meanIndex) {
    std::vector<QRgb> palette;
    for (int i = 0; i < TextureColours; ++i) {
        const double d = i - meanIndex;
        auto channel = [d](int mean, double step) {
            return std::clamp(int(std::lround(mean + d * step)), 0, 255);
        };
        palette.push_back(qRgb(channel(style.Mean.red(), style.RedStep),
                               channel(style.Mean.green(), style.GreenStep),
                               channel(style.Mean.blue(), style.BlueStep)));
    }
    return palette;
}

}  // namespace

WoodStyle DarkWood() {
    return {QColor(126, 92, 67), 2.2, 1.8, 1.4, 1001};
}

WoodStyle LightWood() {
    return {QColor(225, 177, 129), 1.7, 1.7, 1.5, 2002};
}

IndexedBitmap MakeWoodTexture(const WoodStyle& style, int ratio) {
    const int size = TextureSize * ratio;
    IndexedBitmap bitmap(size, size, {});
    Quantize(SampleField(GrainField(style.Seed), size), bitmap);
    bitmap.Palette = Palette(style, MeanIndex(bitmap));
    return bitmap;
}
