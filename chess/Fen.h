// FEN, the one-line description of a position: piece placement, side to move,
// castling rights, en-passant square, halfmove clock and move number. Written
// in the PGN standard's form; read leniently in its layout, strictly in what
// the position may be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chess/GameStart.h"

class TChessGame;

// Six fields. The castling field names the rights in force (king and rook on
// their squares); the en-passant field names the square behind a pawn that has
// just moved two squares, whether or not a pawn can take it.
std::string WriteFen(const TGameStart& position);
// The displayed position, its halfmove clock counted through the record and
// its move number the game's.
std::string WriteFen(const TChessGame& game);

struct TFenReading {
    std::optional<TGameStart> Start;
    // Why the text was refused: a Polish clause for a message, such as
    // "każda strona musi mieć dokładnie jednego króla".
    std::string Reason;
};

// Reads fields separated by blanks; the clock and the move number may be left
// out (0 and 1). A position is refused unless each side has one king, no pawn
// stands on the first or last rank, the side not to move is not in check and
// an en-passant square has the pawn that has just passed it in front of it.
// Castling rights whose king or rook is not on its square are dropped.
TFenReading ReadFen(std::string_view text);

// Whether the text's first field looks like a piece placement ("rnbqkbnr/..."):
// a text that does is read as a FEN, not as PGN.
bool LooksLikeFen(std::string_view text);
