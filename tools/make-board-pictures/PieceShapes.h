// Vector drawings of the six Staunton pieces on a 40 x 40 cell: the filled
// parts whose union is the silhouette, and the inner lines drawn over them.
#pragma once

#include <QPainterPath>
#include <vector>

enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King };

inline constexpr PieceKind AllPieceKinds[] = {PieceKind::Pawn, PieceKind::Knight, PieceKind::Bishop,
                                              PieceKind::Rook, PieceKind::Queen,  PieceKind::King};

struct InnerLine {
    QPainterPath Path;
    double Width = 1.0;
    bool Filled = false;  // a dot or slit drawn as an area rather than a line
};

struct PieceDrawing {
    std::vector<QPainterPath> Parts;
    std::vector<InnerLine> Lines;
};

inline constexpr double DrawingCell = 40.0;

PieceDrawing DrawingOf(PieceKind kind);
