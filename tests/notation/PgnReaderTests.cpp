// Reading games: a file of several games in the forms PGN files use, and the
// bad inputs with the exact messages the user sees.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chess/GameText.h"
#include "chess/PgnWriter.h"
#include "tests/notation/NotationTestSupport.h"

namespace {

// A byte-order mark, CR LF, a "%" line, comments of both kinds, nested
// variations, NAGs and marks; a set-up game; a game without tags or result.
const std::string ThreeGames =
    "\xEF\xBB\xBF% Zapisane ręcznie\r\n"
    "[Event \"Pierwsza\"]\r\n"
    "[White \"Biały\"]\r\n"
    "[Black \"Czarny\"]\r\n"
    "[Date \"2026.01.02\"]\r\n"
    "[Result \"1-0\"]\r\n"
    "\r\n"
    "1. e4 {najczęstszy} e5 (1... c5 2. Nf3 (2. c3 d5) d6) 2. Nf3 $1 Nc6 3. Bb5!? a6 ; "
    "hiszpańska\r\n"
    "4. Ba4 Nf6 5. O-O 1-0\r\n"
    "\r\n"
    "[Event \"Druga\"]\n"
    "[SetUp \"1\"]\n"
    "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 30\"]\n"
    "\n"
    "30. e4 Kd7 31. e5 Ke6 *\n"
    "\n"
    "1. d4 d5 2. c4\n";

TEST(PgnReader, ReadsEveryGameOfAFile) {
    const TGameText text(ThreeGames);
    ASSERT_FALSE(text.Refused()) << text.Refusal().Message;
    ASSERT_EQ(text.GameCount(), 3u);

    const TGameSummary& first = text.Summary(0);
    EXPECT_EQ(first.Event, "Pierwsza");
    EXPECT_EQ(first.White, "Biały");
    EXPECT_EQ(first.Black, "Czarny");
    EXPECT_EQ(first.Date, "2026.01.02");
    EXPECT_EQ(first.Result, "1-0");
    EXPECT_EQ(first.FirstMoves, "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6");
    EXPECT_EQ(first.Line, 2);
    EXPECT_EQ(text.Summary(1).FirstMoves, "30. e4 Kd7 31. e5 Ke6");
    EXPECT_EQ(text.Summary(1).Result, "*");
    EXPECT_EQ(text.Summary(2).FirstMoves, "1. d4 d5 2. c4");
    EXPECT_EQ(text.Summary(2).Line, 17);

    // Reading replays the moves into from and to squares, with castling stored as the king's move
    // from E1 to G1. The result is held in Result, not among the tags, so Tag returns empty for
    // it.
    const TGameReading one = text.ReadGame(0);
    ASSERT_TRUE(one.Game);
    EXPECT_TRUE(one.Problems.empty());
    EXPECT_EQ(one.Game->Moves, (std::vector<TGameMove>{{E2, E4},
                                                       {E7, E5},
                                                       {G1, F3},
                                                       {B8, C6},
                                                       {F1, B5},
                                                       {A7, A6},
                                                       {B5, A4},
                                                       {G8, F6},
                                                       {E1, G1}}));
    EXPECT_EQ(one.Game->Result, TGameResult::WhiteWins);
    EXPECT_EQ(one.Game->Tag("White"), "Biały");
    EXPECT_EQ(one.Game->Tag("Result"), "");

    // The FEN tag becomes the game's start position, and its four moves are counted from there.
    const TGameReading two = text.ReadGame(1);
    ASSERT_TRUE(two.Game);
    EXPECT_EQ(WriteFen(two.Game->Start), "4k3/8/8/8/8/8/4P3/4K3 w - - 0 30");
    EXPECT_EQ(two.Game->Moves.size(), 4u);

    // With no tags and no result marker, the game is read as unfinished.
    const TGameReading three = text.ReadGame(2);
    ASSERT_TRUE(three.Game);
    EXPECT_EQ(three.Game->Moves.size(), 3u);
    EXPECT_EQ(three.Game->Result, TGameResult::Unfinished);
}

// LoadGame returns how many moves it put on the board. After e5 and Ke6 the clock is 1 and the
// number is 32, both counted on from the tag's move 30. The board's own list numbers from 30 and
// indents Black's moves.
TEST(PgnReader, LoadsAGameThatPlaysOnFromThere) {
    const TGameReading reading = TGameText(ThreeGames).ReadGame(1);
    ASSERT_TRUE(reading.Game);
    TChessGame game;
    ASSERT_EQ(LoadGame(game, *reading.Game), 4);
    EXPECT_EQ(WriteFen(game), "8/8/4k3/4P3/8/8/8/4K3 w - - 1 32");
    std::vector<std::string> lines;
    game.GetMoveList(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"30. E2-E4", "              E8-D7", "31. E4-E5",
                                               "              D7-E6"}));
}

