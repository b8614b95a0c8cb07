/*
 * Holds what the board's record lacks: opened tags, the start day and a just-ended game. The board
 * is referenced, never owned. BoardGame rebuilds the record from the board on every call and then
 * adds the opened tags or the tags made for a game begun here.
 */
#include "app/GameSession.h"

#include "app/GameTags.h"
#include "chess/ChessGame.h"

TGameSession::TGameSession(const TChessGame& board) : Board_(board) {
    BeginNew();
}

void TGameSession::BeginNew() {
    Started_ = QDate::currentDate();
    Opened_.reset();
}

void TGameSession::BeginOpened(const TRecordedGame& game) {
    BeginNew();
    // A game without tags leaves Opened_ reset by BeginNew, so it is tagged as begun here today.
    if (!game.Tags.empty()) Opened_ = game;
    // BeginNew keeps Ended_; opening a game clears it, so saving then gives the board's game.
    Ended_.reset();
}

void TGameSession::GameEnded() {
    Ended_ = BoardGame();
}

void TGameSession::ListShowsBoard() {
    Ended_.reset();
}

TRecordedGame TGameSession::GameToSave() const {
    return Ended_ ? *Ended_ : BoardGame();
}

TRecordedGame TGameSession::BoardGame() const {
    TRecordedGame game = RecordGame(Board_);
    if (!Opened_) {
        game.Tags = TagsOfGameHere(Board_, Started_);
        return game;
    }
    game.Tags = Opened_->Tags;
    // The opened result stays only while the start and the moves are exactly those opened; after
    // any further move, RecordGame's result is kept.
    if (game.Start == Opened_->Start && game.Moves == Opened_->Moves) game.Result = Opened_->Result;
    return game;
}
