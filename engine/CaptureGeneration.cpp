// The captures, promotion pushes and en-passant captures that quiescence
// searches, in the order of the full generator. Most quiescence nodes have
// few of them, so the targets of every piece are first worked out as sets,
// kind by kind and without branches on the board, and only the pieces that
// have a target are then listed, in ascending square order.
#include "engine/ChessEngine.h"
#include "engine/GenerationConstants.h"

// The nearest piece on a ray, as a set of at most one square.
TBitboard TChessEngine::NearestOnRay(int ray, int from, TBitboard occupied) const {
    TBitboard blockers = RayMask_[ray][from] & occupied;
    if (RayDescends(ray)) return SquareBit(HighestSquare(blockers | 1)) & blockers;
    return blockers & (0 - blockers);
}

template <std::size_t N>
TBitboard TChessEngine::SliderCaptures(int from, const int (&rays)[N], TBitboard occupied) const {
    TBitboard nearest = 0;
    for (int ray : rays) nearest |= NearestOnRay(ray, from, occupied);
    return nearest & Occupied_[XSide_];
}

// The pawns that can take something or push to promotion.
TBitboard TChessEngine::PawnsWithCaptures() const {
    constexpr TBitboard notA = ~FileMask(0), notH = ~FileMask(7);
    TBitboard enemy = Occupied_[XSide_];
    TBitboard empty = ~(Occupied_[White] | Occupied_[Black]);
    TBitboard pawns = Pieces_[Side_][Pawn];
    // A pawn on its own last rank has no moves.
    if (Side_ == White) {
        pawns &= ~TBitboard{0xFF};
        return pawns &
               ((notA & (enemy << 9)) | (notH & (enemy << 7)) | (TBitboard{0xFF00} & (empty << 8)));
    }
    pawns &= ~(TBitboard{0xFF} << 56);
    return pawns & ((notA & (enemy >> 7)) | (notH & (enemy >> 9)) |
                    ((TBitboard{0xFF} << 48) & (empty >> 8)));
}

void TChessEngine::GenerateCaptures() {
    ListEnd_[Ply_] = ListStart_[Ply_];
    TBitboard occupied = Occupied_[White] | Occupied_[Black];
    TBitboard enemy = Occupied_[XSide_];
    const TBitboard* own = Pieces_[Side_];
    // Written for every piece but the pawns, read only for the takers among them.
    TBitboard targets[64];
    TBitboard takers = PawnsWithCaptures();
    auto note = [&](int from, TBitboard t) {
        targets[from] = t;
        takers |= SquareBit(from) & (0 - TBitboard{t != 0});
    };
    for (TBitboard b = own[Knight]; b;) {
        int from = PopLowest(b);
        note(from, KnightTargets_[from] & enemy);
    }
    for (TBitboard b = own[Bishop]; b;) {
        int from = PopLowest(b);
        note(from, SliderCaptures(from, BishopRays, occupied));
    }
    for (TBitboard b = own[Rook]; b;) {
        int from = PopLowest(b);
        note(from, SliderCaptures(from, RookRays, occupied));
    }
    for (TBitboard b = own[Queen]; b;) {
        int from = PopLowest(b);
        note(from, SliderCaptures(from, QueenRays, occupied));
    }
    for (TBitboard b = own[King]; b;) {
        int from = PopLowest(b);
        note(from, KingTargets_[from] & enemy);
    }
    while (takers) {
        int from = PopLowest(takers);
        int piece = Piece_[from];
        if (piece == Pawn)
            AddPawnMoves(from, true);
        else
            AddPieceCaptures(from, piece, targets[from]);
    }
    AddEnPassant();
    ListStart_[Ply_ + 1] = ListEnd_[Ply_];
}

// Lists a piece's captures: a knight's or king's in ascending square order
// (the order of their steps), a slider's in the order of its rays.
void TChessEngine::AddPieceCaptures(int from, int piece, TBitboard targets) {
    int out = ListEnd_[Ply_];
    if (piece == Knight || piece == King || !(targets & (targets - 1))) {
        while (targets) AppendCapture(out, from, PopLowest(targets), piece);
    } else {
        for (int ray : QueenRays) {
            TBitboard onRay = targets & RayMask_[ray][from];
            if (onRay) AppendCapture(out, from, LowestSquare(onRay), piece);
        }
    }
    ListEnd_[Ply_] = out;
}
