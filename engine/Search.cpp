// Iterative-deepening alpha-beta search in negamax form with a check
// extension, quiescence at the leaves, and move ordering by the previous
// principal variation, capture value and history.
#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/BestPlace.h"
#include "engine/ChessEngine.h"

namespace {

constexpr int PvBonus = 10000000;

}  // namespace

void TChessEngine::Think() {
    LoadBoard();
    PrepareEvalTables();
    for (auto& row : History_)
        for (int& entry : row) entry = 0;
    FollowPv_ = true;
    Nodes_ = 0;
    Aborted_ = false;
    int depth = std::clamp(Position_.SearchDepth, 1, 8);
    SaveRootLine();
    for (int d = 1; d <= depth; ++d) {
        if (Stopped()) break;
        FollowPv_ = true;
        RootLegalSeen_ = false;
        BudgetActive_ = d >= 2;
        int score = Search(-MateScore, MateScore, d);
        if (Stopped()) break;
        RootScore_ = score;
        RootHadLegalMove_ = RootLegalSeen_;
        SaveRootLine();
        if (OnIteration) OnIteration(d, score, Nodes_, Pv_[0], PvLength_[0]);
    }
    // A search cut short by the node budget keeps its last completed line.
    if (Aborted_) RestoreRootLine();
}

bool TChessEngine::Stopped() {
    return BudgetSpent() || StopRequested.load(std::memory_order_relaxed);
}

// The node budget of unusual positions; the first iteration always completes.
bool TChessEngine::BudgetSpent() {
    if (BudgetActive_ && Unusual_ && Nodes_ > UnusualNodeBudget) Aborted_ = true;
    return Aborted_;
}

// A node this deep, or whose list could not be held, is not expanded.
bool TChessEngine::BeyondTables() const {
    return Ply_ >= MaxPly - 1 || ListStart_[Ply_] > MoveStackSize;
}

int TChessEngine::Search(int alpha, int beta, int depth) {
    ++Nodes_;
    if (Stopped()) return 0;
    if (depth == 0) return Quiesce(alpha, beta, 0);
    PvLength_[Ply_] = Ply_;
    if (BeyondTables()) return Evaluate();
    TKingSafety& safety = Safety();
    bool inCheck = safety.Checkers != 0;
    if (inCheck) ++depth;
    GenerateMoves();
    if (FollowPv_) MarkPvMove();

    bool legal = false;
    for (int i = ListStart_[Ply_]; i < ListEnd_[Ply_]; ++i) {
        if (Stopped()) break;
        PickBest(i);
        TMove m = Moves_[i];
        if (!LegalHere(m, safety)) continue;
        MakeMove(m);
        legal = true;
        int x = -Search(-beta, -alpha, depth - 1);
        UndoMove();
        if (x > alpha) {
            // Unsigned, so that a counter run for days wraps instead of overflowing.
            int& history = History_[m.From][m.To];
            history = int(unsigned(history) + unsigned(depth));
            if (x >= beta) return beta;
            alpha = x;
            UpdatePv(m);
        }
    }
    if (Ply_ == 0) RootLegalSeen_ = legal;
    if (!legal) return inCheck ? Ply_ - MateScore : 0;
    return alpha;
}

int TChessEngine::Quiesce(int alpha, int beta, int quiescePly) {
    ++Nodes_;
    PvLength_[Ply_] = Ply_;
    if (quiescePly == 0)
        QuiesceTreeStart_ = Nodes_;
    else if (Nodes_ - QuiesceTreeStart_ > QuiesceTreeLimit)
        Unusual_ = true;
    if (BeyondTables() || (Unusual_ && (quiescePly >= UnusualQuiesceDepth || BudgetSpent())))
        return Evaluate();
    TKingSafety& safety = Safety();
    if (safety.Checkers) {
        // The line's move, and a second king's checks, are looked for in the full list.
        if (!FollowPv_ && safety.SingleKing)
            return QuiesceEvasions(alpha, beta, quiescePly, safety);
        GenerateMoves();
    } else {
        int standPat = Evaluate();
        if (standPat >= beta) return beta;
        if (standPat > alpha) alpha = standPat;
        GenerateCaptures();
    }
    if (FollowPv_) MarkPvMove();

    bool legal = false;
    for (int i = ListStart_[Ply_]; i < ListEnd_[Ply_]; ++i) {
        PickBest(i);
        TMove m = Moves_[i];
        if (!LegalHere(m, safety)) continue;
        legal = true;
        if (QuiesceReply(m, alpha, beta, quiescePly)) return beta;
    }
    if (!legal && safety.Checkers) return Ply_ - MateScore;
    return alpha;
}

// Searches the reply `m` and raises alpha to its score; true when that
// reaches beta.
bool TChessEngine::QuiesceReply(TMove m, int& alpha, int beta, int quiescePly) {
    MakeMove(m);
    int x = -Quiesce(-beta, -alpha, quiescePly + 1);
    UndoMove();
    if (x <= alpha) return false;
    if (x >= beta) return true;
    alpha = x;
    UpdatePv(m);
    return false;
}

// In check, a handful of the full list's thirty-odd moves are legal. They are
// listed alone and searched by falling score, which is the picking order of
// the full list as long as no two of them score alike.
int TChessEngine::QuiesceEvasions(int alpha, int beta, int quiescePly, TKingSafety& safety) {
    GenerateEvasions(safety);
    assert(EvasionsInPickingOrder(safety));
    int start = ListStart_[Ply_], end = ListEnd_[Ply_];
    if (start == end) return Ply_ - MateScore;
    for (int i = start; i < end; ++i) {
        if (StartsRunOfEqualScores(i)) OrderTiedAnswers(i);
        if (QuiesceReply(Moves_[i], alpha, beta, quiescePly)) return beta;
    }
    return alpha;
}