// Writing the game and reading it back must keep the moves, these four tags and the result.
TEST(PgnReader, ReadsBackWhatItWrites) {
    const TGameReading reading = TGameText(ThreeGames).ReadGame(0);
    ASSERT_TRUE(reading.Game);
    const std::string pgn = WritePgn(*reading.Game);
    const TGameReading again = TGameText(pgn).ReadGame(0);
    ASSERT_TRUE(again.Game);
    EXPECT_EQ(again.Game->Moves, reading.Game->Moves);
    for (const char* tag : {"Event", "White", "Black", "Date"})
        EXPECT_EQ(again.Game->Tag(tag), reading.Game->Tag(tag)) << tag;
    EXPECT_EQ(again.Game->Result, TGameResult::WhiteWins);
}

// A tag given again keeps its first value that is not empty, and the tags
// keep their order; the writer then writes each once. A game of a hundred
// thousand different tags is read and written in one pass each.
TEST(PgnReader, KeepsEachTagOnceWithItsFirstValue) {
    // Event is first given empty, so the second value wins and the third is dropped. Tags then
    // holds Event plus T0 to T99999, in the order first seen. The repeated T7 neither adds an
    // entry nor replaces the value.
    constexpr int Count = 100000;
    std::string pgn = "[Event \"\"]\n[Event \"Turniej\"]\n[Event \"Inny\"]\n";
    for (int i = 0; i < Count; ++i)
        pgn += "[T" + std::to_string(i) + " \"" + std::to_string(i) + "\"]\n";
    pgn += "[T7 \"powtórzony\"]\n\n1. e4 *\n";
    const TGameReading reading = TGameText(pgn).ReadGame(0);
    ASSERT_TRUE(reading.Game);
    EXPECT_EQ(reading.Game->Tag("Event"), "Turniej");
    EXPECT_EQ(reading.Game->Tag("T7"), "7");
    ASSERT_EQ(reading.Game->Tags.size(), std::size_t(Count) + 1);
    EXPECT_EQ(reading.Game->Tags[1].Name, "T0");
    EXPECT_EQ(reading.Game->Tags.back().Name, "T" + std::to_string(Count - 1));
    const std::string written = WritePgn(*reading.Game);
    // The writer writes T7 once with its first value, and the later value appears nowhere in the
    // output.
    EXPECT_NE(written.find("[T7 \"7\"]\n"), std::string::npos);
    EXPECT_EQ(written.find("powtórzony"), std::string::npos);
}

// "e.p." after an en-passant capture is passed over, apart or written onto
// the move.
TEST(PgnReader, PassesOverTheEnPassantMark) {
    // Both spellings read as five half-moves, the fifth from E5 to D6, and the mark is not
    // reported as a problem.
    for (const char* movetext :
         {"1. e4 a6 2. e5 d5 3. exd6 e.p. *", "1. e4 a6 2. e5 d5 3. exd6e.p. *"}) {
        SCOPED_TRACE(movetext);
        const TGameReading reading = TGameText(movetext).ReadGame(0);
        ASSERT_TRUE(reading.Game);
        EXPECT_TRUE(reading.Problems.empty());
        ASSERT_EQ(reading.Game->Moves.size(), 5u);
        EXPECT_EQ(reading.Game->Moves[4], (TGameMove{E5, D6}));
    }
}

