// Whole games written as PGN, against the export format written out by hand;
// and, where Debian's pgn-extract is installed, read back by it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chess/GameText.h"
#include "chess/PgnWriter.h"
#include "tests/notation/NotationTestSupport.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/LongGame.h"

namespace {

TRecordedGame GameOf(const std::string& fen, const std::string& moves) {
    TChessGame game;
    if (!fen.empty()) SetUpFen(game, fen);
    PlaySquares(game, moves);
    return RecordGame(game);
}

constexpr char FoolsMate[] = "F2F3 E7E5 G2G4 D8H4";
// Sam Loyd's stalemate in ten moves.
constexpr char LoydsStalemate[] =
    "E2E3 A7A5 D1H5 A8A6 H5A5 H7H5 H2H4 A6H6 A5C7 F7F6 C7D7 E8F7 D7B7 D8D3 B7B8 D3H7 B8C8 F7G6 "
    "C8E6";

struct TWriteCase {
    const char* Name;
    const char* Fen;
    const char* Moves;
    const char* Pgn;
};

const TWriteCase WriteCases[] = {
    {"mate", "", FoolsMate,
     "[Event \"?\"]\n"
     "[Site \"?\"]\n"
     "[Date \"2026.12.11\"]\n"
     "[Round \"-\"]\n"
     "[White \"Kolvar (głębokość 3)\"]\n"
     "[Black \"Jan Kowalski\"]\n"
     "[Result \"0-1\"]\n"
     "[PlyCount \"4\"]\n"
     "\n"
     "1. f3 e5 2. g4 Qh4# 0-1\n"
     "\n"},
    {"stalemate", "", LoydsStalemate,
     "[Event \"?\"]\n"
     "[Site \"?\"]\n"
     "[Date \"2026.12.11\"]\n"
     "[Round \"-\"]\n"
     "[White \"Kolvar (głębokość 3)\"]\n"
     "[Black \"Jan Kowalski\"]\n"
     "[Result \"1/2-1/2\"]\n"
     "[PlyCount \"19\"]\n"
     "\n"
     "1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3\n"
     "8. Qxb8 Qh7 9. Qxc8 Kg6 10. Qe6 1/2-1/2\n"
     "\n"},
    {"set up with Black to move, no mating material", "r3k3/8/8/8/8/8/8/4K3 b q - 3 40",
     "E8C8 E1E2 D8D2 E2D2",
     "[Event \"?\"]\n"
     "[Site \"?\"]\n"
     "[Date \"2026.12.11\"]\n"
     "[Round \"-\"]\n"
     "[White \"Kolvar (głębokość 3)\"]\n"
     "[Black \"Jan Kowalski\"]\n"
     "[Result \"1/2-1/2\"]\n"
     "[FEN \"r3k3/8/8/8/8/8/8/4K3 b q - 3 40\"]\n"
     "[PlyCount \"4\"]\n"
     "[SetUp \"1\"]\n"
     "\n"
     "40... O-O-O 41. Ke2 Rd2+ 42. Kxd2 1/2-1/2\n"
     "\n"},
};

TEST(PgnWriter, WritesWholeGamesInTheExportFormat) {
    for (const TWriteCase& c : WriteCases) {
        TRecordedGame game = GameOf(c.Fen, c.Moves);
        game.SetTag("White", "Kolvar (głębokość 3)");
        game.SetTag("Black", "Jan Kowalski");
        game.SetTag("Date", "2026.12.11");
        EXPECT_EQ(WritePgn(game), c.Pgn) << c.Name;
    }
}

// Tags the game does not have get their defaults, other tags come in ASCII
// order, strings are escaped and stay on their line, and an unfinished game
// ends in "*".
TEST(PgnWriter, OrdersAndEscapesTags) {
    TRecordedGame game = GameOf("", "E2E4 E7E5 G1F3 B8C6 F1B5 A7A6 E1G1");
    game.SetTag("White", "Jan \"Szybki\" Kowalski\\");
    game.SetTag("TimeControl", "40/7200");
    game.SetTag("Event", "Turniej\tklubowy\n");
    game.SetTag("Annotator", "Kolvar");
    game.SetTag("Result", "1-0");  // follows from the game, not from the tags
    game.SetTag("bad name", "x");
    EXPECT_EQ(WritePgn(game),
              "[Event \"Turniej klubowy \"]\n"
              "[Site \"?\"]\n"
              "[Date \"????.??.??\"]\n"
              "[Round \"-\"]\n"
              "[White \"Jan \\\"Szybki\\\" Kowalski\\\\\"]\n"
              "[Black \"?\"]\n"
              "[Result \"*\"]\n"
              "[Annotator \"Kolvar\"]\n"
              "[PlyCount \"7\"]\n"
              "[TimeControl \"40/7200\"]\n"
              "\n"
              "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. O-O *\n"
              "\n");
}

TEST(PgnWriter, KeepsLinesShorterThan80Characters) {
    TChessGame board;
    ASSERT_TRUE(PlayLongGame(board, 120));
    const std::string pgn = WritePgn(RecordGame(board));
    std::size_t start = 0, lines = 0;
    while (start < pgn.size()) {
        const std::size_t end = pgn.find('\n', start);
        const std::string line = pgn.substr(start, end - start);
        EXPECT_LT(line.size(), 80u) << line;
        if (!line.empty()) {
            EXPECT_NE(line.front(), ' ') << line;
            EXPECT_NE(line.back(), ' ') << line;
        }
        start = end + 1;
        ++lines;
    }
    EXPECT_GT(lines, 20u);
}

// Games of random legal moves (a fixed seed), promotions to every piece among them.
std::vector<TRecordedGame> RandomGames(int count, int halfMoves) {
    std::mt19937 random(20261212);
    std::vector<TRecordedGame> games;
    for (int g = 0; g < count; ++g) {
        TChessGame game;
        for (int ply = 0; ply < halfMoves; ++ply) {
            std::vector<TGameMove> legal;
            for (Square from = 1; from <= 64; ++from)
                for (Square to = 1; to <= 64; ++to)
                    if (game.IsLegalMove(from, to))
                        legal.push_back({from, to, "QRBN"[random() % 4]});
            if (legal.empty()) break;
            const TGameMove move = legal[random() % legal.size()];
            game.MakeMove(move.From, move.To, move.Promotion);
        }
        games.push_back(RecordGame(game));
    }
    return games;
}

TEST(PgnWriter, RandomGamesReadBackTheSame) {
    for (const TRecordedGame& game : RandomGames(20, 200)) {
        const TGameReading reading = TGameText(WritePgn(game)).ReadGame(0);
        ASSERT_TRUE(reading.Game);
        EXPECT_TRUE(reading.Problems.empty());
        EXPECT_EQ(reading.Game->Moves, game.Moves);
        EXPECT_EQ(reading.Game->Result, game.Result);
    }
}

// The words of a text, one space between, as output of tools that wrap lines
// their own way compares.
std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string word, words;
    while (in >> word) words += (words.empty() ? "" : " ") + word;
    return words;
}

