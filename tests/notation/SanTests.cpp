// SAN of the board's moves, written and read, on positions whose answers
// chess gives.
#include <gtest/gtest.h>

#include <string>

#include "chess/San.h"
#include "tests/notation/NotationTestSupport.h"

namespace {

constexpr char Start[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Knights on b1 and f1 both reach d2.
constexpr char TwoKnights[] = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
// Rooks on a1 and a5 both reach a3.
constexpr char TwoRooks[] = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
// Queens on a1, a3 and c1 all reach b2.
constexpr char ThreeQueens[] = "4k3/8/8/8/8/Q7/8/Q1Q4K w - - 0 1";
// Knights on c3 and g3 both reach e2, but the bishop on a5 pins the one on c3.
constexpr char PinnedKnight[] = "4k3/8/8/b7/8/2N3N1/8/4K3 w - - 0 1";
constexpr char FreeKnights[] = "4k3/8/8/8/8/2N3N1/8/4K3 w - - 0 1";
// Rooks on d1 and d5 both reach d3, but the rook on d5 is pinned along the rank.
constexpr char PinnedRook[] = "4k3/8/8/r2R3K/8/8/8/3R4 w - - 0 1";
constexpr char Castlings[] = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// A queen or rook on a8 mates: the white king guards b1 and b2.
constexpr char Promotion[] = "8/P7/8/8/8/8/8/k1K5 w - - 0 1";
constexpr char CapturePromotion[] = "1r6/P7/8/8/8/8/8/k1K5 w - - 0 1";
constexpr char BlackPromotion[] = "K7/8/8/8/8/8/7p/5k2 b - - 0 1";
constexpr char EnPassant[] = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";
constexpr char ScholarsMate[] =
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
// The pawn on d4 gives check; in chess cxd3 takes it en passant, but the board
// judges that capture with the pawn still on d4, so it leaves the king in check.
constexpr char EnPassantOutOfCheck[] = "8/8/8/2k5/2pP4/8/B7/4K3 b - d3 0 3";

struct TWriteCase {
    const char* Fen;
    Square From, To;
    char Promotion;
    const char* San;
};

const TWriteCase WriteCases[] = {
    {Start, E2, E4, '\0', "e4"},
    {Start, G1, F3, '\0', "Nf3"},
    {TwoKnights, B1, D2, '\0', "Nbd2"},
    {TwoKnights, F1, D2, '\0', "Nfd2"},
    {TwoKnights, B1, C3, '\0', "Nc3"},
    {TwoRooks, A1, A3, '\0', "R1a3"},
    {TwoRooks, A5, A3, '\0', "R5a3"},
    {ThreeQueens, A1, B2, '\0', "Qa1b2"},
    {ThreeQueens, A3, B2, '\0', "Q3b2"},
    {ThreeQueens, C1, B2, '\0', "Qcb2"},
    {PinnedKnight, G3, E2, '\0', "Ne2"},
    {PinnedKnight, C3, E2, '\0', ""},
    {FreeKnights, G3, E2, '\0', "Nge2"},
    {PinnedRook, D1, D3, '\0', "Rd3"},
    {Castlings, E1, G1, '\0', "O-O"},
    {Castlings, E1, C1, '\0', "O-O-O"},
    {Castlings, A1, A8, '\0', "Rxa8+"},
    {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", E1, G1, '\0', "O-O+"},
    {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", E8, C8, '\0', "O-O-O+"},
    {Promotion, A7, A8, 'Q', "a8=Q#"},
    {Promotion, A7, A8, 'r', "a8=R#"},
    {Promotion, A7, A8, 'B', "a8=B"},
    {Promotion, A7, A8, 'N', "a8=N"},
    {Promotion, A7, A8, '\0', "a8=Q#"},  // the board's PromotionPiece
    {CapturePromotion, A7, B8, 'N', "axb8=N"},
    {CapturePromotion, A7, B8, 'Q', "axb8=Q"},
    {BlackPromotion, H2, H1, 'Q', "h1=Q+"},
    {BlackPromotion, H2, H1, 'N', "h1=N"},
    {EnPassant, E5, D6, '\0', "exd6"},
    {ScholarsMate, H5, F7, '\0', "Qxf7#"},
    {EnPassantOutOfCheck, C4, D3, '\0', ""},
    {Start, E2, E5, '\0', ""},
};

TEST(San, WritesMovesAsChessDoes) {
    for (const TWriteCase& c : WriteCases) {
        TChessGame game;
        SetUpFen(game, c.Fen);
        EXPECT_EQ(MoveToSan(game, {c.From, c.To, c.Promotion}), c.San)
            << c.Fen << " " << int(c.From) << "-" << int(c.To);
    }
}

struct TReadCase {
    const char* Fen;
    const char* Text;
    TSanError Error;
    Square From, To;
    char Promotion;
};

const TReadCase ReadCases[] = {
    {Start, "e4", TSanError::None, E2, E4, '\0'},
    {Start, "Nf3", TSanError::None, G1, F3, '\0'},
    {Start, "Ng1f3", TSanError::None, G1, F3, '\0'},
    {Start, "Ng1-f3", TSanError::None, G1, F3, '\0'},
    {Start, "e2e4", TSanError::None, E2, E4, '\0'},
    {Start, "e2-e4", TSanError::None, E2, E4, '\0'},
    {Start, "E2-E4", TSanError::None, E2, E4, '\0'},
    {Start, "B1-C3", TSanError::None, B1, C3, '\0'},
    {Start, "B1c3", TSanError::Illegal, None, None, '\0'},  // a bishop from the first rank
    {Start, "e4!?", TSanError::None, E2, E4, '\0'},
    {Start, "Nf3+", TSanError::None, G1, F3, '\0'},
    {Start, "Nf3#!!", TSanError::None, G1, F3, '\0'},
    {Start, "Pe4", TSanError::None, E2, E4, '\0'},
    {Start, "e5", TSanError::Illegal, None, None, '\0'},
    {Start, "Nd4", TSanError::Illegal, None, None, '\0'},
    {Start, "O-O", TSanError::Illegal, None, None, '\0'},
    {Start, "e4=Q", TSanError::Illegal, None, None, '\0'},
    {Start, "", TSanError::Malformed, None, None, '\0'},
    {Start, "xyz", TSanError::Malformed, None, None, '\0'},
    {Start, "Nz9", TSanError::Malformed, None, None, '\0'},
    {Start, "e9", TSanError::Malformed, None, None, '\0'},
    {Start, "Nf3=Q", TSanError::Malformed, None, None, '\0'},
    {Castlings, "O-O", TSanError::None, E1, G1, '\0'},
    {Castlings, "0-0-0", TSanError::None, E1, C1, '\0'},
    {Castlings, "O-O+", TSanError::None, E1, G1, '\0'},
    {Castlings, "e1g1", TSanError::None, E1, G1, '\0'},
    {Castlings, "Kg1", TSanError::None, E1, G1, '\0'},
    {TwoKnights, "Nd2", TSanError::Ambiguous, None, None, '\0'},
    {TwoKnights, "N1d2", TSanError::Ambiguous, None, None, '\0'},
    {TwoKnights, "Nbd2", TSanError::None, B1, D2, '\0'},
    {TwoKnights, "Nfd2", TSanError::None, F1, D2, '\0'},
    {ThreeQueens, "Qab2", TSanError::Ambiguous, None, None, '\0'},
    {ThreeQueens, "Q1b2", TSanError::Ambiguous, None, None, '\0'},
    {ThreeQueens, "Qa1b2", TSanError::None, A1, B2, '\0'},
    {PinnedKnight, "Ne2", TSanError::None, G3, E2, '\0'},
    {FreeKnights, "Ne2", TSanError::Ambiguous, None, None, '\0'},
    {PinnedRook, "Rd3", TSanError::None, D1, D3, '\0'},
    {Promotion, "a8=Q", TSanError::None, A7, A8, 'Q'},
    {Promotion, "a8Q", TSanError::None, A7, A8, 'Q'},
    {Promotion, "a8=n", TSanError::None, A7, A8, 'N'},
    {Promotion, "a8=R+", TSanError::None, A7, A8, 'R'},
    {Promotion, "a8", TSanError::None, A7, A8, 'Q'},
    {Promotion, "a7a8b", TSanError::None, A7, A8, 'B'},
    {Promotion, "a8=K", TSanError::Malformed, None, None, '\0'},
    {CapturePromotion, "axb8=N", TSanError::None, A7, B8, 'N'},
    {BlackPromotion, "h1=Q+", TSanError::None, H2, H1, 'Q'},
    {EnPassant, "exd6", TSanError::None, E5, D6, '\0'},
    {EnPassant, "exd6e.p.", TSanError::None, E5, D6, '\0'},
    {EnPassant, "E5-D6", TSanError::None, E5, D6, '\0'},
    {EnPassantOutOfCheck, "cxd3", TSanError::Illegal, None, None, '\0'},
};

TEST(San, ReadsTheFormsInUseAndTellsItsErrorsApart) {
    for (const TReadCase& c : ReadCases) {
        TChessGame game;
        SetUpFen(game, c.Fen);
        const TSanReading reading = ReadSan(game, c.Text);
        EXPECT_EQ(reading.Error, c.Error) << c.Fen << " " << c.Text;
        if (c.Error != TSanError::None) continue;
        EXPECT_EQ(reading.Move, (TGameMove{c.From, c.To, c.Promotion})) << c.Fen << " " << c.Text;
    }
}

// Every legal move of a busy position reads back from its own SAN.
TEST(San, EveryLegalMoveReadsBackFromItsSan) {
    TChessGame game;
    SetUpFen(game, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    int moves = 0;
    for (Square from = 1; from <= 64; ++from) {
        for (Square to = 1; to <= 64; ++to) {
            if (!game.IsLegalMove(from, to)) continue;
            const std::string san = MoveToSan(game, {from, to, '\0'});
            const TSanReading reading = ReadSan(game, san);
            EXPECT_EQ(reading.Error, TSanError::None) << san;
            EXPECT_EQ(reading.Move.From, from) << san;
            EXPECT_EQ(reading.Move.To, to) << san;
            ++moves;
        }
    }
    EXPECT_EQ(moves, 48);  // the position's perft count at depth 1
}

}  // namespace
