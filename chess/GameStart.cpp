// Start positions: the standard one, the rights in force, and the positions
// of a game read as starts.
#include "chess/GameStart.h"

#include <string_view>

#include "chess/ChessGame.h"

namespace {

struct TCastlingHome {
    CanStillCastle Right;
    Square King;
    char KingLetter;
    Square Rook;
    char RookLetter;
};

// For each right, the squares its king and rook must stand on, and their letters, for the right to
// stay in force.
constexpr TCastlingHome CastlingHomes[] = {
    {WhiteKingSide, E1, 'K', H1, 'R'},
    {WhiteQueenSide, E1, 'K', A1, 'R'},
    {BlackKingSide, E8, 'k', H8, 'r'},
    {BlackQueenSide, E8, 'k', A8, 'r'},
};

char SquareOf(std::string_view position, Square sq) {
    // A square outside the string, None included, reads as empty, so a short position or None is
    // never read out of bounds.
    return sq >= 1 && sq <= position.size() ? position[sq - 1] : ' ';
}

bool IsPawn(char c) {
    return c == 'P' || c == 'p';
}

// The position after the half-move made from entry (n, s) is one half-move on.
void StepBack(int& n, int& s) {
    if (s == 1) {
        s = 0;
    } else {
        --n;
        s = 1;
    }
}

}  // namespace

bool TGameStart::IsStandard() const {
    return Position == StartPosition && WhiteToMove &&
           CastlingInForce(Position, Castling) == AllCastlingRights && EnPassant == None &&
           HalfmoveClock == 0 && MoveNumber == 1;
}

CastleSet CastlingInForce(const std::string& position, CastleSet rights) {
    CastleSet inForce = 0;
    for (const TCastlingHome& home : CastlingHomes) {
        if ((rights & CastleBit(home.Right)) && SquareOf(position, home.King) == home.KingLetter &&
            SquareOf(position, home.Rook) == home.RookLetter)
            inForce |= CastleBit(home.Right);
    }
    return inForce;
}

TGameStart DisplayedPosition(const TChessGame& game) {
    TGameStart start;
    start.Position = game.Position();
    start.WhiteToMove = game.WhiteToMove();
    start.Castling = game.CastlingAllowed();
    start.EnPassant = game.EnPassant();
    start.HalfmoveClock = HalfmoveClock(game);
    start.MoveNumber = game.CurrentMove();
    return start;
}

TGameStart FirstRecordedPosition(const TChessGame& game) {
    if (game.NothingRecorded()) return DisplayedPosition(game);
    // The first record entry holds the position before the first recorded half-move, which is the
    // game's first position.
    const MoveInfo& first = game.RecordEntry(game.FirstMove(), game.FirstWhiteToMove() ? 0 : 1);
    TGameStart start;
    start.Position.assign(first.Position.begin(), first.Position.end());
    start.WhiteToMove = game.FirstWhiteToMove();
    start.Castling = first.Castling;
    start.EnPassant = first.EnPassant;
    start.HalfmoveClock = game.FirstHalfmoveClock();
    start.MoveNumber = game.FirstMove();
    return start;
}

int HalfmoveClock(const TChessGame& game) {
    // Walks the record back from the displayed position, one half-move at a time. It stops at the
    // first half-move made by a pawn or onto an occupied square; en passant is caught by the pawn
    // test. If it reaches the record's start, the start's own clock is added: three quiet
    // half-moves after a start clock of 5 give 8.
    if (game.NothingRecorded()) return game.FirstHalfmoveClock();
    const int firstN = game.FirstMove(), firstS = game.FirstWhiteToMove() ? 0 : 1;
    int n = game.CurrentMove(), s = game.WhiteToMove() ? 0 : 1;
    int count = 0;
    while (n > firstN || (n == firstN && s > firstS)) {
        StepBack(n, s);
        const MoveInfo& entry = game.RecordEntry(n, s);
        const std::string_view before(entry.Position.data(), entry.Position.size());
        if (IsPawn(SquareOf(before, entry.OldSq)) || SquareOf(before, entry.NewSq) != ' ')
            return count;
        ++count;
    }
    return count + game.FirstHalfmoveClock();
}
