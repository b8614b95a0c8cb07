// A position a game can start from, with everything a FEN line says about it:
// the squares, the side to move, castling rights, the en-passant square, the
// halfmove clock and the move number. TChessGame::SetUpGame starts a game
// there; the functions below read such positions out of a game.
#pragma once

#include <string>

#include "chess/ChessTypes.h"

class TChessGame;

// The highest move number a game may start at: the record keeps a row for
// every move number below the start, so the number is bounded.
inline constexpr int MaxStartMoveNumber = 99999;
// The highest halfmove clock a start may carry.
inline constexpr int MaxHalfmoveClock = 99999;

struct TGameStart {
    std::string Position = StartPosition;  // 64 squares, rank 8 first
    bool WhiteToMove = true;
    CastleSet Castling = AllCastlingRights;
    Square EnPassant = None;  // the square a pawn has just passed over, or None
    int HalfmoveClock = 0;    // half-moves since the last capture or pawn move
    int MoveNumber = 1;

    // The standard start: White to move at move 1, all castling rights.
    bool IsStandard() const;
    bool operator==(const TGameStart&) const = default;
};

// The castling rights that can still be used in the position: the right is
// held, and king and rook stand on their squares. A position set up with a
// right whose king or rook is elsewhere holds it to no use.
CastleSet CastlingInForce(const std::string& position, CastleSet rights);

// The position the board shows, as a start: its halfmove clock counted
// through the record.
TGameStart DisplayedPosition(const TChessGame& game);
// The first position of the recorded game (the board's own position while
// nothing has been recorded yet).
TGameStart FirstRecordedPosition(const TChessGame& game);
// Half-moves since the last capture or pawn move before the displayed
// position, counting those before the record's start as its start said.
int HalfmoveClock(const TChessGame& game);
