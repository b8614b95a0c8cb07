// The reference engine's board: geometry tables, loading the position, the
// two move generators, making and taking back moves, and perft.
#include "tests/engine-literal/LiteralEngine.h"

#include <cassert>
#include <utility>

namespace {

constexpr int FileOfIndex(int i) {
    return i % 8;
}
constexpr bool OnBoard(int i) {
    return i >= 0 && i < 64;
}
// Square values run one above the 0..63 index of Color and Piece, as Board is read at i + 1 in
// LoadBoard.
constexpr int Idx(Square sq) {
    return sq - 1;
}

}  // namespace

TLiteralEngine::TLiteralEngine() {
    InitTables();
}

void TLiteralEngine::InitTables() {
    InitGeometry();
    InitEvalTables();
}

void TLiteralEngine::InitGeometry() {
    // A 12 x 10 mailbox holds -1 everywhere but the 8 x 8 block at rows 2 to 9, columns 1 to 8,
    // which holds the index; Mailbox64 maps back, index 0 to 21. A step off the block lands on -1:
    // from index 7 (entry 28), +1 reaches 29, column 9. Two border rows at each end keep knight
    // jumps of 21 inside the 120 entries.
    for (int e = 0; e < 120; ++e) Mailbox[e] = -1;
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) Mailbox[10 * (r + 2) + (f + 1)] = 8 * r + f;
    for (int i = 0; i < 64; ++i) Mailbox64[i] = 21 + 10 * (i / 8) + (i % 8);

    // Row p of the table lists the step offsets of kind p. Row 0 has none, as pawns are generated
    // and tested for attacks separately, and only kinds with Slides set repeat a step along a ray.
    const bool slides[6] = {false, false, true, true, true, false};
    const int counts[6] = {0, 8, 4, 4, 8, 8};
    const int directions[6][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},         {-21, -19, -12, -8, 8, 12, 19, 21},
        {-11, -9, 9, 11, 0, 0, 0, 0},     {-10, -1, 1, 10, 0, 0, 0, 0},
        {-11, -10, -9, -1, 1, 9, 10, 11}, {-11, -10, -9, -1, 1, 9, 10, 11}};
    for (int p = 0; p < 6; ++p) {
        Slides[p] = slides[p];
        DirectionCount[p] = counts[p];
        for (int d = 0; d < 8; ++d) Directions[p][d] = directions[p][d];
    }

    // Each castling right is one bit of Castle (1, 2, 4, 8 as LoadBoard sets them); a move from or
    // to one of these squares clears the bits it ends. E1 (12) clears 1 and 2, H1 (14) clears 1,
    // so a rook captured at home also loses its right.
    for (int i = 0; i < 64; ++i) CastleMask[i] = 15;
    CastleMask[Idx(A8)] = 7;
    CastleMask[Idx(E8)] = 3;
    CastleMask[Idx(H8)] = 11;
    CastleMask[Idx(A1)] = 13;
    CastleMask[Idx(E1)] = 12;
    CastleMask[Idx(H1)] = 14;

    const int values[6] = {100, 300, 300, 500, 900, 10000};
    for (int p = 0; p < 6; ++p) PieceValue[p] = values[p];
}

