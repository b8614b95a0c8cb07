// Renders one piece drawing into a cell of 40 x 40 logical pixels at a pixel
// ratio of 1, 2 or 3 (40, 80 or 120 pixels): grey levels and the 1-bit
// silhouette. The outer ring of the silhouette is always solid outline
// colour, so that no blend with the square underneath can show at the edge.
#pragma once

#include <cstdint>
#include <vector>

#include "PieceShapes.h"

enum class PieceColour { White, Black };

inline constexpr int PieceCell = 40;

struct RenderedPiece {
    int Cell;  // pixels a side
    std::vector<std::uint8_t> Grey;
    std::vector<bool> Inside;

    explicit RenderedPiece(int cell)
        : Cell(cell), Grey(std::size_t(cell) * cell, 0), Inside(std::size_t(cell) * cell, false) {}

    bool InsideAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < Cell && y < Cell && Inside[y * Cell + x];
    }
};

RenderedPiece RenderPiece(const PieceDrawing& drawing, PieceColour colour, int ratio);
