#include "play/ComputerGame.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/core/MainThreadDispatcher.h"

TComputerGame::TComputerGame(bool designing) : Designing_(designing) {
    if (designing) return;
    // Runs on the worker: the answer is only posted, with what it carries.
    Engine_ = std::make_unique<TChessThread>(
        [alive = std::weak_ptr<TComputerGame>(alive_)](const TSearchAnswer& answer) {
            MainThreadDispatcher().Post([alive, answer] {
                if (const auto game = alive.lock()) game->TakeAnswer(answer);
            });
        });
}

TComputerGame::~TComputerGame() {
    EndEngine();
}

void TComputerGame::EndEngine() {
    alive_.reset();
    Engine_.reset();
}

bool TComputerGame::ComputerToMove() const {
    return (ComputerPlaysWhite() && WhiteToMove()) || (ComputerPlaysBlack() && !WhiteToMove());
}

void TComputerGame::StopThinking() {
    assert(IsMainThread());
    ++generation_;
    awaitingAnswer_ = false;
    if (Engine_) Engine_->Stop();
    SetHalted(true);
}

void TComputerGame::StartThinking() {
    if (Designing_ || Loading() || GameOver()) return;
    if (!CustomEngine()) {
        if (Engine_ && !awaitingAnswer_ && ComputerToMove()) StartSearch();
        return;
    }
    if (ComputerToMove() && OnCalculateMove && !Halted()) AskCustomEngine();
}

// Everything the search needs is copied here, on the main thread: a setting
// changed while it runs applies to the next search.
void TComputerGame::StartSearch() {
    TSearchRequest request;
    request.Position = CurrentSearchPosition();
    request.Priority = ThinkingPriority();
    request.Generation = generation_;
    searched_ = request.Position;
    awaitingAnswer_ = true;
    Engine_->Search(request);
}

TSearchPosition TComputerGame::CurrentSearchPosition() const {
    TSearchPosition position;
    std::copy_n(Board(), BoardCells, position.Board);
    position.WhiteToMove = WhiteToMove();
    position.CastlingAllowed = CastlingAllowed();
    position.EnPassant = EnPassant();
    position.SearchDepth = SearchDepth();
    return position;
}

bool TComputerGame::StillAt(const TSearchPosition& position) const {
    return std::memcmp(position.Board + 1, Board() + 1, SquareCount) == 0 &&
           position.WhiteToMove == WhiteToMove() && position.CastlingAllowed == CastlingAllowed() &&
           position.EnPassant == EnPassant();
}

// The engine's move, made exactly as it chose it, promotion piece included.
// A move the board refuses, or no move at all, leaves the computer waiting
// until it is started again; a move made lets it play on, also into a new
// game that a mate or draw handler has started during the move.
void TComputerGame::TakeAnswer(const TSearchAnswer& answer) {
    if (answer.Generation != generation_ || !awaitingAnswer_) return;
    awaitingAnswer_ = false;
    if (!answer.HasMove || !StillAt(searched_)) return;
    const TMove move = answer.Move;
    if (MakeMove(Square(move.From + 1), Square(move.To + 1), PromotionLetter(move.Promote)))
        StartThinking();
}

void TComputerGame::AskCustomEngine() {
    Square oldSq = None, newSq = None;
    OnCalculateMove(*this, oldSq, newSq);
    if (Halted()) return;  // the handler stopped play
    if (!MakeMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(*this, oldSq, newSq);
}

void TComputerGame::SetThinkingPriority(TThreadPriority value) {
    TChessGame::SetThinkingPriority(value);
    if (Engine_) Engine_->SetPriority(value);
}

bool TComputerGame::MayAskCustomEngine() const {
    return !Halted() && CustomEngine() && ComputerToMove() && !Designing_ && !Loading();
}

void TComputerGame::HandleMessage() {
    if (MayAskCustomEngine()) StartThinking();
}

void TComputerGame::TimerTick() {
    if (MayAskCustomEngine()) StartThinking();
}