// Answers of equal score come up in the full list's picking in an order that
// depends on where its swaps have moved them. The picking moves an entry only
// when it reaches the entry's place while an entry scored higher is left, that
// is within the first `higher` places, and entries of one score come up in the
// order of their places once no higher one is left. So the full list is
// generated behind the answers, picked through its first `higher` places if an
// answer of the run starting at `first` stands there, and the run is put in
// the order of the answers' places after that. Quiescence leaves the history
// table alone, so the full list scores as it would have at the node's start.
void TChessEngine::OrderTiedAnswers(int first) {
    int start = ListStart_[Ply_], end = ListEnd_[Ply_], score = Scores_[first];
    int last = first;
    while (last < end && Scores_[last] == score) ++last;
    ListStart_[Ply_] = end;
    GenerateMoves();
    int fullEnd = ListEnd_[Ply_], higher = 0;
    for (int i = end; i < fullEnd; ++i) higher += Scores_[i] > score;
    // The place in the run of the answer that is the full list's entry i, -1 if none is.
    auto answerPlace = [&](int i) {
        for (int k = first; k < last; ++k)
            if (Moves_[k] == Moves_[i]) return k;
        return -1;
    };
    bool moves = false;
    for (int i = end; i < end + higher && !moves; ++i)
        moves = Scores_[i] == score && answerPlace(i) >= 0;
    if (moves)
        for (int i = end; i < end + higher; ++i) PickBest(i);
    // Only the moves change places: every score of the run is the same.
    for (int i = end + higher, next = first; next < last; ++i) {
        assert(i < fullEnd);
        int k = Scores_[i] == score ? answerPlace(i) : -1;
        if (k >= 0) std::swap(Moves_[k], Moves_[next++]);
    }
    ListStart_[Ply_] = start;
    ListEnd_[Ply_] = ListStart_[Ply_ + 1] = end;
}

// Whether place i of the current list is the first of two or more equal scores.
bool TChessEngine::StartsRunOfEqualScores(int i) const {
    int start = ListStart_[Ply_], end = ListEnd_[Ply_];
    return i + 1 < end && Scores_[i + 1] == Scores_[i] &&
           (i == start || Scores_[i - 1] != Scores_[i]);
}

#ifndef NDEBUG
// For the debug check of QuiesceEvasions: the answers, with each run of equal
// scores ordered as the search orders it, are the full list's legal moves in
// its picking order.
bool TChessEngine::EvasionsInPickingOrder(TKingSafety& s) {
    int start = ListStart_[Ply_], end = ListEnd_[Ply_];
    std::vector<TMoveEntry> answers = CurrentList();
    for (int i = start; i < end; ++i)
        if (StartsRunOfEqualScores(i)) OrderTiedAnswers(i);
    std::vector<TMoveEntry> ordered = CurrentList(), picked;
    GenerateMoves();
    for (int i = start; i < ListEnd_[Ply_]; ++i) {
        PickBest(i);
        if (LegalHere(Moves_[i], s)) picked.push_back({Moves_[i], Scores_[i]});
    }
    bool agree = ordered.size() == picked.size();
    for (std::size_t k = 0; agree && k < ordered.size(); ++k)
        agree = ordered[k].Move == picked[k].Move && ordered[k].Score == picked[k].Score;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        Moves_[start + int(k)] = answers[k].Move;
        Scores_[start + int(k)] = answers[k].Score;
    }
    ListEnd_[Ply_] = ListStart_[Ply_ + 1] = end;
    return agree;
}
#endif

// Raises the move of the previous line at this ply; only From and To count,
// and the line's length is not consulted.
void TChessEngine::MarkPvMove() {
    FollowPv_ = false;
    TMove line = Pv_[0][Ply_];
    for (int i = ListStart_[Ply_]; i < ListEnd_[Ply_]; ++i) {
        TMove m = Moves_[i];
        if (m.From == line.From && m.To == line.To) {
            Scores_[i] += PvBonus;
            FollowPv_ = true;
            return;
        }
    }
}

// Brings the highest-scored entry from i on to i; the earliest of equal scores
// wins. Every caller picks the places of a list in turn from its start, so the
// places before i hold the picks in falling order: an entry i that scores as
// much as the previous pick, or the last entry, is the next pick without a scan.
void TChessEngine::PickBest(int i) {
    int end = ListEnd_[Ply_];
    assert(i == ListStart_[Ply_] || Scores_[i - 1] >= Scores_[BestPlace(Scores_, i, end)]);
    if (i + 1 == end || (i > ListStart_[Ply_] && Scores_[i] == Scores_[i - 1])) return;
    int at = BestPlace(Scores_, i, end);
    if (at == i) return;
    std::swap(Moves_[i], Moves_[at]);
    std::swap(Scores_[i], Scores_[at]);
}

void TChessEngine::UpdatePv(TMove m) {
    int ply = Ply_;
    Pv_[ply][ply] = m;
    for (int j = ply + 1; j < PvLength_[ply + 1]; ++j) Pv_[ply][j] = Pv_[ply + 1][j];
    PvLength_[ply] = PvLength_[ply + 1];
}

void TChessEngine::SaveRootLine() {
    std::copy(Pv_[0], Pv_[0] + MaxPly, SavedLine_);
    SavedLength_ = PvLength_[0];
}

void TChessEngine::RestoreRootLine() {
    std::copy(SavedLine_, SavedLine_ + MaxPly, Pv_[0]);
    PvLength_[0] = SavedLength_;
}
