// The built-in engine on its worker: when it moves, stopping it, what its
// moves look like to the board's handlers, and the answers it must drop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/engine-literal/FenPosition.h"
#include "tests/play/PlayFixture.h"

namespace {

TEST(BuiltInEngine, AnswersAUserMoveOnlyForItsOwnSide) {
    TComputerGame game;
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(game.UserMove(E2, E4));
    ASSERT_TRUE(PumpUntil([&] { return game.WhiteToMove(); }));
    EXPECT_EQ(HalfMovesPlayed(game), 2);

    // White is the user's: no search starts and no move is made for White.
    PumpFor(200);
    EXPECT_TRUE(game.WhiteToMove());
    EXPECT_EQ(HalfMovesPlayed(game), 2);
    EXPECT_EQ(game.Engine()->SearchCount(), 1);
    EXPECT_FALSE(game.Thinking());
}

TEST(BuiltInEngine, NeverSearchesWhenNobodyIsComputer) {
    TComputerGame game;
    game.StartThinking();  // as the first paint does
    ASSERT_TRUE(game.UserMove(E2, E4));
    PumpFor(200);
    EXPECT_EQ(HalfMovesPlayed(game), 1);
    EXPECT_EQ(game.Engine()->SearchCount(), 0);
}

TEST(BuiltInEngine, PlaysBothSidesUntilStopped) {
    TComputerGame game;
    game.SetComputerPlaysWhite(true);
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PumpUntil([&] { return HalfMovesPlayed(game) >= 6; }));
    game.StopThinking();
    EXPECT_FALSE(game.Engine()->Searching());
    EXPECT_FALSE(game.Thinking());
    const std::string stoppedAt = game.Position();
    const int played = HalfMovesPlayed(game);
    PumpFor(200);
    EXPECT_EQ(game.Position(), stoppedAt);
    EXPECT_EQ(HalfMovesPlayed(game), played);
}

TEST(BuiltInEngine, StopDuringASearchMakesNoMoveAndStartSearchesAnew) {
    TComputerGame game;
    game.SetSearchDepth(8);
    game.SetComputerPlaysWhite(true);
    ASSERT_TRUE(game.Thinking());
    game.StopThinking();
    EXPECT_FALSE(game.Engine()->Searching());
    EXPECT_FALSE(game.Thinking());
    EXPECT_TRUE(game.Halted());
    PumpFor(100);
    EXPECT_EQ(game.Position(), StartPosition);
    EXPECT_TRUE(game.WhiteToMove());

    const int searches = game.Engine()->SearchCount();
    game.SetSearchDepth(1);
    game.StartThinking();
    ASSERT_TRUE(PumpUntil([&] { return !game.WhiteToMove(); }));
    EXPECT_LE(game.Engine()->SearchCount(), searches + 1);
    EXPECT_EQ(HalfMovesPlayed(game), 1);
}

TEST(BuiltInEngine, LeavingTheSideAbandonsTheSearch) {
    TComputerGame game;
    game.SetSearchDepth(8);
    ASSERT_TRUE(game.UserMove(E2, E4));
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(game.Thinking());
    game.SetComputerPlaysBlack(false);
    EXPECT_FALSE(game.Thinking());
    EXPECT_FALSE(game.Engine()->Searching());
    PumpFor(200);
    EXPECT_FALSE(game.WhiteToMove());
    EXPECT_EQ(HalfMovesPlayed(game), 1);
}

TEST(BuiltInEngine, ThinkingIsFalseInEveryEventOfItsOwnMove) {
    TComputerGame game;
    std::vector<bool> thinking;
    auto record = [&](TChessGame& g) { thinking.push_back(g.Thinking()); };
    game.OnLegalMove = [&](TChessGame& g, Square, Square) { record(g); };
    game.OnCapture = [&](TChessGame& g, Square, Square, char) { record(g); };
    game.OnCheck = [&](TChessGame& g, Square, Square) { record(g); };
    game.OnPaint = [&](TChessGame& g) { record(g); };
    game.SetComputerPlaysWhite(true);
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PumpUntil([&] { return HalfMovesPlayed(game) >= 4; }));
    game.StopThinking();
    ASSERT_GE(thinking.size(), 8u);
    for (bool t : thinking) EXPECT_FALSE(t);
}

