// The legal answers to a check, for quiescence. The full generator lists some
// thirty moves of which a handful answer the check; this one lists only those
// (the king's steps to safe squares, and the other pieces' moves that take the
// checker or step between it and the king), ordered by falling score. Each
// entry has the move and score the full list gives it; only its place differs.
#include <cassert>

#include "engine/ChessEngine.h"
#include "engine/GenerationConstants.h"

// The moves of the pieces other than the king onto one square: taking the
// checker there or stepping between it and the king.
void TChessEngine::AddMovesOnto(int to) {
    const TBitboard* own = Pieces_[Side_];
    TBitboard attackers = AttackersOf(to, Side_, Occupied_[White] | Occupied_[Black]);
    // A pawn reaches the checker's square by taking, an empty square by a push.
    if ((Occupied_[XSide_] >> to) & 1) {
        for (TBitboard b = attackers & own[Pawn]; b;) AddMove(PopLowest(b), to, mfPawn | mfCapture);
    } else {
        AddPawnStepsOnto(to);
    }
    int out = ListEnd_[Ply_];
    for (TBitboard movers = attackers & ~(own[Pawn] | own[King]); movers;) {
        int from = PopLowest(movers);
        AppendMove(out, from, to, Piece_[from]);
    }
    ListEnd_[Ply_] = out;
}

// A pawn's push onto an empty square: a single step, or a double step over an
// empty square (the generator allows it from the pawn's first rank too).
void TChessEngine::AddPawnStepsOnto(int to) {
    TBitboard pawns = Pieces_[Side_][Pawn];
    int step = Side_ == White ? 8 : -8;
    int from = to + step;
    if (from < 0 || from > 63) return;
    if ((pawns >> from) & 1) {
        AddMove(from, to, mfPawn);
        return;
    }
    int start = from + step;
    bool firstRanks = Side_ == White ? start >= 48 && start <= 63 : start >= 0 && start <= 15;
    if (firstRanks && Piece_[from] == Empty && ((pawns >> start) & 1))
        AddMove(start, to, mfPawn | mfDoublePush);
}

// The king's steps to squares no enemy piece attacks once it has left its own.
void TChessEngine::AddKingEscapes(int king) {
    int out = ListEnd_[Ply_];
    for (TBitboard targets = KingTargets_[king] & ~Occupied_[Side_]; targets;) {
        int to = PopLowest(targets);
        if (KingStepVerdict(to) == TVerdict::Legal) AppendMove(out, king, to, King);
    }
    ListEnd_[Ply_] = out;
}

// Lists the legal answers to the check of `s`, highest score first.
void TChessEngine::GenerateEvasions(TKingSafety& s) {
    assert(s.Checkers && s.SingleKing);
    ListEnd_[Ply_] = ListStart_[Ply_];
    // Against two checkers only the king can move.
    for (TBitboard b = s.Evasions; b;) AddMovesOnto(PopLowest(b));
    AddEnPassant();
    KeepLegal(s);
    AddKingEscapes(s.King);
    SortByScore();
    ListStart_[Ply_ + 1] = ListEnd_[Ply_];
}

// Drops the entries of the current list that leave the king attacked.
void TChessEngine::KeepLegal(TKingSafety& s) {
    int kept = ListStart_[Ply_];
    for (int i = kept; i < ListEnd_[Ply_]; ++i) {
        if (!LegalHere(Moves_[i], s)) continue;
        Moves_[kept] = Moves_[i];
        Scores_[kept++] = Scores_[i];
    }
    ListEnd_[Ply_] = kept;
}

// Sorts the current list by falling score; it holds a handful of entries, so
// an insertion sort does.
void TChessEngine::SortByScore() {
    int start = ListStart_[Ply_];
    for (int i = start + 1; i < ListEnd_[Ply_]; ++i) {
        TMove m = Moves_[i];
        int score = Scores_[i], j = i;
        for (; j > start && Scores_[j - 1] < score; --j) {
            Moves_[j] = Moves_[j - 1];
            Scores_[j] = Scores_[j - 1];
        }
        Moves_[j] = m;
        Scores_[j] = score;
    }
}
