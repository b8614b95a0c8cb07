// The promotion piece of a user's move: the pawn dropped on its last rank
// waits for the chooser, whose answer plays the move or puts the pawn back.
#include "widget/ChessBrd.h"
#include "widget/PromotionChooser.h"

void TChessBrd::CreatePromotionChooser() {
    promotionChooser_ = new TPromotionChooser(*this);
    promotionChooser_->OnChosen = [this](char piece) { PromotionChosen(piece); };
    promotionChooser_->OnGivenUp = [this] { PromotionGivenUp(); };
}

bool TChessBrd::ChoosingPromotion() const {
    return promotionChooser_->IsOpen();
}

bool TChessBrd::IsPromotionDrop(Square from, Square to) const {
    return PromotesOn(PieceAt(from), to);
}

// The piece serves this move only: PromotionPiece stays for the computer.
void TChessBrd::PromotionChosen(char piece) {
    const Square from = promotionChooser_->FromSq(), to = promotionChooser_->ToSq();
    promotionChooser_->Close();
    UserMove(from, to, piece);
}

// The pawn goes back to its square as after a drop on it: no move, no event.
void TChessBrd::PromotionGivenUp() {
    const Square from = promotionChooser_->FromSq();
    promotionChooser_->Close();
    DrawSquare(from);
    DrawPiece(from, PieceAt(from));
    DrawGridLines();
}

void TChessBrd::StopThinking() {
    if (promotionChooser_ && promotionChooser_->IsOpen()) PromotionGivenUp();
    TComputerGame::StopThinking();
}
