// A board of its own on which a game's moves are played again, to learn what
// each move did: check, mate or a draw. SAN needs the check marks, a game
// file its result, and reading a game the position before each move; the
// caller's board is never touched.
#pragma once

#include "chess/ChessGame.h"
#include "chess/GameMove.h"
#include "chess/GameStart.h"

class TGameReplay {
public:
    // The board starts at the given position. The move number is not taken:
    // no rule depends on it, and the record stays small.
    explicit TGameReplay(const TGameStart& start);
    TGameReplay(const TGameReplay&) = delete;
    TGameReplay& operator=(const TGameReplay&) = delete;

    const TChessGame& Game() const { return Game_; }
    // Plays the move with its promotion piece ('\0': a queen); false when the
    // board refuses it, and then nothing changes.
    bool Play(const TGameMove& move);

    // What the last move played did.
    bool GaveCheck() const { return Check_; }
    bool Mated() const { return Mate_; }
    bool Drawn() const { return Draw_; }

private:
    TChessGame Game_;
    bool Check_ = false;
    bool Mate_ = false;
    bool Draw_ = false;
};