// The engine's move is played exactly as the engine chose it, promotion piece
// included, and PromotionPiece stays the board's own for later moves.
TEST(BuiltInEngine, TheBoardPlaysTheEnginesOwnPromotion) {
    const struct {
        const char* Fen;
        int Depth;
        char Piece;  // what chess says is best
        const char* Why;
    } cases[] = {
        {"8/5P1k/8/7K/8/8/8/8 w - - 0 1", 3, 'R', "a queen stalemates, a rook wins"},
        {"8/1P6/8/8/8/8/5K2/7k w - - 0 1", 3, 'R', "a queen stalemates, a rook mates in two"},
        {"8/4P1q1/3k4/8/8/8/8/7K w - - 0 1", 3, 'N', "the knight forks king and queen"},
        {"7k/8/8/8/8/3K4/4p1Q1/8 b - - 0 1", 3, 'n', "the knight forks king and queen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Fen) + ": " + c.Why);
        TFenPosition position = PositionFromFen(c.Fen);
        position.SearchDepth = c.Depth;
        auto engine = std::make_unique<TChessEngine>();
        engine->SetPosition(position);
        engine->Think();
        const TMove best = engine->BestMove();
        ASSERT_NE(best.Promote, 0);

        TComputerGame game;
        game.SetPosition(std::string(position.Board + 1, SquareCount));
        game.SetWhiteToMove(position.WhiteToMove);
        game.SetCastlingAllowed(0);
        game.SetSearchDepth(c.Depth);
        position.WhiteToMove ? game.SetComputerPlaysWhite(true) : game.SetComputerPlaysBlack(true);
        ASSERT_TRUE(PumpUntil([&] { return game.WhiteToMove() != position.WhiteToMove; }));
        game.StopThinking();
        const Square to = Square(best.To + 1);
        EXPECT_EQ(game.PieceAt(Square(best.From + 1)), ' ');
        EXPECT_EQ(game.PieceAt(to), c.Piece);
        EXPECT_EQ(game.PromotionPiece(), 'q');
    }
}

// A depth chosen while the engine searches applies to the next search; the
// one under way keeps the depth it started with (the worker reads only its copy).
TEST(BuiltInEngine, ADepthChangedDuringASearchAppliesToTheNext) {
    TComputerGame game;
    game.SetSearchDepth(5);
    game.SetComputerPlaysWhite(true);
    for (int depth = 1; depth <= 8; ++depth) game.SetSearchDepth(depth);
    game.SetThinkingPriority(tpLower);
    ASSERT_TRUE(PumpUntil([&] { return !game.WhiteToMove(); }));
    EXPECT_EQ(game.SearchDepth(), 8);
    game.StopThinking();
}

// The depth decides the promotion with White's king on H5, pawn on F7 and
// Black's king on H7: at depth 1 the queen looks best (the stalemate it gives
// is seen only a ply deeper), at depth 3 the rook, which wins. A depth set
// just after a search has started leaves that search alone.
TEST(BuiltInEngine, ASearchKeepsTheDepthItStartedWith) {
    TComputerGame game;
    game.SetPosition(PositionText({{H5, 'K'}, {F7, 'P'}, {H7, 'k'}}));
    game.SetCastlingAllowed(0);
    game.SetSearchDepth(1);
    game.SetComputerPlaysWhite(true);
    game.SetSearchDepth(3);
    ASSERT_TRUE(PumpUntil([&] { return !game.WhiteToMove(); }));
    EXPECT_EQ(game.PieceAt(F8), 'Q');

    game.TakeBackMove();
    game.StartThinking();
    ASSERT_TRUE(PumpUntil([&] { return !game.WhiteToMove(); }));
    EXPECT_EQ(game.PieceAt(F8), 'R');
}

// An answer on its way when the game changes is dropped when it arrives: the
// headless queue holds it while the test changes the game.
TEST(BuiltInEngine, AnAnswerOfAnOlderSearchIsDropped) {
    const struct {
        const char* Change;
        std::function<void(TComputerGame&)> Apply;
    } changes[] = {
        {"stop", [](TComputerGame& g) { g.StopThinking(); }},
        {"take-back", [](TComputerGame& g) { g.TakeBackMove(); }},
        {"new game", [](TComputerGame& g) { g.NewGame(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Change);
        TComputerGame game;
        ASSERT_TRUE(game.UserMove(E2, E4));
        game.SetComputerPlaysBlack(true);
        ASSERT_TRUE(AnswerQueued());
        c.Apply(game);
        const std::string position = game.Position();
        const bool white = game.WhiteToMove();
        ProcessMessages();
        EXPECT_EQ(game.Position(), position);
        EXPECT_EQ(game.WhiteToMove(), white);
        EXPECT_FALSE(game.Thinking());
    }
}

// A move made directly (not through UserMove) while the answer is on its way:
// the answer is for a position the game has left.
TEST(BuiltInEngine, AnAnswerForAPositionTheGameLeftIsDropped) {
    TComputerGame game;
    ASSERT_TRUE(game.UserMove(E2, E4));
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(AnswerQueued());
    ASSERT_TRUE(game.MakeMove(A7, A6));
    ProcessMessages();
    EXPECT_EQ(HalfMovesPlayed(game), 2);
    EXPECT_EQ(game.PieceAt(A6), 'p');
}

TEST(BuiltInEngine, NewGameFromAMateHandlerStartsTheNextGameAtOnce) {
    TComputerGame game;
    // White mates with the rook on the back rank.
    game.SetPosition(
        PositionText({{G1, 'K'}, {A1, 'R'}, {G8, 'k'}, {F7, 'p'}, {G7, 'p'}, {H7, 'p'}}));
    game.SetCastlingAllowed(0);
    int mates = 0;
    game.OnMate = [&](TChessGame& g, Square oldSq, Square newSq) {
        ++mates;
        EXPECT_EQ(oldSq, A1);
        EXPECT_EQ(newSq, A8);
        g.NewGame();
    };
    game.SetComputerPlaysWhite(true);
    // The mate, then the new game's first move, both by the engine.
    ASSERT_TRUE(PumpUntil([&] { return mates == 1 && !game.WhiteToMove(); }));
    game.StopThinking();
    EXPECT_EQ(HalfMovesPlayed(game), 1);
    EXPECT_EQ(game.PieceAt(D4), 'P');
    EXPECT_EQ(game.PieceAt(A1), 'R');
}

// A game that ended and was kept (the handler starts no new game) is not
// played on by the computer until it is taken back or started anew.
TEST(BuiltInEngine, NoSearchStartsOnAFinishedGame) {
    TComputerGame game;
    // King and bishop against king: the first move announces a draw.
    game.SetPosition(PositionText({{E1, 'K'}, {C1, 'B'}, {E8, 'k'}}));
    game.SetCastlingAllowed(0);
    int draws = 0;
    game.OnDraw = [&](TChessGame&) { ++draws; };
    game.SetComputerPlaysWhite(true);
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PumpUntil([&] { return draws == 1; }));
    PumpFor(200);
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.Thinking());
    EXPECT_EQ(HalfMovesPlayed(game), 1);
    game.StartThinking();
    EXPECT_FALSE(game.Thinking());

    ASSERT_TRUE(game.TakeBackMove());
    EXPECT_FALSE(game.GameOver());
    game.StartThinking();
    EXPECT_TRUE(game.Thinking());
    game.StopThinking();
}

TEST(BuiltInEngine, NoLegalMoveIsNotSearchedAgainAndAgain) {
    TComputerGame game;
    // Black to move is stalemated.
    game.SetPosition(PositionText({{A8, 'k'}, {B6, 'Q'}, {H1, 'K'}}));
    game.SetWhiteToMove(false);
    game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PumpUntil([&] { return !game.Thinking(); }));
    PumpFor(300);
    EXPECT_EQ(game.Engine()->SearchCount(), 1);
    EXPECT_FALSE(game.WhiteToMove());

    // A change and a start: the user gives Black a move again.
    game.SetPosition(PositionText({{A8, 'k'}, {C6, 'Q'}, {H1, 'K'}}));
    game.StartThinking();
    ASSERT_TRUE(PumpUntil([&] { return game.WhiteToMove(); }));
    EXPECT_EQ(game.Engine()->SearchCount(), 2);
}

TEST(BuiltInEngine, StopWhileIdleOrNeverStartedReturnsAtOnce) {
    TComputerGame never;
    never.StopThinking();
    EXPECT_FALSE(never.Engine()->Searching());
    EXPECT_TRUE(never.Halted());

    TComputerGame idle;
    idle.SetComputerPlaysWhite(true);
    ASSERT_TRUE(PumpUntil([&] { return !idle.WhiteToMove(); }));
    idle.StopThinking();
    idle.StopThinking();
    EXPECT_FALSE(idle.Engine()->Searching());
    EXPECT_TRUE(idle.Halted());
}

TEST(BuiltInEngine, PriorityIsAppliedToTheWorker) {
    TComputerGame game;
    game.SetThinkingPriority(tpLower);
    EXPECT_EQ(game.ThinkingPriority(), tpLower);
    EXPECT_EQ(game.Engine()->Priority(), tpLower);
}

}  // namespace
