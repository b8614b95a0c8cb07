// Starting a game at a given position, as a FEN line or a PGN game's set-up
// describes it.
#include <algorithm>

#include "chess/ChessGame.h"
#include "chess/Letters.h"

namespace {

char SquareLetter(const std::string& position, int index) {
    if (index >= int(position.size())) return ' ';
    return IsPieceLetter(position[index]) ? position[index] : ' ';
}

}  // namespace

void TChessGame::SetUpGame(const TGameStart& start) {
    // A new game first (which halts computer play and clears the game-over
    // flag), then everything the start says in place of the standard start.
    ResetGame();
    Board_[0] = ' ';
    for (int k = 0; k < SquareCount; ++k) Board_[k + 1] = SquareLetter(start.Position, k);

    WhiteToMove_ = start.WhiteToMove;
    CurrentMove_ = std::clamp(start.MoveNumber, 1, MaxStartMoveNumber);
    FirstMove_ = LastMove_ = CurrentMove_;
    FirstWhiteToMove_ = LastWhiteToMove_ = WhiteToMove_;
    CastlingAllowed_ = start.Castling & AllCastlingRights;
    EnPassant_ = OnEnPassantRank(start.EnPassant) ? start.EnPassant : None;
    FirstHalfmoveClock_ = std::clamp(start.HalfmoveClock, 0, MaxHalfmoveClock);

    // The repetition test reads only this game's entries: the old game's
    // record is dropped to free its memory. The new one holds the start at once.
    GameRecord_.assign(2, {});
    RecordPosition(WritableEntry(CurrentMove_, WhiteToMove_ ? 0 : 1));
    Paint();
}
