// What the window knows of the game beyond the board's record: the tags it was
// opened with, or the day it began here; and a game that has just ended while
// the move list still shows it, which saving and copying then give.
#pragma once

#include <QDate>
#include <optional>

#include "chess/RecordedGame.h"

class TChessGame;

class TGameSession {
public:
    explicit TGameSession(const TChessGame& board);

    // A new game begins here today.
    void BeginNew();
    // The board's game is the one opened: a game with tags keeps them, and
    // its result while its moves are those opened; one without tags (a
    // position) counts as begun here today.
    void BeginOpened(const TRecordedGame& game);
    // The board's game has just ended (called from its mate and draw events,
    // before a new game replaces it); it stays the game to save until the
    // move list shows the board's game again.
    void GameEnded();
    void ListShowsBoard();

    // The game as saving and copying give it: with its tags and result.
    TRecordedGame GameToSave() const;

private:
    TRecordedGame BoardGame() const;

    const TChessGame& Board_;
    QDate Started_;
    std::optional<TRecordedGame> Opened_;
    std::optional<TRecordedGame> Ended_;
};
