// Static evaluation: a per-search piece-square table built from the root
// position, summed over the pieces (kept up to date as moves are made), plus
// the pawn-structure and rook-file terms, in hundredths of a pawn for the side
// to move.
#include "engine/ChessEngine.h"

namespace {

constexpr int PhaseThreshold = 1400;

// The files next to each file of a bit set of files.
constexpr unsigned NeighbourFiles(unsigned files) {
    return ((files << 1) | (files >> 1)) & 0xFFu;
}

// The pieces of a set that have another piece of the set on their file.
TBitboard SharingAFile(TBitboard pieces) {
    TBitboard ahead = pieces >> 8, behind = pieces << 8;
    for (int shift = 8; shift <= 32; shift *= 2) {
        ahead |= ahead >> shift;
        behind |= behind << shift;
    }
    return pieces & (ahead | behind);
}

}  // namespace

void TChessEngine::PrepareEvalTables() {
    for (auto& color : PieceSquare_)
        for (auto& piece : color)
            for (int& entry : piece) entry = 0;
    for (int i = 0; i < 64; ++i) {
        for (int c = White; c <= Black; ++c) {
            int sq = c == White ? i : FlipTable_[i];
            PieceSquare_[c][Pawn][i] = PawnTable_[sq] + PieceValue_[Pawn];
            PieceSquare_[c][Knight][i] = MinorTable_[sq] + PieceValue_[Knight];
            PieceSquare_[c][Bishop][i] = MinorTable_[sq] + PieceValue_[Bishop];
            PieceSquare_[c][Rook][i] = PieceValue_[Rook];
            PieceSquare_[c][Queen][i] = PieceValue_[Queen];
        }
    }
    // The king's table and the pawn shield depend on the opponent's material
    // at the root; a side without a king keeps the square found before it.
    int kingSquare = 0;
    for (int c = White; c <= Black; ++c) {
        int o = 1 - c;
        int material = 0;
        for (int piece = Knight; piece <= King; ++piece)
            material += PieceValue_[piece] * CountSquares(Pieces_[o][piece]);
        if (Pieces_[c][King]) kingSquare = HighestSquare(Pieces_[c][King]);
        bool middleGame = material > PhaseThreshold;
        int kingFile = kingSquare % 8;
        for (int i = 0; i < 64; ++i) {
            int sq = c == White ? i : FlipTable_[i];
            PieceSquare_[c][King][i] = middleGame ? KingMiddleTable_[sq] : KingEndTable_[sq];
            if (middleGame && kingFile >= 5) PieceSquare_[c][Pawn][i] += KingSideShield_[sq];
            if (middleGame && kingFile <= 2) PieceSquare_[c][Pawn][i] += QueenSideShield_[sq];
        }
    }
    SumPieceSquares();
    // Every entry starts as the one of a board without pawns, which it then is.
    constexpr TPawnEntry noPawns = {
        0, 0, {0, 0}, {{15, 15, 15, 15, 15, 15, 15, 15}, {15, 15, 15, 15, 15, 15, 15, 15}}};
    for (TPawnEntry& entry : PawnCache_) entry = noPawns;
}

void TChessEngine::SumPieceSquares() {
    for (int c = White; c <= Black; ++c) {
        PsqSum_[c] = 0;
        for (int piece = Pawn; piece <= King; ++piece)
            for (TBitboard b = Pieces_[c][piece]; b;)
                PsqSum_[c] += PieceSquare_[c][piece][PopLowest(b)];
    }
}

// Each pawn of a file with two or more pays 5; a pawn with no pawn of its side
// on the files beside pays 20, and 10 more if no enemy pawn stands on its own
// file; a pawn with no enemy pawn on its file or those beside is passed and
// counts its table entry twice more.
int TChessEngine::PawnTerms(int color, unsigned ownFiles, unsigned otherFiles) const {
    TBitboard own = Pieces_[color][Pawn];
    unsigned isolatedFiles = ownFiles & ~NeighbourFiles(ownFiles);
    unsigned passedFiles = ownFiles & ~(otherFiles | NeighbourFiles(otherFiles));
    int score = -5 * CountSquares(SharingAFile(own)) -
                20 * CountSquares(own & SquaresOnFiles(isolatedFiles)) -
                10 * CountSquares(own & SquaresOnFiles(isolatedFiles & ~otherFiles));
    for (TBitboard passed = own & SquaresOnFiles(passedFiles); passed;)
        score += 2 * PieceSquare_[color][Pawn][PopLowest(passed)];
    return score;
}

int TChessEngine::Evaluate() const {
    TBitboard whitePawns = Pieces_[White][Pawn], blackPawns = Pieces_[Black][Pawn];
    std::uint64_t key = whitePawns * 0x9E3779B97F4A7C15ull ^ blackPawns * 0xC2B2AE3D27D4EB4Full;
    TPawnEntry& entry = PawnCache_[key >> (64 - PawnCacheBits)];
    if (entry.White != whitePawns || entry.Black != blackPawns) FillPawnEntry(entry);
    int white = PsqSum_[White] + entry.Score[White] + RookTerms(White, entry);
    int black = PsqSum_[Black] + entry.Score[Black] + RookTerms(Black, entry);
    return Side_ == White ? white - black : black - white;
}

void TChessEngine::FillPawnEntry(TPawnEntry& entry) const {
    TBitboard whitePawns = Pieces_[White][Pawn], blackPawns = Pieces_[Black][Pawn];
    unsigned whiteFiles = FilesOf(whitePawns), blackFiles = FilesOf(blackPawns);
    entry.White = whitePawns;
    entry.Black = blackPawns;
    entry.Score[White] = PawnTerms(White, whiteFiles, blackFiles);
    entry.Score[Black] = PawnTerms(Black, blackFiles, whiteFiles);
    // A rook gains 10 on a file without a pawn of its side and 5 more if the
    // file has no pawn at all.
    for (int f = 0; f < 8; ++f) {
        bool noPawn = !((whiteFiles | blackFiles) >> f & 1);
        entry.RookBonus[White][f] = (whiteFiles >> f & 1) ? 0 : noPawn ? 15 : 10;
        entry.RookBonus[Black][f] = (blackFiles >> f & 1) ? 0 : noPawn ? 15 : 10;
    }
}

int TChessEngine::RookTerms(int color, const TPawnEntry& entry) const {
    int score = 0;
    for (TBitboard rooks = Pieces_[color][Rook]; rooks;)
        score += entry.RookBonus[color][PopLowest(rooks) % 8];
    return score;
}
