// Positions no game reaches: random boards of the thirteen square characters
// with random castling rights and en-passant squares, and a few extreme ones.
// Loading, generation, make/unmake and shallow searches must stay in range
// (run these under the address and undefined-behaviour sanitizers too) and end;
// legality, decided without making the move, must agree with making it.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "tests/engine/EngineTestSupport.h"

namespace {

using TRawPosition = TSearchPosition;

TRawPosition RandomPosition(std::mt19937& random) {
    static constexpr char Characters[] = " PNBRQKpnbrqk";
    TRawPosition p;
    // From nearly empty boards to full ones.
    std::uniform_int_distribution<int> percent(1, 100), piece(1, 12);
    int fill = percent(random);
    p.Board[0] = ' ';
    for (int i = 1; i <= 64; ++i)
        p.Board[i] = percent(random) <= fill ? Characters[piece(random)] : ' ';
    p.Board[BoardCells - 1] = '\0';
    p.WhiteToMove = random() % 2;
    p.CastlingAllowed = CastleSet(random() % 16);
    p.EnPassant = Square(random() % 65);
    return p;
}

// Every generated move is made and taken back, with the board restored.
void CheckMoves(TChessEngine& engine) {
    TChessEngine::TBoardState before = engine.BoardState();
    for (const TMoveEntry& e : engine.GeneratedMoves()) {
        ASSERT_LT(e.Move.From, 64);
        ASSERT_LT(e.Move.To, 64);
        if (engine.DoMove(e.Move)) engine.UndoMove();
        ASSERT_EQ(engine.BoardState(), before) << MoveText(e.Move);
    }
    engine.GeneratedCaptures();
    ASSERT_EQ(engine.BoardState(), before);
}

TEST(EngineRandomPositions, LoadGenerateAndSearchShallow) {
    std::mt19937 random(20261211);
    auto engine = std::make_unique<TChessEngine>();
    for (int n = 0; n < 150; ++n) {
        TRawPosition p = RandomPosition(random);
        p.SearchDepth = 1 + n % 2;
        engine->SetPosition(p);
        engine->LoadBoard();
        engine->PrepareEvalTables();
        ASSERT_NO_FATAL_FAILURE(CheckMoves(*engine)) << std::string(p.Board + 1, 64);
        engine->Perft(2);
        engine->Think();
        ASSERT_LE(engine->PvLineLength(), TChessEngine::MaxPly);
    }
}

// The board after a move, worked out on the characters.
TRawPosition AfterMove(const TRawPosition& p, TMove m) {
    TRawPosition after = p;
    char piece = p.Board[m.From + 1];
    if (m.Flags & mfPromotion) piece = (p.WhiteToMove ? "PNBRQK" : "pnbrqk")[m.Promote];
    after.Board[m.From + 1] = ' ';
    after.Board[m.To + 1] = piece;
    if (m.Flags & mfEnPassant) after.Board[(p.WhiteToMove ? m.To + 8 : m.To - 8) + 1] = ' ';
    if (m.Flags & mfCastle) {
        // The rook comes from its corner to the square the king crosses.
        int rook = m.To > m.From ? m.To + 1 : m.To - 2;
        after.Board[(m.From + m.To) / 2 + 1] = p.Board[rook + 1];
        after.Board[rook + 1] = ' ';
    }
    after.WhiteToMove = !p.WhiteToMove;
    return after;
}

// Whether the side to move in `p` may make the generated move `m`, judged by
// a second engine: with the move made on the characters, the mover's king
// must not stand attacked. A castling must also start out of check, find the
// squares between king and rook empty and cross or land on no attacked square.
bool LegalByJudge(TChessEngine& judge, const TRawPosition& p, TMove m) {
    const int mover = p.WhiteToMove ? White : Black;
    if (m.Flags & mfCastle) {
        const int king = m.From, rook = m.To > m.From ? m.To + 1 : m.To - 2;
        for (int sq = std::min(king, rook) + 1; sq < std::max(king, rook); ++sq)
            if (p.Board[sq + 1] != ' ') return false;
        judge.SetPosition(p);
        judge.LoadBoard();
        if (judge.InCheck(mover) || judge.Attacked((m.From + m.To) / 2, 1 - mover) ||
            judge.Attacked(m.To, 1 - mover))
            return false;
    }
    judge.SetPosition(AfterMove(p, m));
    judge.LoadBoard();
    return !judge.InCheck(mover);
}

// The engine's position, with its castling rights and en-passant square, in
// the board component's form.
TRawPosition ExportedPosition(const TChessEngine& engine) {
    TRawPosition p;
    engine.ExportPosition(p.Board, p.WhiteToMove, p.CastlingAllowed, p.EnPassant);
    return p;
}

// Legality is decided from the checks and pins of the position, without making
// the move; here each move is made on the characters instead and a second
// engine is asked whether the mover's king then stands attacked. Random boards
// bring every kind of check and pin, and sides with no king or several.
TEST(EngineRandomPositions, LegalityMatchesTheMoveMadeOnTheBoard) {
    std::mt19937 random(20261212);
    auto engine = std::make_unique<TChessEngine>();
    auto judge = std::make_unique<TChessEngine>();
    int judged = 0;
    for (int n = 0; n < 400; ++n) {
        TRawPosition p = RandomPosition(random);
        engine->SetPosition(p);
        engine->LoadBoard();
        const TChessEngine::TBoardState before = engine->BoardState();
        for (const TMoveEntry& e : engine->GeneratedMoves()) {
            const bool legal = LegalByJudge(*judge, p, e.Move);
            const std::string where = std::string(p.Board + 1, 64) + " " + MoveText(e.Move);
            ASSERT_EQ(engine->IsLegal(e.Move), legal) << where;
            ASSERT_EQ(engine->BoardState(), before) << where;
            ASSERT_EQ(engine->DoMove(e.Move), legal) << where;
            if (legal) engine->UndoMove();
            ++judged;
        }
    }
    EXPECT_GT(judged, 1000);  // the boards had moves to judge
}

// Perft counts the last ply by the legality test alone, without making the
// moves; counting both plies by making each move on the characters and asking
// the second engine must give the same.
TEST(EngineRandomPositions, PerftCountsTheLastPlyAsMakingTheMovesWould) {
    std::mt19937 random(20261213);
    auto engine = std::make_unique<TChessEngine>();
    auto judge = std::make_unique<TChessEngine>();
    for (int n = 0; n < 100; ++n) {
        TRawPosition p = RandomPosition(random);
        engine->SetPosition(p);
        engine->LoadBoard();
        std::uint64_t byMaking = 0;
        for (const TMoveEntry& e : engine->GeneratedMoves()) {
            if (!LegalByJudge(*judge, p, e.Move)) continue;
            ASSERT_TRUE(engine->DoMove(e.Move))
                << std::string(p.Board + 1, 64) << " " << MoveText(e.Move);
            const TRawPosition after = ExportedPosition(*engine);
            for (const TMoveEntry& reply : engine->GeneratedMoves())
                byMaking += LegalByJudge(*judge, after, reply.Move);
            engine->UndoMove();
        }
        EXPECT_EQ(engine->Perft(2), byMaking) << std::string(p.Board + 1, 64);
    }
}

TEST(EngineRandomPositions, ExtremeBoardsEnd) {
    const char* const fens[] = {
        "8/PPPPPPPP/8/8/8/8/pppppppp/8 w - - 0 1",      // no kings, sixteen promotions
        "4k3/PPPPPPPP/8/8/8/8/pppppppp/4K3 w - - 0 1",  // the same with kings
        "qqqqkqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQKQQQ w - - 0 1",
        "KKKKKKKK/KKKKKKKK/8/8/8/8/kkkkkkkk/kkkkkkkk b - - 0 1",
        "PPPPPPPP/8/8/8/8/8/8/pppppppp w - - 0 1",  // pawns on their last ranks
        "pppppppp/8/8/8/8/8/8/PPPPPPPP b - - 0 1",  // pawns on their first ranks
        "8/8/8/8/8/8/8/8 w KQkq e3 0 1",            // rights and a square with nothing
    };
    for (const char* fen : fens) {
        for (int depth : {1, 2}) {
            TEngineFixture f(fen, depth);
            f.Engine->Think();
            EXPECT_LE(f.Engine->PvLineLength(), TChessEngine::MaxPly) << fen;
        }
    }
    // A full board of queens: the move lists of every node stay within the stack.
    TRawPosition queens;
    queens.Board[0] = ' ';
    for (int i = 1; i <= 64; ++i) queens.Board[i] = i % 2 ? 'Q' : 'q';
    queens.Board[BoardCells - 1] = '\0';
    queens.SearchDepth = 2;
    auto engine = std::make_unique<TChessEngine>();
    engine->SetPosition(queens);
    engine->Think();
    EXPECT_TRUE(engine->UnusualPosition());
}

TEST(EngineRandomPositions, UnsoundRightsAndSquaresDroppedOnLoading) {
    struct TCase {
        const char* Fen;
        int Castle;
        int EpSquare;
    };
    const TCase cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 3, -1},     // no Black rooks
        {"r3k2r/8/8/8/8/8/8/R4K1R w KQkq - 0 1", 12, -1},  // White king off E1
        {"r3k2r/8/8/8/8/8/8/4K2R w KQkq - 0 1", 13, -1},   // no rook on A1
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 0, SquareIndex("d6")},
        {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", 0, -1},     // no pawn passed over D6
        {"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1", 0, -1},  // D6 occupied
        {"4k3/8/8/3pP3/8/8/8/4K3 b - d6 0 1", 0, -1},    // wrong side to move
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", 0, SquareIndex("d3")},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d4 0 1", 0, -1},  // not on rank 3
    };
    for (const TCase& c : cases) {
        TEngineFixture f(c.Fen);
        TChessEngine::TBoardState s = f.Engine->BoardState();
        EXPECT_EQ(s.Castle, c.Castle) << c.Fen;
        EXPECT_EQ(s.EpSquare, c.EpSquare) << c.Fen;
    }
    // En-passant values beyond the board are dropped too.
    TRawPosition p;
    p.Board[0] = ' ';
    std::memcpy(p.Board + 1, StartPosition, 64);
    p.Board[BoardCells - 1] = '\0';
    for (int value : {64, 65, 200, 255}) {
        p.EnPassant = Square(value);
        auto engine = std::make_unique<TChessEngine>();
        engine->SetPosition(p);
        engine->LoadBoard();
        EXPECT_EQ(engine->BoardState().EpSquare, -1) << value;
    }
}

}  // namespace
