// Perft: the leaf count of the move tree through the engine's own
// generation, make and unmake, to check them against chess's known counts.
// The moves of the last ply are only tested for legality, as DoMove tests them.
#include <algorithm>

#include "engine/ChessEngine.h"

std::uint64_t TChessEngine::Perft(int depth) {
    depth = std::clamp(depth, 0, MaxPly - 1 - Ply_);
    return PerftNode(depth);
}

std::uint64_t TChessEngine::PerftNode(int depth) {
    if (depth == 0 || ListStart_[Ply_] > MoveStackSize) return 1;
    if (StopRequested.load(std::memory_order_relaxed)) return 0;
    GenerateMoves();
    std::uint64_t leaves = 0;
    int end = ListEnd_[Ply_];
    // The last ply only counts: a legal move there needs no making.
    if (depth == 1) {
        TKingSafety& safety = Safety();
        for (int i = ListStart_[Ply_]; i < end; ++i) leaves += LegalHere(Moves_[i], safety);
        return leaves;
    }
    for (int i = ListStart_[Ply_]; i < end; ++i) {
        if (!DoMove(Moves_[i])) continue;
        leaves += PerftNode(depth - 1);
        UndoMove();
    }
    return leaves;
}
