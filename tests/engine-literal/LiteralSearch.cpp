// The reference engine's search: iterative deepening over a fixed-depth
// alpha-beta with check extension, quiescence, principal-variation and
// history ordering.
#include <algorithm>
#include <cassert>

#include "tests/engine-literal/LiteralEngine.h"

// Each call reloads the board from Position, clears History and resets the node count once. The
// count therefore accumulates across all iterations of one Think.
void TLiteralEngine::Think() {
    LoadBoard();
    PrepareEvalTables();
    for (auto& row : History)
        for (int& v : row) v = 0;
    FollowPv = true;
    NodeCount = 0;
    RootLegal = true;

    // For example, SearchDepth 0 searches as depth 1, and 12 searches as depth 8.
    const int n = std::clamp(Position.SearchDepth, 1, 8);
    for (int d = 1; d <= n; ++d) {
        // A stop skips the rest of the iterations instead of breaking the loop. An iteration cut
        // short keeps LastRootScore and its report from being updated.
        if (StopRequested) continue;
        // Each iteration starts by following the line left in Pv by the previous one.
        FollowPv = true;
        const int score = Search(-10000, 10000, d);
        if (StopRequested) continue;
        LastRootScore = score;
        if (OnIteration) OnIteration(d, score, NodeCount, PvLine(), PvLineLength());
    }
}

int TLiteralEngine::Search(int alpha, int beta, int depth) {
    // A depth-0 call is counted here and again in Quiesce, so every leaf counts twice.
    ++NodeCount;
    if (StopRequested) return 0;
    if (depth == 0) return Quiesce(alpha, beta);
    // The line at this ply is emptied before any early return, so a parent's UpdatePv never copies
    // a stale line.
    PvLength[Ply] = Ply;
    if (PlyLimitReached()) return Evaluate();

    const bool inCheck = InCheck(SideToMove);
    // A side in check is searched one ply deeper.
    if (inCheck) ++depth;
    GenerateMoves();
    if (ListOverflowed()) return Evaluate();
    if (FollowPv) MarkPvMove();

    bool legalSeen = false;
    for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
        if (StopRequested) break;
        PickBest(i);
        const TMove m = MoveStack[i].Move;
        if (!DoMove(m)) continue;
        legalSeen = true;
        const int x = -Search(-beta, -alpha, depth - 1);
        UndoMove();
        if (x > alpha) {
            // History grows by depth for every move that raises alpha, including moves that cut
            // off.
            History[m.From][m.To] += depth;
            // The search is fail-hard: a cutoff returns beta itself.
            if (x >= beta) return beta;
            alpha = x;
            UpdatePv(m);
        }
    }

    if (Ply == 0 && !StopRequested) RootLegal = legalSeen;
    // Mate is scored as Ply - 10000, so a quicker mate scores higher. A mate at ply 1 gives -9999
    // to the mated side and 9999 at the root.
    if (!legalSeen) return inCheck ? Ply - 10000 : 0;
    return alpha;
}

int TLiteralEngine::Quiesce(int alpha, int beta) {
    ++NodeCount;
    PvLength[Ply] = Ply;
    if (PlyLimitReached()) return Evaluate();

    const bool inCheck = InCheck(SideToMove);
    // When in check there is no stand-pat, and every move is searched so that a mate can be seen.
    if (inCheck) {
        GenerateMoves();
    } else {
        const int standPat = Evaluate();
        if (standPat >= beta) return beta;
        if (standPat > alpha) alpha = standPat;
        GenerateCaptures();
    }
    if (ListOverflowed()) return Evaluate();
    if (FollowPv) MarkPvMove();

    bool legalSeen = false;
    for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
        PickBest(i);
        const TMove m = MoveStack[i].Move;
        if (!DoMove(m)) continue;
        legalSeen = true;
        const int x = -Quiesce(-beta, -alpha);
        UndoMove();
        if (x > alpha) {
            if (x >= beta) return beta;
            alpha = x;
            UpdatePv(m);
        }
    }

    // Without check, a node with no legal capture keeps its stand-pat score in alpha.
    if (!legalSeen && inCheck) return Ply - 10000;
    return alpha;
}

// The node's line becomes the move followed by the child's line.
void TLiteralEngine::UpdatePv(TMove m) {
    Pv[Ply][Ply] = m;
    for (int j = Ply + 1; j < PvLength[Ply + 1]; ++j) Pv[Ply][j] = Pv[Ply + 1][j];
    PvLength[Ply] = PvLength[Ply + 1];
}

// Only From and To are compared: the line's promotion piece is not, so the
// first promotion on that square (the knight) is the one lifted.
void TLiteralEngine::MarkPvMove() {
    FollowPv = false;
    // The move is taken from the root line at this ply. FollowPv stays on only if the move is
    // found in this list.
    const TMove line = Pv[0][Ply];
    for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
        const TMove m = MoveStack[i].Move;
        if (m.From == line.From && m.To == line.To) {
            // Adding 10000000 lifts the move above every capture score, which lies near 1000000.
            MoveStack[i].Score += 10000000;
            FollowPv = true;
            return;
        }
    }
}

void TLiteralEngine::PickBest(int i) {
    int best = i;
    for (int j = i + 1; j < ListEnd[Ply]; ++j)
        if (MoveStack[j].Score > MoveStack[best].Score) best = j;
    std::swap(MoveStack[i], MoveStack[best]);
}
