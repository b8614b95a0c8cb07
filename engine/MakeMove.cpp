// Making and taking back a move on the engine board. DoMove makes a move
// generated for the position as it stands if it is legal (KingSafety.cpp
// decides) and otherwise refuses it with the board unchanged; MakeMove makes
// it without asking.
#include <cassert>

#include "engine/ChessEngine.h"

namespace {

struct TCastlingRook {
    int From, To;
};

// The rook's move that goes with the king's move to the given square.
TCastlingRook CastlingRook(int kingTo) {
    switch (kingTo + 1) {
        case G1:
            return {H1 - 1, F1 - 1};
        case C1:
            return {A1 - 1, D1 - 1};
        case G8:
            return {H8 - 1, F8 - 1};
        case C8:
            return {A8 - 1, D8 - 1};
        default:
            return {-1, -1};
    }
}

}  // namespace

void TChessEngine::MoveCastlingRook(int kingTo) {
    TCastlingRook rook = CastlingRook(kingTo);
    if (rook.From < 0) return;
    PutPiece(rook.To, Side_, Rook);
    ClearSquare(rook.From);
}

bool TChessEngine::DoMove(TMove m) {
    if (!IsLegal(m)) return false;
    MakeMove(m);
    return true;
}

// The piece sets, the square array and the piece-square sums change together;
// the undo record keeps what cannot be worked back (the captured piece, the
// castling rights, the en-passant square and the sums).
void TChessEngine::MakeMove(TMove m) {
    int from = m.From, to = m.To, flags = m.Flags;
    int us = Side_, them = XSide_;
    int piece = Piece_[from], captured = Piece_[to];
    UndoStack_[Ply_++] = TUndo{m, captured, Castle_, EpSquare_, {PsqSum_[White], PsqSum_[Black]}};

    if (flags & mfCastle) MoveCastlingRook(to);
    if (captured != Empty) RemovePiece(to, them, captured);
    int placed = (flags & mfPromotion) ? int(m.Promote) : piece;
    Pieces_[us][piece] ^= SquareBit(from);
    Pieces_[us][placed] ^= SquareBit(to);
    Occupied_[us] ^= SquareBit(from) | SquareBit(to);
    PsqSum_[us] += PieceSquare_[us][placed][to] - PieceSquare_[us][piece][from];
    Piece_[to] = std::uint8_t(placed);
    Piece_[from] = Empty;
    if (flags & mfEnPassant) RemovePiece(us == White ? to + 8 : to - 8, them, Pawn);

    Castle_ &= CastleMask_[from] & CastleMask_[to];
    EpSquare_ = (flags & mfDoublePush) ? (us == White ? to + 8 : to - 8) : -1;
    Side_ = them;
    XSide_ = us;
    Safety_[Ply_].ChecksKnown = false;
}

void TChessEngine::UndoMove() {
    assert(Ply_ > 0);
    int us = XSide_, them = Side_;
    Side_ = us;
    XSide_ = them;
    const TUndo& undo = UndoStack_[--Ply_];
    int from = undo.Move.From, to = undo.Move.To, flags = undo.Move.Flags;

    int placed = Piece_[to];
    int piece = (flags & mfPromotion) ? int(Pawn) : placed;
    Pieces_[us][placed] ^= SquareBit(to);
    Pieces_[us][piece] ^= SquareBit(from);
    Occupied_[us] ^= SquareBit(from) | SquareBit(to);
    Piece_[from] = std::uint8_t(piece);
    Piece_[to] = std::uint8_t(undo.Captured);
    if (undo.Captured != Empty) {
        Pieces_[them][undo.Captured] ^= SquareBit(to);
        Occupied_[them] ^= SquareBit(to);
    }
    if (flags & mfEnPassant) {
        int sq = us == White ? to + 8 : to - 8;
        Pieces_[them][Pawn] ^= SquareBit(sq);
        Occupied_[them] ^= SquareBit(sq);
        Piece_[sq] = Pawn;
    }
    if (flags & mfCastle) {
        TCastlingRook rook = CastlingRook(to);
        if (rook.From >= 0) {
            PutPiece(rook.From, us, Rook);
            ClearSquare(rook.To);
        }
    }
    Castle_ = undo.Castle;
    EpSquare_ = undo.EpSquare;
    PsqSum_[White] = undo.PsqSum[White];
    PsqSum_[Black] = undo.PsqSum[Black];
}
