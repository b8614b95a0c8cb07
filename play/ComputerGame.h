// The board's rules with computer play: the built-in engine on its worker
// thread, or moves asked of the host (a custom engine). Needs no display: the
// widget derives from it and adds the view.
//
// A search works on a copy of the game taken when it starts, and its answer
// arrives later as a call on the main thread carrying the move and the number
// of the search. Every stop, and so every change of the game, raises that
// number: an answer of an older search, or one for a position the game has
// since left, is dropped. Nothing here runs the event loop or waits for it.
#pragma once

#include <cstdint>
#include <memory>

#include "chess/ChessGame.h"
#include "play/ChessThread.h"

class TComputerGame : public TChessGame {
public:
    // A board edited in a form designer has no engine.
    explicit TComputerGame(bool designing = false);
    // Ends the worker, whatever it is doing; answers still on their way find nothing.
    ~TComputerGame() override;

    // Halts computer play: a search under way is abandoned, its answer dropped.
    // Returns once the worker has left the search.
    void StopThinking() override;
    // Lets the computer move if it is its turn and the game is not over.
    void StartThinking() override;

    // True from the start of a search until its move is made or it is abandoned.
    bool Thinking() const override { return awaitingAnswer_; }
    void SetThinkingPriority(TThreadPriority value) override;

    // The component's message hook and its 500 ms timer: both ask a custom
    // engine again for a move while it is the computer's turn.
    void HandleMessage();
    void TimerTick();

    TChessThread* Engine() const { return Engine_.get(); }
    bool ComputerToMove() const;

protected:
    // True while the board's stored settings are being applied.
    virtual bool Loading() const { return false; }
    bool Designing() const { return Designing_; }
    // Ends and joins the worker now; a derived class calls it first thing in its
    // destructor, before anything a move reaches goes.
    void EndEngine();

private:
    void StartSearch();
    void TakeAnswer(const TSearchAnswer& answer);
    TSearchPosition CurrentSearchPosition() const;
    bool StillAt(const TSearchPosition& position) const;
    void AskCustomEngine();
    bool MayAskCustomEngine() const;

    bool Designing_;
    std::uint64_t generation_ = 0;
    bool awaitingAnswer_ = false;
    TSearchPosition searched_;  // what the awaited answer is for
    // Answers on their way hold a weak reference: once we are gone, they find nothing.
    std::shared_ptr<TComputerGame> alive_{this, [](TComputerGame*) {}};
    std::unique_ptr<TChessThread> Engine_;
};
