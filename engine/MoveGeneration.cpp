// The generator of all pseudo-legal moves (the one of captures for quiescence
// is in CaptureGeneration.cpp). Pieces are visited in ascending square order
// and each piece's moves in the order of its directions, so the lists come out
// in the mailbox engine's order.
#include <cassert>

#include "engine/ChessEngine.h"
#include "engine/GenerationConstants.h"

void TChessEngine::AddMove(int from, int to, int flags) {
    if ((flags & mfPawn) && (Side_ == White ? to <= 7 : to >= 56)) {
        AddPromotions(from, to, flags);
        return;
    }
    int n = ListEnd_[Ply_]++;
    Moves_[n] = TMove{std::uint8_t(from), std::uint8_t(to), 0, std::uint8_t(flags)};
    Scores_[n] = (flags & mfCapture) ? CaptureOrder(Piece_[to], Piece_[from]) : History_[from][to];
}

void TChessEngine::AddPromotions(int from, int to, int flags) {
    for (int promote = Knight; promote <= Queen; ++promote) {
        int n = ListEnd_[Ply_]++;
        Moves_[n] = TMove{std::uint8_t(from), std::uint8_t(to), std::uint8_t(promote),
                          std::uint8_t(flags | mfPromotion)};
        Scores_[n] = CaptureScore + 10 * promote;
    }
}

void TChessEngine::AddPawnMoves(int from, bool capturesOnly) {
    int file = from % 8;
    TBitboard enemy = Occupied_[XSide_];
    if (Side_ == White) {
        if (from < 8) return;  // a pawn on its last rank has nowhere to go
        if (file != 0 && ((enemy >> (from - 9)) & 1)) AddMove(from, from - 9, mfPawn | mfCapture);
        if (file != 7 && ((enemy >> (from - 7)) & 1)) AddMove(from, from - 7, mfPawn | mfCapture);
        if (Piece_[from - 8] != Empty) return;
        if (capturesOnly) {
            if (from <= 15) AddMove(from, from - 8, mfPawn);
        } else {
            AddMove(from, from - 8, mfPawn);
            if (from >= 48 && Piece_[from - 16] == Empty)
                AddMove(from, from - 16, mfPawn | mfDoublePush);
        }
    } else {
        if (from >= 56) return;
        if (file != 0 && ((enemy >> (from + 7)) & 1)) AddMove(from, from + 7, mfPawn | mfCapture);
        if (file != 7 && ((enemy >> (from + 9)) & 1)) AddMove(from, from + 9, mfPawn | mfCapture);
        if (Piece_[from + 8] != Empty) return;
        if (capturesOnly) {
            if (from >= 48) AddMove(from, from + 8, mfPawn);
        } else {
            AddMove(from, from + 8, mfPawn);
            if (from <= 15 && Piece_[from + 16] == Empty)
                AddMove(from, from + 16, mfPawn | mfDoublePush);
        }
    }
}

// A piece's capture, scored by victim first and attacker second.
void TChessEngine::AppendCapture(int& out, int from, int to, int piece) {
    Moves_[out] = TMove{std::uint8_t(from), std::uint8_t(to), 0, mfCapture};
    Scores_[out] = CaptureOrder(Piece_[to], piece);
    ++out;
}

// Appends a piece's move to a square that is empty or holds a piece of the
// other side; which of the two decides flags and score without a branch.
void TChessEngine::AppendMove(int& out, int from, int to, int piece) {
    bool capture = (Occupied_[XSide_] >> to) & 1;
    static_assert(mfCapture == 1);  // the flags are the capture bit itself
    Moves_[out] = TMove{std::uint8_t(from), std::uint8_t(to), 0, std::uint8_t(capture)};
    Scores_[out] = capture ? CaptureOrder(Piece_[to], piece) : History_[from][to];
    ++out;
}

// Knights and kings step in directions whose targets ascend with the square index.
void TChessEngine::AddStepMoves(int from, int piece, TBitboard steps) {
    int out = ListEnd_[Ply_];
    for (TBitboard targets = steps & ~Occupied_[Side_]; targets;)
        AppendMove(out, from, PopLowest(targets), piece);
    ListEnd_[Ply_] = out;
}