TEST(PgnReader, ReadsTheMoveListFileAndFenText) {
    // The board's own move-list layout is read as one game of three moves: a number before White's
    // move, and Black's move on an indented line.
    const TGameText list("1. E2-E4\r\n              E7-E5\r\n2. G1-F3\r\n");
    ASSERT_EQ(list.GameCount(), 1u);
    EXPECT_EQ(list.ReadGame(0).Game->Moves.size(), 3u);

    // A bare FEN with spaces before it counts as one game: its summary result is "*", its start is
    // the position, and it has no moves.
    const TGameText fen("  4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\n");
    ASSERT_FALSE(fen.Refused());
    EXPECT_TRUE(fen.IsFen());
    ASSERT_EQ(fen.GameCount(), 1u);
    EXPECT_EQ(fen.Summary(0).Result, "*");
    const TGameReading reading = fen.ReadGame(0);
    ASSERT_TRUE(reading.Game);
    EXPECT_EQ(WriteFen(reading.Game->Start), "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    EXPECT_TRUE(reading.Game->Moves.empty());
}

TEST(PgnReader, PassesOverTextThatStartsNoGame) {
    // Prose before and between games is skipped without a refusal, and only the two tagged games
    // are counted.
    const TGameText text(
        "Partie z turnieju, zapisane przez sędziego.\n\n"
        "[Event \"A\"]\n\n1. e4 1-0\n\nKoniec listy.\n\n[Event \"B\"]\n\n1. d4 0-1\n");
    ASSERT_EQ(text.GameCount(), 2u);
    EXPECT_EQ(text.Summary(0).Event, "A");
    EXPECT_EQ(text.Summary(1).Event, "B");
}

TEST(PgnReader, ListsAtMostTheGamesAsked) {
    // With a limit of two the index stops, and MoreGames tells that a third game follows. The
    // games here are separated only by their results.
    const TPgnIndex index = IndexPgn("1. e4 * 1. d4 * 1. c4 *", 2);
    EXPECT_EQ(index.Games.size(), 2u);
    EXPECT_TRUE(index.MoreGames);
}

TEST(PgnReader, TakesOldLatin1Tags) {
    // The tag byte that is not valid UTF-8 is taken as Latin-1, and the summary holds it as UTF-8.
    const TGameText text("[White \"G\xF6ran\"]\n\n1. e4 *\n");
    EXPECT_EQ(text.Summary(0).White, "Göran");
}

// A bad game gives either nothing to load (the caller's game stays as it
// was) or the game up to the move before the bad one.
struct TBadGame {
    // Name labels the case in failure output.
    const char* Name;
    std::string Text;
    std::size_t Moves;  // loaded, when a game is given
    bool GameGiven;
    // Place of the single problem, counted from 1. Columns count characters, not bytes, so in the
    // accented-comment and Latin-1 cases each non-ASCII letter takes one column.
    int Line, Column;
    const char* Message;
};

const TBadGame BadGames[] = {
    {"illegal move", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 Nc6 *\n", 2, true, 3, 13,
     "Ruch 2. Ke3 w wierszu 3 jest niedozwolony; wczytano partię do ruchu 1... e5 włącznie."},
    {"ambiguous move", "1. Nf3 d5 2. d4 Nf6\n3. Nd2 *", 4, true, 2, 4,
     "Ruch 3. Nd2 w wierszu 2 jest niejednoznaczny; wczytano partię do ruchu 2... Nf6 "
     "włącznie."},
    {"malformed move", "1. e4 e5 2. Nz9 *", 2, true, 1, 13,
     "Ruch 2. Nz9 w wierszu 1 ma błędny zapis; wczytano partię do ruchu 1... e5 włącznie."},
    {"illegal first move", "1. e5 *", 0, true, 1, 4,
     "Ruch 1. e5 w wierszu 1 jest niedozwolony; wczytano tylko pozycję początkową."},
    {"black's move", "[FEN \"4k3/8/8/8/8/8/8/4K2R b K - 0 9\"]\n9... Kf8 10. O-O-O Kg8 *", 1, true,
     2, 14,
     "Ruch 10. O-O-O w wierszu 2 jest niedozwolony; wczytano partię do ruchu 9... Kf8 włącznie."},
    {"unclosed comment", "[Event \"x\"]\n\n1. e4 {bez końca\n2. Nf3\n", 0, false, 3, 7,
     "Błąd składni w wierszu 3, kolumna 7: komentarz otwarty znakiem „{” nie jest zamknięty."},
    {"unclosed variation", "1. e4 (1. d4 d5 2. c4\n\n[Event \"B\"]\n1. d4 *", 0, false, 1, 7,
     "Błąd składni w wierszu 1, kolumna 7: wariant otwarty znakiem „(” nie jest zamknięty."},
    {"unopened variation", "1. e4 ) e5 *", 0, false, 1, 7,
     "Błąd składni w wierszu 1, kolumna 7: znak „)” nie zamyka żadnego wariantu."},
    {"tag without value", "[Event x]\n\n1. e4 *", 0, false, 1, 8,
     "Błąd składni w wierszu 1, kolumna 8: po nazwie znacznika powinna stać jego wartość w "
     "cudzysłowie."},
    {"tag without name", "[\"x\"]\n\n1. e4 *", 0, false, 1, 2,
     "Błąd składni w wierszu 1, kolumna 2: po znaku „[” powinna stać nazwa znacznika."},
    {"unclosed tag", "[Event \"x\"\n\n1. e4 *", 0, false, 3, 1,
     "Błąd składni w wierszu 3, kolumna 1: znacznik powinien kończyć się znakiem „]”."},
    {"unclosed string", "[Event \"x]\n1. e4 *", 0, false, 1, 8,
     "Błąd składni w wierszu 1, kolumna 8: napis nie jest zamknięty cudzysłowem przed końcem "
     "wiersza."},
    {"string among moves", "1. e4 \"e5\" *", 0, false, 1, 7,
     "Błąd składni w wierszu 1, kolumna 7: napis w cudzysłowie poza znacznikiem."},
    {"unexpected character", "{Żółć} 1. e4 @ e5 *", 0, false, 1, 14,
     "Błąd składni w wierszu 1, kolumna 14: nieoczekiwany znak „@”."},
    {"unexpected character after Latin-1", "{\xB5\xB5} 1. e4 @ e5 *", 0, false, 1, 12,
     "Błąd składni w wierszu 1, kolumna 12: nieoczekiwany znak „@”."},
    {"control character", "1. e4\x1b e5 *", 0, false, 1, 6,
     "Błąd składni w wierszu 1, kolumna 6: nieoczekiwany znak o kodzie 0x1B."},
    {"FEN tag that is no position", "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*", 0,
     false, 2, 1,
     "Znacznik FEN w wierszu 2 opisuje błędną pozycję: każda strona musi mieć dokładnie "
     "jednego króla."},
};

// Every bad game leaves the text as a whole accepted and indexed, and gives exactly one problem. A
// game that is given must hold exactly the moves before the fault and be unfinished.
TEST(PgnReader, ReportsBadGamesWithTheirPlace) {
    for (const TBadGame& c : BadGames) {
        const TGameText text(c.Text);
        ASSERT_FALSE(text.Refused()) << c.Name << ": " << text.Refusal().Message;
        ASSERT_GE(text.GameCount(), 1u) << c.Name;
        const TGameReading reading = text.ReadGame(0);
        EXPECT_EQ(reading.Game.has_value(), c.GameGiven) << c.Name;
        if (reading.Game) {
            EXPECT_EQ(reading.Game->Moves.size(), c.Moves) << c.Name;
            EXPECT_EQ(reading.Game->Result, TGameResult::Unfinished) << c.Name;
        }
        ASSERT_EQ(reading.Problems.size(), 1u) << c.Name;
        EXPECT_EQ(reading.Problems[0].Line, c.Line) << c.Name;
        EXPECT_EQ(reading.Problems[0].Column, c.Column) << c.Name;
        EXPECT_EQ(reading.Problems[0].Message, c.Message) << c.Name;
    }
}

// A game of 5002 legal half-moves (kings, rooks and knights wandering without
// a repetition): read up to the bound, with the place where it stopped.
TEST(PgnReader, ReadsALongGameUpToTheBound) {
    // NOTATION_TEST_DATA names the directory of test files, and the file is read whole into a
    // string.
    std::ifstream file(std::string(NOTATION_TEST_DATA) + "/long-game.pgn");
    std::stringstream text;
    text << file.rdbuf();
    const TGameReading reading = TGameText(text.str()).ReadGame(0);
    ASSERT_TRUE(reading.Game);
    // The game is still given, cut to MaxGameHalfMoves, and the bound yields one problem, not one
    // for each dropped move.
    EXPECT_EQ(reading.Game->Moves.size(), std::size_t(MaxGameHalfMoves));
    ASSERT_EQ(reading.Problems.size(), 1u);
    EXPECT_EQ(reading.Problems[0].Line, 448);
    EXPECT_EQ(reading.Problems[0].Column, 43);
    EXPECT_EQ(reading.Problems[0].Message,
              "Partia ma więcej niż 5000 półruchów; wczytano pierwsze 5000.");
}

TEST(PgnReader, AGameAfterABadOneStillReads) {
    // The first game's open variation leaves it with no game. The index still finds the second
    // game from its tag, and that game reads with its one move.
    const TGameText text("1. e4 (1. d4 d5 2. c4\n\n[Event \"B\"]\n1. d4 *");
    ASSERT_EQ(text.GameCount(), 2u);
    EXPECT_FALSE(text.ReadGame(0).Game);
    const TGameReading second = text.ReadGame(1);
    ASSERT_TRUE(second.Game);
    EXPECT_EQ(second.Game->Moves.size(), 1u);
}

// A refused text has no games. Empty covers nothing but a byte-order mark and white space. Binary
// covers NUL bytes, or a long run of control characters even with movetext after it. NotAGame
// covers prose alone or comments alone. BadFen carries the FEN reader's reason inside its message.
// TooLarge applies one byte past MaxGameTextSize.
TEST(GameText, RefusesTextThatHoldsNoGame) {
    const struct {
        const char* Name;
        std::string Text;
        TGameTextRefusal Refusal;
        const char* Message;
    } cases[] = {
        {"empty", "", TGameTextRefusal::Empty, "Plik jest pusty: nie ma w nim partii ani pozycji."},
        {"blank", "\xEF\xBB\xBF \r\n\t\n", TGameTextRefusal::Empty,
         "Plik jest pusty: nie ma w nim partii ani pozycji."},
        {"binary", std::string("PK\x03\x04\0\0\x08\0", 8) + "[Event", TGameTextRefusal::Binary,
         "Plik nie jest plikiem tekstowym: zawiera dane binarne."},
        {"control characters", std::string(200, '\x01') + "1. e4 *", TGameTextRefusal::Binary,
         "Plik nie jest plikiem tekstowym: zawiera dane binarne."},
        {"not a game", "Lista zakupów: mleko, chleb, masło.\n", TGameTextRefusal::NotAGame,
         "Plik nie zawiera partii w zapisie PGN ani pozycji w zapisie FEN."},
        {"comments only", "{nic} ; tylko komentarze\n", TGameTextRefusal::NotAGame,
         "Plik nie zawiera partii w zapisie PGN ani pozycji w zapisie FEN."},
        {"bad FEN", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
         TGameTextRefusal::BadFen,
         "Błędny zapis FEN: stroną na posunięciu może być „w” albo „b”, a nie „x”."},
        {"huge", std::string(MaxGameTextSize + 1, ' '), TGameTextRefusal::TooLarge,
         "Plik jest za duży: partie i pozycje można wczytać z pliku o rozmiarze do 64 MB."},
    };
    for (const auto& c : cases) {
        const TGameText text(c.Text);
        EXPECT_EQ(text.RefusalKind(), c.Refusal) << c.Name;
        EXPECT_EQ(text.Refusal().Message, c.Message) << c.Name;
        EXPECT_EQ(text.GameCount(), 0u) << c.Name;
        // ReadGame(0) on a refused text gives no game rather than failing.
        EXPECT_FALSE(text.ReadGame(0).Game) << c.Name;
    }
    // The size bound is inclusive: exactly MaxGameTextSize bytes pass.
    EXPECT_FALSE(GameTextTooLarge(MaxGameTextSize));
    EXPECT_TRUE(GameTextTooLarge(MaxGameTextSize + 1));
}

}  // namespace
