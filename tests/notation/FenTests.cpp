// FEN both ways: positions set up and written back, positions reached by
// moves, and the texts that are refused with their reasons.
#include <gtest/gtest.h>

#include <string>

#include "tests/notation/NotationTestSupport.h"

namespace {

// Each text must come back byte for byte, so reading keeps every field and writing adds nothing.
// The cases cover each single castling right, none and all four, and en-passant squares for both
// sides. The e3 case shows the square is kept even when no pawn of the side to move stands next to
// it.
TEST(Fen, SetsUpAndWritesBackEachCastlingRightAndEnPassantCase) {
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R b K - 12 30",
        "r3k2r/8/8/8/8/8/8/R3K2R w Q - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R w k - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R b q - 3 7",
        "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1",
        "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "4k3/8/8/8/Pp6/8/8/4K3 b - a3 0 61",
    };
    for (const char* fen : fens) {
        TChessGame game;
        SetUpFen(game, fen);
        EXPECT_EQ(WriteFen(game), fen);
    }
}

// After each double step the target is the square passed over: e4 gives e3 and c5 gives c6. The
// knight move that follows clears it to "-" and starts the halfmove clock at 1. The move number
// rises only after Black's move, from 1 to 2.
TEST(Fen, FollowsTheGame) {
    TChessGame game;
    PlaySquares(game, "E2E4");
    EXPECT_EQ(WriteFen(game), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    PlaySquares(game, "C7C5");
    EXPECT_EQ(WriteFen(game), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");
    PlaySquares(game, "G1F3");
    EXPECT_EQ(WriteFen(game), "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

// Four knight moves give a clock of 4 at move 3.
TEST(Fen, CountsTheHalfmoveClockThroughTheRecordAndItsStart) {
    TChessGame game;
    PlaySquares(game, "G1F3 G8F6 B1C3 B8C6");
    EXPECT_EQ(WriteFen(game), "r1bqkb1r/pppppppp/2n2n2/8/8/2N2N2/PPPPPPPP/R1BQKB1R w KQkq - 4 3");
    // Going back in the record gives the clock of the position reached, 2 at move 2, not the clock
    // at the end of the record.
    ASSERT_TRUE(game.GotoMove(2, true));
    EXPECT_EQ(WriteFen(game), "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 2 2");

    // From a set-up clock of 10 at move 40, the two king moves give 12 at move 41, so the clock
    // counts on from the FEN's own value. White's king step also drops the K right, though the
    // rook stays on h1.
    SetUpFen(game, "4k3/8/8/8/8/8/4P3/4K2R w K - 10 40");
    PlaySquares(game, "E1F1 E8D7");
    EXPECT_EQ(WriteFen(game), "8/3k4/8/8/8/8/4P3/5K1R w - - 12 41");
    // The pawn step resets the clock to 0, while the move number stays 41 because Black is to
    // move.
    PlaySquares(game, "E2E3");
    EXPECT_EQ(WriteFen(game), "8/3k4/8/8/8/4P3/8/5K1R b - - 0 41");
}

// A rook taken on its corner takes its side's right with it; a position set
// up with a right whose rook is not on its corner names it not.
TEST(Fen, NamesOnlyTheRightsInForce) {
    TChessGame game;
    SetUpFen(game, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Rook takes rook on h8. White loses K because its rook left h1, Black loses k because its
    // rook was taken on its corner, and the capture sets the clock to 0.
    PlaySquares(game, "H1H8");
    EXPECT_EQ(WriteFen(game), "r3k2R/8/8/8/8/8/8/R3K3 b Qq - 0 1");
    // Black's king move drops q. As neither a capture nor a pawn move, it makes the clock 1, and
    // the number becomes 2.
    PlaySquares(game, "E8D7");
    EXPECT_EQ(WriteFen(game), "r6R/3k4/8/8/8/8/8/R3K3 w Q - 1 2");

    // The text claims K, but the rook stands on g1, so only Qkq is written.
    SetUpFen(game, "r3k2r/8/8/8/8/8/8/R3K1R1 w KQkq - 0 1");
    EXPECT_EQ(WriteFen(game), "r3k2r/8/8/8/8/8/8/R3K1R1 w Qkq - 0 1");
}

// Accepted here: spaces around and between fields, a missing clock and move number (written as 0
// and 1), an upper-case side letter, a move number of 0 (written as 1), and castling letters in
// any order (written as KQkq).
TEST(Fen, ReadsLeniently) {
    const struct {
        const char* Text;
        const char* Written;
    } cases[] = {
        {"  4k3/8/8/8/8/8/8/4K3   w  -  -  ", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 B - - 7", "4k3/8/8/8/8/8/8/4K3 b - - 7 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w qkQK - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
    };
    for (const auto& c : cases) {
        const TFenReading reading = ReadFen(c.Text);
        // Start is empty when reading fails, and Reason then says why; it is printed so that a
        // failing case shows the refusal.
        ASSERT_TRUE(reading.Start) << c.Text << ": " << reading.Reason;
        EXPECT_EQ(WriteFen(*reading.Start), c.Written);
    }
}

// Each text has a single fault, so the expected Reason is fixed. Row numbers in the messages are
// chess ranks, and the first row of the text is rank 8. So a ninth square in the last row is
// reported as rank 1, and a short second row as rank 7. In the e6 case the rank suits White to
// move, but no pawn stands on e5. In the last case the rook on e1 checks the black king while
// White is to move.
TEST(Fen, RefusesWithTheReason) {
    const struct {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {"",
         "za mało pól: potrzebne są co najmniej ustawienie bierek, strona na posunięciu, "
         "roszady i pole bicia w przelocie"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 1", "za dużo pól: FEN ma ich najwyżej sześć"},
        {"4k3/8/8/8/8/8/4K3 w - - 0 1",
         "ustawienie bierek musi mieć 8 rzędów rozdzielonych "
         "znakiem „/”"},
        {"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1",
         "ustawienie bierek musi mieć 8 rzędów rozdzielonych "
         "znakiem „/”"},
        {"4k3/9/8/8/8/8/8/4K3 w - - 0 1", "nieznany znak „9” w ustawieniu bierek"},
        {"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "rząd 1 nie ma dokładnie 8 pól"},
        {"4k3/7/8/8/8/8/8/4K3 w - - 0 1", "rząd 7 nie ma dokładnie 8 pól"},
        {"4k3/8/8/8/8/8/8/4X3 w - - 0 1", "nieznany znak „X” w ustawieniu bierek"},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "stroną na posunięciu może być „w” albo „b”, a nie „x”"},
        {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", "błędne prawa do roszady „KK”"},
        {"4k3/8/8/8/8/8/8/4K3 w Kx - 0 1", "błędne prawa do roszady „Kx”"},
        {"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", "błędne pole bicia w przelocie „e3”"},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "błędne pole bicia w przelocie „e6”"},
        {"4k3/8/8/8/8/8/8/4K3 w - -1 0 1", "błędne pole bicia w przelocie „-1”"},
        {"4k3/8/8/8/8/8/8/4K3 w - - x 1", "liczba półruchów „x” nie jest liczbą od 0 do 99999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - -1 1", "liczba półruchów „-1” nie jest liczbą od 0 do 99999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 100000",
         "numer ruchu „100000” nie jest liczbą od 1 do 99999"},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", "każda strona musi mieć dokładnie jednego króla"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "każda strona musi mieć dokładnie jednego króla"},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
         "pionek nie może stać na pierwszym ani na ostatnim "
         "rzędzie"},
        {"4k3/8/8/8/8/8/8/4RK2 w - - 0 1",
         "król strony, która nie jest na posunięciu, stoi w "
         "szachu"},
    };
    for (const auto& c : cases) {
        const TFenReading reading = ReadFen(c.Text);
        // A refused reading must give no position at all, not a partial one.
        EXPECT_FALSE(reading.Start) << c.Text;
        EXPECT_EQ(reading.Reason, c.Reason) << c.Text;
    }
}

// LooksLikeFen judges only the look of the text. The three-row "4k3/9/8 w", which ReadFen would
// refuse, still counts. A tag, movetext whose result holds slashes, and empty text do not.
TEST(Fen, TellsAPlacementFromOtherText) {
    EXPECT_TRUE(LooksLikeFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    EXPECT_TRUE(LooksLikeFen("4k3/9/8 w"));
    EXPECT_FALSE(LooksLikeFen("[Event \"x\"]"));
    EXPECT_FALSE(LooksLikeFen("1. e4 e5 1/2-1/2"));
    EXPECT_FALSE(LooksLikeFen(""));
}

}  // namespace
