// Writing a game in the PGN standard's export format.
#pragma once

#include <string>

#include "chess/RecordedGame.h"

// The game as PGN text in UTF-8: the seven-tag roster in its order (a tag the
// game lacks gets "?", Date "????.??.??" and Round "-"), then the other tags
// in ASCII order of their names, among them SetUp "1" and FEN when the game
// did not start from the standard position, and PlyCount; a blank line; the
// moves in SAN with "N." before White's and "N..." before a first move of
// Black's, in lines of fewer than 80 characters, ending with the result; a
// blank line. A move the rules refuse ends the moves, and the result is then "*".
std::string WritePgn(const TRecordedGame& game);
