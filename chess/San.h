// Standard algebraic notation (SAN) of the board's moves: written as the PGN
// standard's export format writes it, read leniently in the forms players and
// programs use. Legality is always the board's own IsLegalMove, so whatever is
// read can be played by MakeMove.
#pragma once

#include <string>
#include <string_view>

#include "chess/GameMove.h"

class TChessGame;
class TGameReplay;

// The SAN of a legal move in the displayed position: the piece's letter (none
// for a pawn); the origin's file, else its rank, else both when another piece
// of the kind could legally go to the same square; "x" for a capture (a pawn's
// capture with its file in front); the target; "=Q" for a promotion (the
// move's piece, else the board's PromotionPiece); "O-O" and "O-O-O" for
// castling; "+" for check and "#" for mate. Empty when the board refuses it.
std::string MoveToSan(const TChessGame& game, const TGameMove& move);

// The SAN without "+" or "#": what the position before the move tells.
std::string SanWithoutCheck(const TChessGame& game, const TGameMove& move);
// "+" or "#" for the move the replay has just played, or nothing.
std::string CheckMark(const TGameReplay& replay);

enum class TSanError { None, Malformed, Illegal, Ambiguous };

struct TSanReading {
    TGameMove Move;  // a promotion carries its piece: the one named, else "Q"
    TSanError Error = TSanError::None;
};

// Reads one move of the side to move in the displayed position. Takes SAN
// ("Nf3", "exd5", "e8=Q", "O-O-O"), castling with zeros ("0-0"), over-specified
// moves ("Ng1f3", "Ng1-f3"), long algebraic ("e2e4", "e2-e4", "e7e8q") and the
// move list's own "E2-E4", with or without "+", "#", "!" and "?" marks, and a
// promotion with or without "=". A pawn reaching its last rank without a
// piece named becomes a queen. Tells a text that is no move (Malformed), a
// move the board refuses (Illegal) and one that fits several legal moves
// (Ambiguous) apart.
TSanReading ReadSan(const TChessGame& game, std::string_view text);

// Whether the text has the shape of a move ReadSan takes, judged without a board.
bool LooksLikeMove(std::string_view text);
