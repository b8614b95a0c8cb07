/*
 * Replays moves on a board of its own, learning check, mate and draw through the board's
 * callbacks. Play clears the three flags before each move and restores them when the board refuses
 * it.
 */
#include "chess/GameReplay.h"

TGameReplay::TGameReplay(const TGameStart& start) {
    TGameStart numbered = start;
    numbered.MoveNumber = 1;
    Game_.SetAnimateMoves(false);
    Game_.SetUpGame(numbered);
    Game_.OnCheck = [this](TChessGame&, Square, Square) { Check_ = true; };
    Game_.OnMate = [this](TChessGame&, Square, Square) { Mate_ = true; };
    Game_.OnDraw = [this](TChessGame&) { Draw_ = true; };
}

bool TGameReplay::Play(const TGameMove& move) {
    const bool check = Check_, mate = Mate_, draw = Draw_;
    Check_ = Mate_ = Draw_ = false;
    // '\0', or any letter the board does not take as a promotion piece, becomes 'q'.
    const char promotion = TChessGame::IsPromotionLetter(move.Promotion) ? move.Promotion : 'q';
    if (Game_.MakeMove(move.From, move.To, promotion)) return true;
    Check_ = check, Mate_ = mate, Draw_ = draw;
    return false;
}
