// Starting a game at a set-up position, taking a board's game as a value with
// its result, and loading such a game onto a board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/RecordedGame.h"
#include "tests/notation/NotationTestSupport.h"

namespace {

std::vector<std::string> MoveList(const TChessGame& game) {
    std::vector<std::string> lines;
    game.GetMoveList(lines);
    return lines;
}

TRecordedGame GameOf(const std::string& moves) {
    TChessGame game;
    PlaySquares(game, moves);
    return RecordGame(game);
}

constexpr char FoolsMate[] = "F2F3 E7E5 G2G4 D8H4";

// The earlier game's positions must not count towards a repetition in the new
// one: the knights' dance below would otherwise make the start a third
// occurrence, and the board would refuse every move.
TEST(SetUpGame, StartsAFreshRecordAtTheGivenMoveAndSide) {
    TChessGame game;
    PlaySquares(game, "G1F3 G8F6 F3G1 F6G8 G1F3");
    SetUpFen(game, "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 23");
    EXPECT_EQ(game.CurrentMove(), 23);
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_EQ(game.FirstMove(), 23);
    EXPECT_FALSE(game.FirstWhiteToMove());
    EXPECT_EQ(game.FirstHalfmoveClock(), 1);
    EXPECT_TRUE(game.Halted());
    EXPECT_TRUE(MoveList(game).empty());
    EXPECT_FALSE(game.IsThreefoldRepetition());

    PlaySquares(game, "G8F6 F3G1 F6G8 G1F3");
    EXPECT_EQ(MoveList(game), (std::vector<std::string>{"              G8-F6", "24. F3-G1",
                                                        "              F6-G8", "25. G1-F3"}));
    ASSERT_TRUE(GotoAfterListLine(game, 0));
    EXPECT_EQ(game.CurrentMove(), 24);
    EXPECT_TRUE(game.WhiteToMove());
    ASSERT_TRUE(GotoAfterListLine(game, 3));
    EXPECT_EQ(game.CurrentMove(), 25);
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_FALSE(GotoAfterListLine(game, 4));
    EXPECT_FALSE(GotoAfterListLine(game, -1));
    ASSERT_TRUE(game.GotoMove(23, false));
    EXPECT_FALSE(game.TakeBackMove());

    game.NewGame();
    EXPECT_EQ(game.FirstHalfmoveClock(), 0);
}

// A mate handler that keeps the ended game leaves the game-over flag set; a
// game set up after it is a new game, which computer play may go on with.
TEST(SetUpGame, ClearsTheGameOverFlagOfAKeptMate) {
    TChessGame game;
    game.OnMate = [](TChessGame&, Square, Square) {};
    PlaySquares(game, FoolsMate);
    ASSERT_TRUE(game.GameOver());
    SetUpFen(game, "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    EXPECT_FALSE(game.GameOver());
}

TEST(GotoAfterListLine, ShowsThePositionAfterTheLinesMoveFromMoveOne) {
    TChessGame game;
    PlaySquares(game, "E2E4 E7E5 G1F3");
    ASSERT_TRUE(GotoAfterListLine(game, 0));
    EXPECT_EQ(game.CurrentMove(), 1);
    EXPECT_FALSE(game.WhiteToMove());
    ASSERT_TRUE(GotoAfterListLine(game, 1));
    EXPECT_EQ(game.CurrentMove(), 2);
    EXPECT_TRUE(game.WhiteToMove());
    EXPECT_FALSE(GotoAfterListLine(game, 3));
}

TEST(RecordGame, TakesTheRecordedRangeWithPromotionPieces) {
    TChessGame game;
    SetUpFen(game, "8/1P6/8/8/8/8/6p1/k1K5 w - - 0 12");
    ASSERT_TRUE(game.MakeMove(B7, B8, 'n'));
    ASSERT_TRUE(game.MakeMove(G2, G1));  // the board's PromotionPiece: a queen
    ASSERT_TRUE(game.MakeMove(C1, D2));
    ASSERT_TRUE(game.GotoMove(12, true));  // the board shows the start
    const TRecordedGame record = RecordGame(game);
    EXPECT_EQ(WriteFen(record.Start), "8/1P6/8/8/8/8/6p1/k1K5 w - - 0 12");
    EXPECT_EQ(record.Moves, (std::vector<TGameMove>{{B7, B8, 'N'}, {G2, G1, 'Q'}, {C1, D2, '\0'}}));
    EXPECT_EQ(record.Result, TGameResult::Unfinished);
}

TEST(RecordGame, JudgesTheResultAsTheBoardDoes) {
    const struct {
        const char* Fen;
        const char* Moves;
        TGameResult Result;
    } cases[] = {
        {"", FoolsMate, TGameResult::BlackWins},
        {"", "E2E4 F7F6 D2D4 G7G5 D1H5", TGameResult::WhiteWins},
        {"", "G1F3 G8F6 F3G1 F6G8 G1F3 G8F6 F3G1 F6G8", TGameResult::Draw},  // threefold
        {"", "E2E4 E7E5", TGameResult::Unfinished},
        {"", "", TGameResult::Unfinished},
        {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1", "G6F7", TGameResult::Draw},    // stalemate
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "E1D2", TGameResult::Draw},  // kings only
    };
    for (const auto& c : cases) {
        TChessGame game;
        if (*c.Fen) SetUpFen(game, c.Fen);
        PlaySquares(game, c.Moves);
        EXPECT_EQ(RecordGame(game).Result, c.Result) << c.Fen << " " << c.Moves;
    }
}

// The main window starts a new game from its mate handler; a game taken in the
// handler, before that, is the game that has just ended.
TEST(RecordGame, InsideTheMateHandlerTakesTheEndedGame) {
    TChessGame game;
    TRecordedGame ended;
    game.OnMate = [&](TChessGame& board, Square, Square) {
        ended = RecordGame(board);
        board.NewGame();
    };
    PlaySquares(game, FoolsMate);
    EXPECT_EQ(ended.Moves.size(), 4u);
    EXPECT_EQ(ended.Result, TGameResult::BlackWins);
    EXPECT_TRUE(MoveList(game).empty());
}

TEST(LoadGame, PlaysTheGameQuietlyAndStopsAtARefusedMove) {
    TChessGame game;
    int legalMoves = 0, mates = 0, paints = 0;
    game.OnLegalMove = [&](TChessGame&, Square, Square) { ++legalMoves; };
    game.OnMate = [&](TChessGame& board, Square, Square) {
        ++mates;
        board.NewGame();
    };
    game.OnPaint = [&](TChessGame&) { ++paints; };
    game.SetPromotionPiece('r');
    game.SetAnimateMoves(true);

    TRecordedGame record = GameOf(FoolsMate);
    record.Moves.push_back({E2, E4, '\0'});  // after the mate nothing is legal
    EXPECT_EQ(LoadGame(game, record), 4);
    EXPECT_EQ(legalMoves, 0);
    EXPECT_EQ(mates, 0);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(game.AnimateMoves());
    EXPECT_EQ(game.PromotionPiece(), 'r');
    EXPECT_TRUE(game.Halted());
    EXPECT_EQ(WriteFen(game), "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    EXPECT_EQ(MoveList(game).size(), 4u);
    ASSERT_TRUE(game.TakeBackMove());
    EXPECT_EQ(WriteFen(game), "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2");

    // The handlers are back once the game is loaded.
    ASSERT_TRUE(game.GotoMove(1, true));
    PlaySquares(game, "E2E4");
    EXPECT_EQ(legalMoves, 1);
}

TEST(LoadGame, PlaysEachPromotionWithItsOwnPiece) {
    TChessGame game;
    TRecordedGame record;
    SetUpFen(game, "8/1P6/8/8/8/8/6p1/k1K5 w - - 0 12");
    record.Start = DisplayedPosition(game);
    record.Moves = {{B7, B8, 'N'}, {G2, G1, 'R'}};
    game.NewGame();
    ASSERT_EQ(LoadGame(game, record), 2);
    EXPECT_EQ(WriteFen(game), "1N6/8/8/8/8/8/8/k1K3r1 w - - 0 13");
    EXPECT_EQ(game.PromotionPiece(), 'q');
}

TEST(LoadGame, GivesBackTheGameItWasTakenFrom) {
    TChessGame played;
    PlaySquares(played, "E2E4 D7D5 E4D5 G8F6 F1B5 C7C6 D5C6 D8D2 B1D2 B7C6 B5C6");
    TChessGame loaded;
    ASSERT_EQ(LoadGame(loaded, RecordGame(played)), 11);
    EXPECT_EQ(MoveList(loaded), MoveList(played));
    EXPECT_EQ(WriteFen(loaded), WriteFen(played));
}

}  // namespace
