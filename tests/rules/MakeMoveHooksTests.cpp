// What MakeMove asks of the view, and the game-over flag its handlers see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/ChessGame.h"
#include "tests/support/PositionText.h"

namespace {

// Builds the log's square name from file and rank: E1 has file 5 and rank 1, so it gives 'A'+4 =
// 'E' and '0'+1 = '1', "E1".
std::string Name(Square sq) {
    return {char(TChessGame::FileOf(sq) + 'A' - 1), char(TChessGame::RankOf(sq) + '0')};
}

// Writes down every view call in order.
class TViewLog : public TChessGame {
public:
    // Each overridden view call appends one text line here, so a test can compare the exact order
    // of repaints and animations.
    std::vector<std::string> Calls;
    // Marks from and to as the squares of a drag, so the next MakeMove between them counts as a
    // move already shown by the user's drag.
    void Drag(Square from, Square to) { SetDragSquares(from, to); }

protected:
    void DrawSquare(Square sq) override { Calls.push_back("square " + Name(sq)); }
    void DrawPiece(Square sq, char c) override {
        Calls.push_back("piece " + Name(sq) + " " + std::string(1, c));
    }
    void DrawGridLines() override { Calls.push_back("lines"); }
    // The delay is logged as a number so the test can check that the animation delay setting
    // reaches the view.
    void AnimateMove(Square a, Square b, int delay) override {
        Calls.push_back("animate " + Name(a) + " " + Name(b) + " " + std::to_string(delay));
    }
};

using Calls = std::vector<std::string>;

// A plain move clears the from-square, redraws the lines, animates with delay 3, then draws the
// piece on the target and the lines again.
TEST(MakeMoveView, PlainMoveIsAnimatedBetweenTheTwoSquares) {
    TViewLog game;
    game.SetAnimationDelay(3);
    ASSERT_TRUE(game.MakeMove(E2, E4));
    EXPECT_EQ(game.Calls,
              (Calls{"square E2", "lines", "animate E2 E4 3", "square E4", "piece E4 P", "lines"}));
}

// Both a dragged move and a move with animation switched off skip the first line redraw and the
// animation, keeping only the repaints.
TEST(MakeMoveView, TheMoveJustDraggedIsNotAnimated) {
    TViewLog game;
    game.Drag(E2, E4);
    ASSERT_TRUE(game.MakeMove(E2, E4));
    EXPECT_EQ(game.Calls, (Calls{"square E2", "square E4", "piece E4 P", "lines"}));

    TViewLog still;
    still.SetAnimateMoves(false);
    ASSERT_TRUE(still.MakeMove(G1, F3));
    EXPECT_EQ(still.Calls, (Calls{"square G1", "square F3", "piece F3 N", "lines"}));
}

TEST(MakeMoveView, CastlingEnPassantAndPromotionRepaintTheirExtraSquares) {
    TViewLog castle;
    castle.SetAnimateMoves(false);
    // Rank 8, then 48 empty squares for ranks 7 to 2, then rank 1: 64 characters in all, with both
    // rooks and kings on their home squares.
    castle.SetPosition("r   k  r" + std::string(48, ' ') + "R   K  R");
    ASSERT_TRUE(castle.MakeMove(E1, G1));
    // After the king's own repaint, castling clears H1 and draws the rook on F1, followed by a
    // second line redraw.
    EXPECT_EQ(castle.Calls, (Calls{"square E1", "square G1", "piece G1 K", "lines", "square H1",
                                   "piece F1 R", "lines"}));

    TViewLog passant;
    passant.SetAnimateMoves(false);
    passant.SetPosition(PositionText({{E8, 'k'}, {E1, 'K'}, {E5, 'P'}, {D7, 'p'}}));
    passant.SetWhiteToMove(false);
    // Black's double step gives White the en-passant square D6; the log is cleared so only the
    // capture's calls are compared.
    ASSERT_TRUE(passant.MakeMove(D7, D5));
    passant.Calls.clear();
    ASSERT_TRUE(passant.MakeMove(E5, D6));
    // The captured pawn's square D5 is repainted empty after the capturing pawn is drawn on D6.
    EXPECT_EQ(passant.Calls,
              (Calls{"square E5", "square D6", "piece D6 P", "lines", "square D5", "lines"}));

    TViewLog promote;
    promote.SetAnimateMoves(false);
    promote.SetPosition(PositionText({{H8, 'k'}, {E1, 'K'}, {A7, 'P'}}));
    ASSERT_TRUE(promote.MakeMove(A7, A8));
    // The pawn is first drawn as a pawn on A8 and only then replaced by the queen on a second
    // repaint of A8.
    EXPECT_EQ(promote.Calls, (Calls{"square A7", "square A8", "piece A8 P", "lines", "square A8",
                                    "piece A8 Q", "lines"}));
}

TEST(MakeMoveEvents, GameOverIsSetOnlyWhileAMateOrDrawHandlerRuns) {
    TChessGame game;
    std::vector<bool> seen;
    game.OnCheck = [&](TChessGame& g, Square, Square) { seen.push_back(g.GameOver()); };
    game.OnMate = [&](TChessGame& g, Square, Square) { seen.push_back(g.GameOver()); };
    game.OnPaint = [&](TChessGame& g) { seen.push_back(g.GameOver()); };
    // F2-F3, E7-E5, G2-G4, D8-H4 is the shortest mate: the queen on H4 mates the white king.
    for (auto [a, b] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}) {
        ASSERT_TRUE(game.MakeMove(Square(a), Square(b)));
    }
    // Three quiet moves paint with the flag clear; the mate: check, mate, paint.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.MakeMove(E2, E4));  // mated: every move refused, and the flag is cleared
    EXPECT_FALSE(game.GameOver());
}