// What pgn-extract says of a PGN file: the moves in its own SAN, and anything
// it finds wrong.
std::string PgnExtractMoves(const std::string& pgnExtract, const std::string& pgn) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kolvar-pgn-" + std::to_string(::getpid()));
    std::ofstream(file) << pgn;
    const std::string command = pgnExtract + " -s --notags " + file.string() + " 2>&1";
    const std::string output = CommandOutput(command);
    std::filesystem::remove(file);
    return output;
}

// pgn-extract replays the moves on its own board and writes them in its own
// SAN: for a game Kolvar wrote it must report nothing and give the same moves.
TEST(PgnWriter, PgnExtractReadsWhatIsWritten) {
    const std::string pgnExtract = "/usr/games/pgn-extract";
    if (!std::filesystem::exists(pgnExtract)) GTEST_SKIP() << "pgn-extract is not installed";
    std::vector<std::string> written;
    for (const TWriteCase& c : WriteCases) written.push_back(WritePgn(GameOf(c.Fen, c.Moves)));
    for (const TRecordedGame& game : RandomGames(20, 200)) written.push_back(WritePgn(game));
    for (const std::string& pgn : written) {
        const std::string moves = pgn.substr(pgn.find("\n\n") + 2);
        EXPECT_EQ(Words(PgnExtractMoves(pgnExtract, pgn)), Words(moves)) << pgn;
    }
}

}  // namespace
