#include "TileableNoise.h"

#include <cmath>
#include <random>

namespace {

// Catmull-Rom through four lattice values; smooth, so no lattice grid shows.
double Cubic(double a, double b, double c, double d, double t) {
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

}  // namespace

TileableNoise::TileableNoise(int cellsX, int cellsY, std::uint32_t seed)
    : cellsX_(cellsX), cellsY_(cellsY), values_(std::size_t(cellsX) * std::size_t(cellsY)) {
    // mt19937's sequence is fixed by the standard, so the pictures are the
    // same wherever they are made.
    std::mt19937 random(seed);
    for (double& value : values_) value = double(random()) / 2147483648.0 - 1.0;
}

double TileableNoise::Lattice(int i, int j) const {
    return values_[std::size_t(Wrap(j, cellsY_)) * std::size_t(cellsX_) + Wrap(i, cellsX_)];
}

double TileableNoise::RowAt(int j, double x) const {
    const int i = int(std::floor(x));
    const double t = x - i;
    return Cubic(Lattice(i - 1, j), Lattice(i, j), Lattice(i + 1, j), Lattice(i + 2, j), t);
}

double TileableNoise::At(double u, double v) const {
    const double x = u * cellsX_;
    const double y = v * cellsY_;
    const int j = int(std::floor(y));
    const double t = y - j;
    return Cubic(RowAt(j - 1, x), RowAt(j, x), RowAt(j + 1, x), RowAt(j + 2, x), t);
}
