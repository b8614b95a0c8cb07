// Legality: whether a move leaves the mover's king attacked, and whether a
// castling starts out of, crosses or lands in check. It is decided from the
// checks and pins of the position before the move, so that most moves need not
// be made and taken back to find out; the answer is the same as making the
// move and asking InCheck. Moves where that is not plain (castling, en passant,
// a side without exactly one king) are left to making them.
#include <cassert>

#include "engine/ChessEngine.h"

TBitboard TChessEngine::AttackersOf(int sq, int bySide, TBitboard occupied) const {
    const TBitboard* p = Pieces_[bySide];
    TBitboard attackers = (PawnAttackers_[bySide][sq] & p[Pawn]) |
                          (KnightTargets_[sq] & p[Knight]) | (KingTargets_[sq] & p[King]);
    // A slider on a line through sq reaches it when nothing stands between.
    TBitboard sliders =
        ((p[Bishop] | p[Queen]) & LineMask_[0][sq]) | ((p[Rook] | p[Queen]) & LineMask_[1][sq]);
    while (sliders) {
        int from = PopLowest(sliders);
        if (!(Between_[sq][from] & occupied)) attackers |= SquareBit(from);
    }
    return attackers;
}

TChessEngine::TKingSafety& TChessEngine::Safety() {
    TKingSafety& s = Safety_[Ply_];
    if (!s.ChecksKnown) FindChecks(s);
    return s;
}

void TChessEngine::FindChecks(TKingSafety& s) {
    TBitboard kings = Pieces_[Side_][King];
    // InCheck looks at the first king only; with two or more the pins below
    // would not tell the whole story, so such moves are made to find out.
    s.King = kings ? LowestSquare(kings) : -1;
    s.SingleKing = kings && !(kings & (kings - 1));
    s.Checkers = kings ? AttackersOf(s.King, XSide_, Occupied_[White] | Occupied_[Black]) : 0;
    // Against one checker another piece must take it or step between; against
    // two only the king can move.
    s.Evasions = ~TBitboard{0};
    if (s.Checkers)
        s.Evasions = (s.Checkers & (s.Checkers - 1))
                         ? 0
                         : s.Checkers | Between_[s.King][LowestSquare(s.Checkers)];
    s.ChecksKnown = true;
    s.PinsKnown = false;
}

// A piece of the side to move is pinned when it alone stands between its king
// and an enemy slider that looks along that line.
void TChessEngine::FindPins(TKingSafety& s) {
    s.Pinned = 0;
    s.PinsKnown = true;
    if (!s.SingleKing) return;
    const TBitboard* enemy = Pieces_[XSide_];
    TBitboard occupied = Occupied_[White] | Occupied_[Black];
    TBitboard snipers = ((enemy[Bishop] | enemy[Queen]) & LineMask_[0][s.King]) |
                        ((enemy[Rook] | enemy[Queen]) & LineMask_[1][s.King]);
    while (snipers) {
        TBitboard between = Between_[s.King][PopLowest(snipers)] & occupied;
        if (between && !(between & (between - 1))) s.Pinned |= between & Occupied_[Side_];
    }
}

bool TChessEngine::IsLegal(TMove m) {
    if (Ply_ >= MaxPly - 1) return false;  // the per-ply tables are full
    return LegalHere(m, Safety());
}

// A node tests all its moves against the checks and pins found once for it.
bool TChessEngine::LegalHere(TMove m, TKingSafety& s) {
    assert(m.From < 64 && m.To < 64 && &s == &Safety_[Ply_] && s.ChecksKnown);
    if ((m.Flags & mfCastle) && (s.Checkers || !CastlingPathClear(m.To))) return false;
    TVerdict verdict = Verdict(m, s);
    assert(verdict == TVerdict::Unknown || (verdict == TVerdict::Legal) == LegalByMaking(m));
    return verdict == TVerdict::Unknown ? LegalByMaking(m) : verdict == TVerdict::Legal;
}

// The squares between king and rook must be empty, and those the king
// crosses or lands on not attacked (B1 and B8 may be).
bool TChessEngine::CastlingPathClear(int to) const {
    auto empty = [this](Square sq) { return Piece_[sq - 1] == Empty; };
    auto safe = [this](Square sq) { return !Attacked(sq - 1, XSide_); };
    switch (to + 1) {
        case G1:
            return empty(F1) && empty(G1) && safe(F1) && safe(G1);
        case C1:
            return empty(B1) && empty(C1) && empty(D1) && safe(C1) && safe(D1);
        case G8:
            return empty(F8) && empty(G8) && safe(F8) && safe(G8);
        case C8:
            return empty(B8) && empty(C8) && empty(D8) && safe(C8) && safe(D8);
        default:
            return true;
    }
}

TChessEngine::TVerdict TChessEngine::Verdict(TMove m, TKingSafety& s) {
    if (!s.SingleKing || (m.Flags & (mfCastle | mfEnPassant))) return TVerdict::Unknown;
    int from = m.From, to = m.To;
    if (from == s.King) return KingStepVerdict(to);
    if (!(s.Evasions & SquareBit(to))) return TVerdict::Illegal;
    if (!s.PinsKnown) FindPins(s);
    // A pinned piece may only move along the line through its king.
    bool alongPin =
        (Between_[s.King][to] & SquareBit(from)) | (Between_[s.King][from] & SquareBit(to));
    return (s.Pinned & SquareBit(from)) && !alongPin ? TVerdict::Illegal : TVerdict::Legal;
}

TChessEngine::TVerdict TChessEngine::KingStepVerdict(int to) const {
    // The king's own square no longer blocks a slider behind it.
    TBitboard occupied = (Occupied_[White] | Occupied_[Black]) ^ Pieces_[Side_][King];
    return Attacked(to, XSide_, occupied) ? TVerdict::Illegal : TVerdict::Legal;
}

// The plain way to the same answer, for the debug check of Verdict.
bool TChessEngine::LegalByMaking(TMove m) {
    MakeMove(m);
    bool legal = !InCheck(XSide_);
    UndoMove();
    return legal;
}