// Ray by ray, nearest square first, up to and including a piece of the other
// side. The squares behind the nearest piece are its own ray in the same
// direction; on a ray with no piece the nearest is taken to be A8 (index 0)
// for rays towards lower indices and H1 (63) for the others, whose ray in that
// direction is empty, so the ray runs to the edge.
template <std::size_t N>
void TChessEngine::AddSliderMoves(int from, int piece, const int (&rays)[N]) {
    int out = ListEnd_[Ply_];
    TBitboard occupied = Occupied_[White] | Occupied_[Black];
    for (int ray : rays) {
        TBitboard blockers = RayMask_[ray][from] & occupied;
        int nearest =
            RayDescends(ray) ? HighestSquare(blockers | 1) : LowestSquare(blockers | SquareBit(63));
        TBitboard reach = RayMask_[ray][from] & ~RayMask_[ray][nearest] & ~Occupied_[Side_];
        if (RayDescends(ray)) {
            while (reach) {
                int to = HighestSquare(reach);
                reach ^= SquareBit(to);
                AppendMove(out, from, to, piece);
            }
        } else {
            while (reach) AppendMove(out, from, PopLowest(reach), piece);
        }
    }
    ListEnd_[Ply_] = out;
}

void TChessEngine::AddPieceMoves(int from, int piece) {
    switch (piece) {
        case Knight:
            return AddStepMoves(from, piece, KnightTargets_[from]);
        case Bishop:
            return AddSliderMoves(from, piece, BishopRays);
        case Rook:
            return AddSliderMoves(from, piece, RookRays);
        case Queen:
            return AddSliderMoves(from, piece, QueenRays);
        case King:
            return AddStepMoves(from, piece, KingTargets_[from]);
    }
}

void TChessEngine::AddCastling() {
    if (Side_ == White) {
        if (Castle_ & 1) AddMove(E1 - 1, G1 - 1, mfCastle);
        if (Castle_ & 2) AddMove(E1 - 1, C1 - 1, mfCastle);
    } else {
        if (Castle_ & 4) AddMove(E8 - 1, G8 - 1, mfCastle);
        if (Castle_ & 8) AddMove(E8 - 1, C8 - 1, mfCastle);
    }
}

void TChessEngine::AddEnPassant() {
    int e = EpSquare_;
    if (e == -1) return;
    assert(e >= 8 && e < 56);
    auto pawnOf = [this](int sq, int color) { return (Pieces_[color][Pawn] >> sq) & 1; };
    int file = e % 8;
    int flags = mfPawn | mfCapture | mfEnPassant;
    if (Side_ == White) {
        if (file != 0 && pawnOf(e + 7, White)) AddMove(e + 7, e, flags);
        if (file != 7 && pawnOf(e + 9, White)) AddMove(e + 9, e, flags);
    } else {
        if (file != 0 && pawnOf(e - 9, Black)) AddMove(e - 9, e, flags);
        if (file != 7 && pawnOf(e - 7, Black)) AddMove(e - 7, e, flags);
    }
}

void TChessEngine::GenerateMoves() {
    ListEnd_[Ply_] = ListStart_[Ply_];
    for (TBitboard own = Occupied_[Side_]; own;) {
        int from = PopLowest(own);
        int piece = Piece_[from];
        if (piece == Pawn)
            AddPawnMoves(from, false);
        else
            AddPieceMoves(from, piece);
    }
    AddCastling();
    AddEnPassant();
    ListStart_[Ply_ + 1] = ListEnd_[Ply_];
}

std::vector<TMoveEntry> TChessEngine::GeneratedMoves() {
    if (Ply_ >= MaxPly - 1 || ListStart_[Ply_] > MoveStackSize) return {};
    GenerateMoves();
    return CurrentList();
}

std::vector<TMoveEntry> TChessEngine::GeneratedCaptures() {
    if (Ply_ >= MaxPly - 1 || ListStart_[Ply_] > MoveStackSize) return {};
    GenerateCaptures();
    return CurrentList();
}

std::vector<TMoveEntry> TChessEngine::CurrentList() const {
    std::vector<TMoveEntry> list;
    for (int i = ListStart_[Ply_]; i < ListEnd_[Ply_]; ++i) list.push_back({Moves_[i], Scores_[i]});
    return list;
}