void TLiteralEngine::LoadBoard() {
    for (int i = 0; i < 64; ++i) {
        // The character's code decides the colour: 'B' to 'R' is White, 'b' to 'r' is Black,
        // anything else is empty.
        const unsigned char c = static_cast<unsigned char>(Position.Board[i + 1]);
        if (c >= 66 && c <= 82)
            Color[i] = White;
        else if (c >= 98 && c <= 114)
            Color[i] = Black;
        else
            Color[i] = Empty;
        // The kind comes from the lower-cased letter; letters other than the six give Empty.
        const unsigned char lower = (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
        switch (lower) {
            case 'p':
                Piece[i] = Pawn;
                break;
            case 'n':
                Piece[i] = Knight;
                break;
            case 'b':
                Piece[i] = Bishop;
                break;
            case 'r':
                Piece[i] = Rook;
                break;
            case 'q':
                Piece[i] = Queen;
                break;
            case 'k':
                Piece[i] = King;
                break;
            default:
                Piece[i] = Empty;
                break;
        }
    }
    SideToMove = Position.WhiteToMove ? White : Black;
    XSide = 1 - SideToMove;

    // Rights the position does not bear out (king or rook away from its
    // square) are dropped, so that no castling appears from nowhere.
    auto holds = [this](Square sq, int colour, int piece) {
        return Color[Idx(sq)] == colour && Piece[Idx(sq)] == piece;
    };
    const CastleSet rights = Position.CastlingAllowed;
    Castle = 0;
    if ((rights & CastleBit(WhiteKingSide)) && holds(E1, White, King) && holds(H1, White, Rook))
        Castle |= 1;
    if ((rights & CastleBit(WhiteQueenSide)) && holds(E1, White, King) && holds(A1, White, Rook))
        Castle |= 2;
    if ((rights & CastleBit(BlackKingSide)) && holds(E8, Black, King) && holds(H8, Black, Rook))
        Castle |= 4;
    if ((rights & CastleBit(BlackQueenSide)) && holds(E8, Black, King) && holds(A8, Black, Rook))
        Castle |= 8;

    // EnPassant is a Square value, one above the index; a value of 0 gives -1, which
    // GenerateEnPassant reads as no square.
    EpSquare = int(Position.EnPassant) - 1;
    // Resets the move stack, so LoadBoard must come before generating or making moves; earlier
    // undo entries are dropped.
    Ply = 0;
    ListStart[0] = 0;
}

// Tries every piece of bySide. Pawn attacks are index offsets: a White pawn at i hits i - 9 and i
// - 7, a Black one i + 7 and i + 9. The file tests stop wrap-around, so a White pawn at i = 48
// (file 0) hits only 41.
bool TLiteralEngine::Attacked(int sq, int bySide) const {
    for (int i = 0; i < 64; ++i) {
        if (Color[i] != bySide) continue;
        if (Piece[i] == Pawn) {
            if (bySide == White) {
                if (FileOfIndex(i) != 0 && i - 9 == sq) return true;
                if (FileOfIndex(i) != 7 && i - 7 == sq) return true;
            } else {
                if (FileOfIndex(i) != 0 && i + 7 == sq) return true;
                if (FileOfIndex(i) != 7 && i + 9 == sq) return true;
            }
            continue;
        }
        const int p = Piece[i];
        if (p == Empty) continue;
        for (int d = 0; d < DirectionCount[p]; ++d) {
            int n = i;
            for (;;) {
                // Walks each ray until it leaves the board, reaches sq, meets any piece, or takes
                // one step for a non-slider; sq counts as reached even when occupied.
                n = Mailbox[Mailbox64[n] + Directions[p][d]];
                if (n == -1) break;
                if (n == sq) return true;
                if (Color[n] != Empty) break;
                if (!Slides[p]) break;
            }
        }
    }
    return false;
}

// Only the first king of that colour is tested; a side without a king is never in check.
bool TLiteralEngine::InCheck(int side) const {
    for (int i = 0; i < 64; ++i)
        if (Color[i] == side && Piece[i] == King) return Attacked(i, 1 - side);
    return false;
}

void TLiteralEngine::GenerateMoves() {
    // The list for this ply starts where the previous ply's ended, and ListStart[Ply + 1] is set
    // past it so a deeper ply cannot overwrite it. Castling is added from the rights alone; DoMove
    // checks the path.
    ListEnd[Ply] = ListStart[Ply];
    for (int i = 0; i < 64; ++i) {
        if (Color[i] != SideToMove) continue;
        if (Piece[i] == Pawn)
            GeneratePawn(i, false);
        else
            GeneratePiece(i, false);
    }
    GenerateCastling();
    GenerateEnPassant();
    ListStart[Ply + 1] = ListEnd[Ply];
}

// Produces captures plus the quiet pushes onto the last row, which become promotions, and en
// passant, but never castling.
void TLiteralEngine::GenerateCaptures() {
    ListEnd[Ply] = ListStart[Ply];
    for (int i = 0; i < 64; ++i) {
        if (Color[i] != SideToMove) continue;
        if (Piece[i] == Pawn)
            GeneratePawn(i, true);
        else
            GeneratePiece(i, true);
    }
    GenerateEnPassant();
    ListStart[Ply + 1] = ListEnd[Ply];
}

// Pawns on their own back rank or beyond cannot arise in a game; the range
// tests only keep such a board from reading outside the arrays.
void TLiteralEngine::GeneratePawn(int i, bool capturesOnly) {
    const int f = FileOfIndex(i);
    if (SideToMove == White) {
        if (f != 0 && OnBoard(i - 9) && Color[i - 9] == Black) AddMove(i, i - 9, 17);
        if (f != 7 && OnBoard(i - 7) && Color[i - 7] == Black) AddMove(i, i - 7, 17);
        // A blocked or off-board square ahead ends the pawn's moves; its captures have already
        // been added.
        if (!OnBoard(i - 8) || Color[i - 8] != Empty) return;
        if (capturesOnly) {
            // Indices 8 to 15 push onto row 0, the White promotion row that AddMove tests for.
            if (i <= 15) AddMove(i, i - 8, 16);
            return;
        }
        AddMove(i, i - 8, 16);
        // A double push comes only from indices 48 to 55, and only over the empty square checked
        // above.
        if (i >= 48 && Color[i - 16] == Empty) AddMove(i, i - 16, 24);
    } else {
        if (f != 0 && OnBoard(i + 7) && Color[i + 7] == White) AddMove(i, i + 7, 17);
        if (f != 7 && OnBoard(i + 9) && Color[i + 9] == White) AddMove(i, i + 9, 17);
        if (!OnBoard(i + 8) || Color[i + 8] != Empty) return;
        if (capturesOnly) {
            if (i >= 48) AddMove(i, i + 8, 16);
            return;
        }
        AddMove(i, i + 8, 16);
        if (i <= 15 && Color[i + 16] == Empty) AddMove(i, i + 16, 24);
    }
}

void TLiteralEngine::GeneratePiece(int i, bool capturesOnly) {
    const int p = Piece[i];
    if (p == Empty) return;
    for (int d = 0; d < DirectionCount[p]; ++d) {
        int n = i;
        for (;;) {
            n = Mailbox[Mailbox64[n] + Directions[p][d]];
            if (n == -1) break;
            if (Color[n] == XSide) {
                // An enemy piece ends the ray with a capture; an own piece ends it with nothing.
                AddMove(i, n, mfCapture);
                break;
            }
            if (Color[n] == SideToMove) break;
            if (!capturesOnly) AddMove(i, n, 0);
            if (!Slides[p]) break;
        }
    }
}

void TLiteralEngine::GenerateCastling() {
    if (SideToMove == White) {
        if (Castle & 1) AddMove(Idx(E1), Idx(G1), mfCastle);
        if (Castle & 2) AddMove(Idx(E1), Idx(C1), mfCastle);
    } else {
        if (Castle & 4) AddMove(Idx(E8), Idx(G8), mfCastle);
        if (Castle & 8) AddMove(Idx(E8), Idx(C8), mfCastle);
    }
}

void TLiteralEngine::GenerateEnPassant() {
    const int e = EpSquare;
    // The capturing pawn stands diagonally behind EpSquare from its own side: for White at e + 7
    // (file f - 1) or e + 9 (file f + 1), hence the file tests.
    if (e == -1) return;
    const int f = FileOfIndex(e);
    auto pawnOf = [this](int sq, int colour) {
        return OnBoard(sq) && Color[sq] == colour && Piece[sq] == Pawn;
    };
    if (SideToMove == White) {
        if (f != 0 && pawnOf(e + 7, White)) AddMove(e + 7, e, 21);
        if (f != 7 && pawnOf(e + 9, White)) AddMove(e + 9, e, 21);
    } else {
        if (f != 0 && pawnOf(e - 9, Black)) AddMove(e - 9, e, 21);
        if (f != 7 && pawnOf(e - 7, Black)) AddMove(e - 7, e, 21);
    }
}

void TLiteralEngine::AddMove(int from, int to, std::uint8_t flags) {
    // Moves flagged mfPawn that reach the far row are replaced by four promotion entries.
    if ((flags & mfPawn) &&
        ((SideToMove == White && to <= 7) || (SideToMove == Black && to >= 56))) {
        AddPromotions(from, to, flags);
        return;
    }
    assert(ListEnd[Ply] < MoveStackSize + MaxListLength);
    TMoveEntry& entry = MoveStack[ListEnd[Ply]++];
    entry.Move = TMove{std::uint8_t(from), std::uint8_t(to), 0, flags};
    // Captures score 1000000 + 10 * victim kind - attacker kind, so a higher victim kind ranks
    // first and a lower attacker kind breaks ties: victim kind 4 taken by kind 0 scores 1000040.
    // Quiet moves take their History count.
    if (flags & mfCapture)
        entry.Score = 1000000 + 10 * Piece[to] - Piece[from];
    else
        entry.Score = History[from][to];
}

void TLiteralEngine::AddPromotions(int from, int to, std::uint8_t flags) {
    for (int promote = Knight; promote <= Queen; ++promote) {
        assert(ListEnd[Ply] < MoveStackSize + MaxListLength);
        TMoveEntry& entry = MoveStack[ListEnd[Ply]++];
        entry.Move = TMove{std::uint8_t(from), std::uint8_t(to), std::uint8_t(promote),
                           std::uint8_t(flags | mfPromotion)};
        // Promotions score by the piece chosen, whatever stands on the target, so the queen
        // promotion scores highest of the four.
        entry.Score = 1000000 + 10 * promote;
    }
}

// The castling king's path: empty and not attacked where the rules demand;
// when it is, the rook is moved across.
bool TLiteralEngine::CastlingPathFree(int to) {
    // Kingside castling needs F and G empty and unattacked; queenside needs B, C and D empty but
    // only C and D unattacked. DoMove checks the king's own square. On success the rook has
    // already moved and DoMove then moves the king; on failure nothing changes.
    auto empty = [this](Square sq) { return Color[Idx(sq)] == Empty; };
    auto safe = [this](Square sq) { return !Attacked(Idx(sq), XSide); };
    auto moveRook = [this](Square from, Square to, int colour) {
        Color[Idx(to)] = colour;
        Piece[Idx(to)] = Rook;
        Color[Idx(from)] = Empty;
        Piece[Idx(from)] = Empty;
    };
    if (to == Idx(G1)) {
        if (!(empty(F1) && empty(G1) && safe(F1) && safe(G1))) return false;
        moveRook(H1, F1, White);
    } else if (to == Idx(C1)) {
        if (!(empty(B1) && empty(C1) && empty(D1) && safe(C1) && safe(D1))) return false;
        moveRook(A1, D1, White);
    } else if (to == Idx(G8)) {
        if (!(empty(F8) && empty(G8) && safe(F8) && safe(G8))) return false;
        moveRook(H8, F8, Black);
    } else if (to == Idx(C8)) {
        if (!(empty(B8) && empty(C8) && empty(D8) && safe(C8) && safe(D8))) return false;
        moveRook(A8, D8, Black);
    }
    return true;
}

bool TLiteralEngine::DoMove(TMove m) {
    assert(Ply < MaxPly);
    const int from = m.From, to = m.To;
    if (m.Flags & mfCastle) {
        // A rejected castle returns before anything is pushed, so the caller must not call
        // UndoMove for it.
        if (InCheck(SideToMove)) return false;
        if (!CastlingPathFree(to)) return false;
    }

    // Captured is what stood on the target: Empty for quiet moves and for en passant, whose pawn
    // UndoMove restores from the flag.
    UndoStack[Ply] = TUndoEntry{m, Piece[to], Castle, EpSquare};
    ++Ply;
    Castle = Castle & CastleMask[from] & CastleMask[to];

    // This is the passed-over square: White moves toward lower indices, so it is to + 8.
    if (m.Flags & mfDoublePush)
        EpSquare = SideToMove == White ? to + 8 : to - 8;
    else
        EpSquare = -1;

    Color[to] = SideToMove;
    Piece[to] = (m.Flags & mfPromotion) ? m.Promote : Piece[from];
    Color[from] = Empty;
    Piece[from] = Empty;

    if (m.Flags & mfEnPassant) {
        const int taken = SideToMove == White ? to + 8 : to - 8;
        Color[taken] = Empty;
        Piece[taken] = Empty;
    }

    std::swap(SideToMove, XSide);
    // After the swap XSide is the side that moved. If its king is left attacked, the move is
    // undone and reported illegal, with the board as before.
    if (InCheck(XSide)) {
        UndoMove();
        return false;
    }
    return true;
}

void TLiteralEngine::UndoMove() {
    assert(Ply > 0);
    // Swapping back first makes SideToMove the mover again, as the restores below assume.
    std::swap(SideToMove, XSide);
    --Ply;
    const TUndoEntry& u = UndoStack[Ply];
    Castle = u.Castle;
    EpSquare = u.EpSquare;
    const TMove m = u.Move;
    const int from = m.From, to = m.To;

    Color[from] = SideToMove;
    // A promoted piece goes back as a pawn.
    Piece[from] = (m.Flags & mfPromotion) ? Pawn : Piece[to];

    if (u.Captured == Empty) {
        Color[to] = Empty;
        Piece[to] = Empty;
    } else {
        Color[to] = XSide;
        Piece[to] = u.Captured;
    }

    // The rook returns from the square CastlingPathFree put it on.
    if (m.Flags & mfCastle) {
        auto rookBack = [this](Square from, Square to) {
            Color[Idx(to)] = SideToMove;
            Piece[Idx(to)] = Rook;
            Color[Idx(from)] = Empty;
            Piece[Idx(from)] = Empty;
        };
        if (to == Idx(G1)) rookBack(F1, H1);
        if (to == Idx(C1)) rookBack(D1, A1);
        if (to == Idx(G8)) rookBack(F8, H8);
        if (to == Idx(C8)) rookBack(D8, A8);
    }

    if (m.Flags & mfEnPassant) {
        const int taken = SideToMove == White ? to + 8 : to - 8;
        // The pawn taken en passant belonged to the opponent, now XSide.
        Color[taken] = XSide;
        Piece[taken] = Pawn;
    }
}

// Copies the list last generated at the current ply.
std::vector<TMoveEntry> TLiteralEngine::CurrentList() const {
    return std::vector<TMoveEntry>(MoveStack + ListStart[Ply], MoveStack + ListEnd[Ply]);
}

std::vector<TMoveEntry> TLiteralEngine::GeneratedMoves() {
    GenerateMoves();
    return CurrentList();
}

std::vector<TMoveEntry> TLiteralEngine::GeneratedCaptures() {
    GenerateCaptures();
    return CurrentList();
}

// Counts the leaves of the legal move tree to depth, skipping illegal moves; a branch that hits
// the ply limit or the list capacity counts 0. Each ply's list stays fixed while deeper plies
// build theirs after it.
std::uint64_t TLiteralEngine::Perft(int depth) {
    if (depth == 0) return 1;
    if (PlyLimitReached()) return 0;
    GenerateMoves();
    if (ListOverflowed()) return 0;
    std::uint64_t leaves = 0;
    for (int i = ListStart[Ply]; i < ListEnd[Ply]; ++i) {
        if (!DoMove(MoveStack[i].Move)) continue;
        leaves += Perft(depth - 1);
        UndoMove();
    }
    return leaves;
}
