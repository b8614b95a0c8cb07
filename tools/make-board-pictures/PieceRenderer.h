// Renders one piece drawing into a 40 x 40 cell: grey levels and the 1-bit
// silhouette. The outer ring of the silhouette is always solid outline
// colour, so that no blend with the square underneath can show at the edge.
#pragma once

#include <array>
#include <cstdint>

#include "PieceShapes.h"

enum class PieceColour { White, Black };

inline constexpr int PieceCell = 40;

struct RenderedPiece {
    std::array<std::uint8_t, PieceCell * PieceCell> Grey{};
    std::array<bool, PieceCell * PieceCell> Inside{};

    bool InsideAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < PieceCell && y < PieceCell && Inside[y * PieceCell + x];
    }
};

RenderedPiece RenderPiece(const PieceDrawing& drawing, PieceColour colour);
