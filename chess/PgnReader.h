// Reading PGN text: finding its games without playing them, for a list to
// choose from and for counting, and reading one game with its moves played on
// the board's rules. Lenient in form: comments ({...} and ;), NAGs and "!?"
// marks, nested variations (only the main line is read), "%" lines, games
// without tags or without a result, the move forms ReadSan takes. Text before
// the first game and between games that cannot start one is passed over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/RecordedGame.h"

// Ten times the half-moves of the longest games ever played: a longer game is
// read up to here. Reading and loading a game take time that grows with the
// square of its length (the repetition test looks back through the record);
// at this bound they take about a second.
inline constexpr int MaxGameHalfMoves = 5000;
// Games listed from one text at most.
inline constexpr std::size_t MaxListedGames = 100000;

// A problem for the user: where it is (line and column from 1; 0 when it
// concerns the whole text) and the Polish message, which names the place too.
struct TNotationProblem {
    int Line = 0;
    int Column = 0;
    std::string Message;
};

// One game read. Without a game nothing can be loaded and Problems says why.
// With one, a problem means the game stops before its first bad move.
struct TGameReading {
    std::optional<TRecordedGame> Game;
    std::vector<TNotationProblem> Problems;
};

// What a list of games shows of one game.
struct TGameSummary {
    std::string Event, White, Black, Date;  // the tags, empty when absent
    std::string Result;                     // the tag, else the game's last token, else "*"
    std::string FirstMoves;                 // "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6", as written
    int Line = 1;                           // where the game starts
};

// Where a game starts in the text, and its summary.
struct TPgnGameEntry {
    std::size_t Offset = 0;
    int Line = 1;
    int Column = 1;
    TGameSummary Summary;
};

struct TPgnIndex {
    std::vector<TPgnGameEntry> Games;
    bool MoreGames = false;  // the text has more games than were listed
};

// Finds the games of the text; a game with a syntax error is listed too, and
// reading it reports the error.
TPgnIndex IndexPgn(std::string_view text, std::size_t maxGames = MaxListedGames);

// Reads the game that starts at the entry. A syntax error anywhere in it, or a
// FEN tag that is no position, gives no game. An illegal, ambiguous or
// malformed move gives the game up to the move before it, with a problem that
// names the move and its line. Tags and the result come as written; the result
// is unfinished when not all moves were read.
TGameReading ReadPgnGame(std::string_view text, const TPgnGameEntry& entry);
