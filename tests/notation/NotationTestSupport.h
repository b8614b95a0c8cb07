// Setting a board up from FEN text for the notation tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chess/ChessGame.h"
#include "chess/Fen.h"

// Sets up a new game at the FEN's position; a FEN the reader refuses fails the test.
inline void SetUpFen(TChessGame& game, const std::string& fen) {
    const TFenReading reading = ReadFen(fen);
    ASSERT_TRUE(reading.Start.has_value()) << fen << ": " << reading.Reason;
    game.SetUpGame(*reading.Start);
}

// Plays moves given as square pairs ("E2E4 E7E5"); a refused one fails the test.
inline void PlaySquares(TChessGame& game, const std::string& moves) {
    for (std::size_t k = 0; k + 4 <= moves.size(); k += 5) {
        const auto square = [&](std::size_t at) {
            return TChessGame::SquareFromFileRank(moves[at] - 'A' + 1, moves[at + 1] - '0');
        };
        ASSERT_TRUE(game.MakeMove(square(k), square(k + 2))) << moves.substr(k, 4);
    }
}
