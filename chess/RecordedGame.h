// A whole game as a value: where it started, its moves with their promotion
// pieces, its PGN tags and its result. It is made from a board's record or
// read from a file, written as PGN, and loaded onto a board to become the
// game played there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chess/GameMove.h"
#include "chess/GameStart.h"

class TChessGame;

struct TPgnTag {
    std::string Name;
    std::string Value;  // UTF-8, without escapes
};

// The value of the first tag of that name, or an empty text when there is none.
std::string TagValue(const std::vector<TPgnTag>& tags, std::string_view name);

// Result, SetUp, FEN and PlyCount: tags that follow from the game. The reader
// drops them from a game's tags; the writer writes them from the game itself.
bool IsDerivedTag(std::string_view name);

enum class TGameResult { Unfinished, WhiteWins, BlackWins, Draw };

// "1-0", "0-1", "1/2-1/2" or "*".
std::string ResultText(TGameResult result);
// The result a PGN result token names; false for any other text.
bool ReadResult(std::string_view text, TGameResult& result);

struct TRecordedGame {
    TGameStart Start;
    std::vector<TGameMove> Moves;
    // The tags as given (Event, Site, Date, White, ...), without the derived
    // ones (IsDerivedTag).
    std::vector<TPgnTag> Tags;
    TGameResult Result = TGameResult::Unfinished;

    // The tag's value, or an empty text when there is none.
    std::string Tag(std::string_view name) const;
    // Gives the tag a value, adding it when it is not there.
    void SetTag(std::string_view name, std::string value);
};

// The board's recorded game, from its first recorded position to its last,
// whatever position the board shows; no tags. Its result is the board's own
// judgement of the last move: mate 1-0 or 0-1; stalemate, threefold
// repetition or no mating material 1/2-1/2; anything else unfinished. May be
// called from the board's OnMate and OnDraw handlers, before a new game
// replaces the one that has just ended.
TRecordedGame RecordGame(const TChessGame& game);

// Makes the recorded game the board's game: halts computer play, sets up the
// start and plays each move with its promotion piece, stopping at the first
// move the board refuses. While it plays, moves are not animated and the
// board raises no event (no mate or draw handler starts a new game); once
// done the board is repainted, which raises OnPaint. The board then shows the
// last position, and back, forward and GotoMove walk through the game.
// PromotionPiece stays as it was. Answers the number of half-moves played.
int LoadGame(TChessGame& game, const TRecordedGame& record);

// Shows the position after the half-move on line `line` (from 0) of the
// board's move list, whatever move and side the game started at; false for a
// line the list does not have.
bool GotoAfterListLine(TChessGame& game, int line);
