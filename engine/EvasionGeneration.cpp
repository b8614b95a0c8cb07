// The legal answers to a check, for quiescence. The full generator lists some
// thirty moves of which a handful answer the check; this one lists only the
// moves that can (the king's steps, and the other pieces' moves to a square
// that takes the checker or stands between), keeps the legal ones and orders
// them by falling score. Each entry has the move and score the full list
// gives it; only its place differs.
#include <algorithm>
#include <cassert>

#include "engine/ChessEngine.h"
#include "engine/GenerationConstants.h"

// Every square a slider reaches: along each ray up to and including the first
// piece on it (the square beyond the edge stands in for a ray with none).
template <std::size_t N>
TBitboard TChessEngine::SliderReach(int from, const int (&rays)[N], TBitboard occupied) const {
    TBitboard reach = 0;
    for (int ray : rays) {
        TBitboard blockers = RayMask_[ray][from] & occupied;
        int nearest =
            RayDescends(ray) ? HighestSquare(blockers | 1) : LowestSquare(blockers | SquareBit(63));
        reach |= RayMask_[ray][from] & ~RayMask_[ray][nearest];
    }
    return reach;
}

// The pawns that take on or step to one of the target squares. A double step
// passes over the square in front, which must be empty; the generator allows
// it from the pawn's first rank too.
TBitboard TChessEngine::PawnsReaching(TBitboard targets) const {
    constexpr TBitboard notA = ~FileMask(0), notH = ~FileMask(7);
    TBitboard empty = ~(Occupied_[White] | Occupied_[Black]);
    TBitboard takes = targets & Occupied_[XSide_];
    TBitboard steps = targets & empty;
    TBitboard pawns = Pieces_[Side_][Pawn];
    if (Side_ == White) {
        TBitboard doubleSteps = (TBitboard{0xFFFF} << 48) & (steps << 16) & (empty << 8);
        return pawns & ~TBitboard{0xFF} &
               ((notA & (takes << 9)) | (notH & (takes << 7)) | (steps << 8) | doubleSteps);
    }
    TBitboard doubleSteps = TBitboard{0xFFFF} & (steps >> 16) & (empty >> 8);
    return pawns & ~(TBitboard{0xFF} << 56) &
           ((notA & (takes >> 7)) | (notH & (takes >> 9)) | (steps >> 8) | doubleSteps);
}

// Lists the moves that may answer the check of `s`, keeps the legal ones and
// sorts them, highest score first.
void TChessEngine::GenerateEvasions(TKingSafety& s) {
    assert(s.Checkers && s.SingleKing);
    ListEnd_[Ply_] = ListStart_[Ply_];
    // Against two checkers only the king can move.
    if (s.Evasions) {
        TBitboard targets = s.Evasions;
        TBitboard occupied = Occupied_[White] | Occupied_[Black];
        const TBitboard* own = Pieces_[Side_];
        for (TBitboard b = PawnsReaching(targets); b;) AddPawnMoves(PopLowest(b), false);
        for (TBitboard b = own[Knight]; b;) {
            int from = PopLowest(b);
            AddStepMoves(from, Knight, KnightTargets_[from] & targets);
        }
        for (TBitboard b = own[Bishop]; b;) {
            int from = PopLowest(b);
            AddStepMoves(from, Bishop, SliderReach(from, BishopRays, occupied) & targets);
        }
        for (TBitboard b = own[Rook]; b;) {
            int from = PopLowest(b);
            AddStepMoves(from, Rook, SliderReach(from, RookRays, occupied) & targets);
        }
        for (TBitboard b = own[Queen]; b;) {
            int from = PopLowest(b);
            AddStepMoves(from, Queen, SliderReach(from, QueenRays, occupied) & targets);
        }
    }
    AddStepMoves(s.King, King, KingTargets_[s.King]);
    AddEnPassant();
    KeepLegalSorted(s);
    ListStart_[Ply_ + 1] = ListEnd_[Ply_];
}

// Drops the illegal entries of the current list (a pawn's other moves among
// them) and sorts the rest by falling score; a handful remain, so an
// insertion sort does.
void TChessEngine::KeepLegalSorted(TKingSafety& s) {
    int start = ListStart_[Ply_], kept = start;
    for (int i = start; i < ListEnd_[Ply_]; ++i) {
        TMove m = Moves_[i];
        int score = Scores_[i];
        if (!LegalHere(m, s)) continue;
        int j = kept++;
        for (; j > start && Scores_[j - 1] < score; --j) {
            Moves_[j] = Moves_[j - 1];
            Scores_[j] = Scores_[j - 1];
        }
        Moves_[j] = m;
        Scores_[j] = score;
    }
    ListEnd_[Ply_] = kept;
}