// With OnMate unset, the same mate leaves GameOver false, so the flag depends on a mate handler
// being present.
TEST(MakeMoveEvents, WithoutAMateHandlerGameOverStaysClear) {
    TChessGame game;
    for (auto [a, b] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}) {
        ASSERT_TRUE(game.MakeMove(Square(a), Square(b)));
    }
    EXPECT_FALSE(game.GameOver());
}

TEST(MakeMoveEvents, PromotionHandlerMayOnlyChooseAPiece) {
    struct Case {
        char Chosen;
        char Expected;
    };
    // A lowercase choice is turned into White's capital letter; letters that are not a promotable
    // piece ('x', 'k', 'p', a space) fall back to a queen.
    for (const Case& c : {Case{'n', 'N'}, Case{'R', 'R'}, Case{'b', 'B'}, Case{'x', 'Q'},
                          Case{'k', 'Q'}, Case{'p', 'Q'}, Case{' ', 'Q'}}) {
        TChessGame game;
        game.SetPosition(PositionText({{H8, 'k'}, {E1, 'K'}, {A7, 'P'}}));
        game.OnPromotion = [&](TChessGame&, Square, Square, char& piece) { piece = c.Chosen; };
        ASSERT_TRUE(game.MakeMove(A7, A8));
        EXPECT_EQ(game.PieceAt(A8), c.Expected) << c.Chosen;
    }
}

// A move with its promotion piece chosen (the engine's, a loaded game's, the
// user's pick) promotes to that piece and leaves PromotionPiece for later moves.
TEST(MakeMoveEvents, ChosenPromotionPieceServesThatMoveOnly) {
    struct Case {
        Square From, To;
        char Chosen;
        char Expected;
    };
    // A chosen letter follows the side of the moving pawn: 'N' for White stays 'N', 'n' for
    // Black's H2-H1 stays 'n', and 'x' becomes a queen.
    for (const Case& c : {Case{A7, A8, 'r', 'R'}, Case{A7, A8, 'N', 'N'}, Case{A7, A8, 'b', 'B'},
                          Case{A7, A8, 'x', 'Q'}, Case{H2, H1, 'n', 'n'}}) {
        TChessGame game;
        game.SetPosition(PositionText({{E8, 'k'}, {E1, 'K'}, {A7, 'P'}, {H2, 'p'}}));
        // Only the side whose pawn moves in the case is set to move, so each promotion is legal.
        game.SetWhiteToMove(c.To == A8);
        ASSERT_TRUE(game.MakeMove(c.From, c.To, c.Chosen));
        EXPECT_EQ(game.PieceAt(c.To), c.Expected) << c.Chosen;
        // The piece passed with the move never changes the board's PromotionPiece, which stays at
        // its default 'q'.
        EXPECT_EQ(game.PromotionPiece(), 'q') << c.Chosen;
    }
    // The next promotion without a choice is a queen again.
    TChessGame game;
    game.SetPosition(PositionText({{E8, 'k'}, {E1, 'K'}, {A7, 'P'}, {H2, 'p'}}));
    ASSERT_TRUE(game.UserMove(A7, A8, 'n'));
    // Black's promotion without a chosen piece falls back to PromotionPiece, a queen, even though
    // White's previous move chose a knight.
    ASSERT_TRUE(game.UserMove(H2, H1));
    EXPECT_EQ(game.PieceAt(A8), 'N');
    EXPECT_EQ(game.PieceAt(H1), 'q');
}

}  // namespace
