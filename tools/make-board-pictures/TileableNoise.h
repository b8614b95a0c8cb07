// Smooth value noise that repeats with period 1 in both directions, so that
// pictures built from it tile without a seam.
#pragma once

#include <cstdint>
#include <vector>

class TileableNoise {
public:
    // cellsX and cellsY lattice points per period: more cells, finer noise.
    TileableNoise(int cellsX, int cellsY, std::uint32_t seed);

    // A value in about [-1, 1] at (u, v); any real u and v are fine.
    double At(double u, double v) const;

private:
    double Lattice(int i, int j) const;
    double RowAt(int j, double x) const;

    int cellsX_;
    int cellsY_;
    std::vector<double> values_;
};
