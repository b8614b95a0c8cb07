// Writing and reading SAN on the board's rules.
#include "chess/San.h"

#include <cstdlib>
#include <optional>

#include "chess/ChessGame.h"
#include "chess/GameReplay.h"
#include "chess/Letters.h"

namespace {

// --- Characters -------------------------------------------------------------

bool IsLowerFile(char c) {
    return c >= 'a' && c <= 'h';
}

// Also takes upper-case files, for the move list's "E2-E4"; only ParseSquares uses it, since in
// SAN an upper-case "B" is a bishop.
bool IsAnyFile(char c) {
    return IsLowerFile(c) || (c >= 'A' && c <= 'H');
}

bool IsRankDigit(char c) {
    return c >= '1' && c <= '8';
}

// The letter at the start of a piece's move: upper case only ("b" is a file);
// a pawn's "P" is taken too.
bool IsSanPieceLetter(char c) {
    return c == 'N' || c == 'B' || c == 'R' || c == 'Q' || c == 'K' || c == 'P';
}

bool Contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// Expects a file letter of either case and a rank digit that were checked before: 'E' and '4' give
// file 5, rank 4.
Square SquareFrom(char file, char rank) {
    return TChessGame::SquareFromFileRank(Lower(file) - 'a' + 1, rank - '0');
}

// --- Writing ------------------------------------------------------------------

// The origin's file, rank or both, as far as other legal moves to the same
// square by the same kind of piece need it.
std::string Disambiguation(const TChessGame& game, Square from, Square to) {
    // Rivals are other squares holding the same piece letter, so the same colour, that can legally
    // reach the target. Rooks on a1 and h1 going to d1 differ in file, giving "Rad1"; rooks on a1
    // and a5 going to a3 share the file, so the rank is used, giving "R1a3".
    bool rival = false, sameFile = false, sameRank = false;
    for (Square sq = 1; sq <= SquareCount; ++sq) {
        if (sq == from || game.PieceAt(sq) != game.PieceAt(from) || !game.IsLegalMove(sq, to))
            continue;
        rival = true;
        sameFile |= TChessGame::FileOf(sq) == TChessGame::FileOf(from);
        sameRank |= TChessGame::RankOf(sq) == TChessGame::RankOf(from);
    }
    const std::string square = SquareText(from);
    if (!rival) return {};
    if (!sameFile) return square.substr(0, 1);
    if (!sameRank) return square.substr(1, 1);
    return square;
}

// The move's own letter when IsPromotionLetter takes it, else the board's PromotionPiece; either
// way it is upper-cased for the written SAN.
char ResolvedPromotion(const TChessGame& game, const TGameMove& move) {
    const char chosen =
        TChessGame::IsPromotionLetter(move.Promotion) ? move.Promotion : game.PromotionPiece();
    return Upper(chosen);
}

// --- Reading --------------------------------------------------------------------

struct TSanPattern {
    // Chooses the resolver ReadSan calls; the comments beside the fields tell which kind reads
    // them. PieceLetter starts as 'P', so a move without a piece letter is a pawn's.
    enum TKind { Castling, Squares, Piece } Kind = Piece;
    bool QueenSide = false;  // Castling
    Square From = None;      // Squares
    char PieceLetter = 'P';  // Piece: upper case
    int FromFile = 0;        // Piece: 0 when not given
    int FromRank = 0;
    Square To = None;
    char Promotion = '\0';  // upper case, or none named
};

// Drops "+", "#", "!" and "?" marks and an "e.p." from the end.
std::string_view WithoutMarks(std::string_view text) {
    while (!text.empty() && Contains("+#!?", text.back())) text.remove_suffix(1);
    // Marks are dropped before the "e.p.", so "exd6e.p.+" becomes "exd6"; a text that is only
    // "e.p." is kept and fails later.
    constexpr std::string_view enPassant = "e.p.";
    if (text.size() > enPassant.size() && text.substr(text.size() - enPassant.size()) == enPassant)
        text.remove_suffix(enPassant.size());
    return text;
}

std::optional<TSanPattern> ParseCastling(std::string_view text) {
    // Zeros and lower-case o are read as O, so "0-0" and "o-o-o" match; five characters means the
    // queen side.
    std::string normal(text);
    for (char& c : normal)
        if (c == '0' || c == 'o') c = 'O';
    if (normal != "O-O" && normal != "O-O-O") return std::nullopt;
    TSanPattern pattern;
    pattern.Kind = TSanPattern::Castling;
    pattern.QueenSide = normal.size() == 5;
    return pattern;
}

// "", "Q", "=Q" (either case): the promotion at the end of a move.
bool ParsePromotion(std::string_view rest, char& piece) {
    // An empty rest leaves piece as it was; the callers' piece starts as '\0', meaning none named.
    if (!rest.empty() && rest.front() == '=') rest.remove_prefix(1);
    if (rest.empty()) return true;
    if (rest.size() != 1 || !Contains("QRBNqrbn", rest[0])) return false;
    piece = Upper(rest[0]);
    return true;
}

// "e2e4", "e2-e4", "E2-E4", "e7e8q": a move by its two squares. "B1d2" is a
// bishop's SAN, so an upper-case "B" origin needs an upper-case target.
std::optional<TSanPattern> ParseSquares(std::string_view text) {
    if (text.size() < 4 || !IsAnyFile(text[0]) || !IsRankDigit(text[1])) return std::nullopt;
    std::size_t i = 2;
    // One optional separator between the squares, so "e2-e4" and "e2xe4" read like "e2e4".
    if (Contains("-x:", text[i])) ++i;
    if (i + 2 > text.size() || !IsAnyFile(text[i]) || !IsRankDigit(text[i + 1]))
        return std::nullopt;
    // Without this, "B1d2" would read as the square move from b1 to d2; refused here, it is read
    // by ParsePieceMove as a bishop from rank 1. "B1-D2" stays a square move.
    if (text[0] == 'B' && IsLowerFile(text[i])) return std::nullopt;
    TSanPattern pattern;
    pattern.Kind = TSanPattern::Squares;
    pattern.From = SquareFrom(text[0], text[1]);
    pattern.To = SquareFrom(text[i], text[i + 1]);
    if (!ParsePromotion(text.substr(i + 2), pattern.Promotion)) return std::nullopt;
    return pattern;
}

// "Nf3", "Nbd7", "R1a3", "Qh4xe1", "exd5", "e8=Q", "Pe4".
std::optional<TSanPattern> ParsePieceMove(std::string_view text) {
    // Peels the text from both ends: piece letter, promotion, target, then origin file, origin
    // rank and one separator; anything left over is malformed. "Qh4xe1" gives target e1, file 8,
    // rank 4.
    TSanPattern pattern;
    if (!text.empty() && IsSanPieceLetter(text[0])) {
        pattern.PieceLetter = text[0];
        text.remove_prefix(1);
    }
    // A piece move otherwise ends in a rank digit, so a trailing piece letter of either case is a
    // promotion ("e8q"). Only a pawn may carry one, so "Ne8=Q" is malformed.
    if (!text.empty() && Contains("QRBNqrbn", text.back())) {
        pattern.Promotion = Upper(text.back());
        text.remove_suffix(1);
        if (!text.empty() && text.back() == '=') text.remove_suffix(1);
        if (pattern.PieceLetter != 'P') return std::nullopt;
    }
    // The target's file must be lower case, so "NF3" is malformed.
    if (text.size() < 2 || !IsLowerFile(text[text.size() - 2]) || !IsRankDigit(text.back()))
        return std::nullopt;
    pattern.To = SquareFrom(text[text.size() - 2], text.back());
    text.remove_suffix(2);
    if (!text.empty() && IsLowerFile(text.front())) {
        pattern.FromFile = text.front() - 'a' + 1;
        text.remove_prefix(1);
    }
    if (!text.empty() && IsRankDigit(text.front())) {
        pattern.FromRank = text.front() - '0';
        text.remove_prefix(1);
    }
    // A capture mark is not compared with the board, so "Nxf3" onto an empty square still reads.
    if (!text.empty() && Contains("x:-", text.front())) text.remove_prefix(1);
    if (!text.empty()) return std::nullopt;
    return pattern;
}

// Square moves are tried before piece moves so that "b1c3" is the move from b1; read as a piece
// move it would name a pawn on the b-file and first rank.
std::optional<TSanPattern> ParseMove(std::string_view text) {
    text = WithoutMarks(text);
    if (auto castling = ParseCastling(text)) return castling;
    if (auto squares = ParseSquares(text)) return squares;
    return ParsePieceMove(text);
}

TSanReading Refused(TSanError error) {
    TSanReading reading;
    reading.Error = error;
    return reading;
}

// Gives a pawn reaching its last rank its piece (a queen unless named); a
// piece named for any other move makes the move illegal.
TSanReading WithPromotion(const TChessGame& game, TGameMove move, char named) {
    // Whether the move promotes comes from the piece on the origin, so "e2e4q" is Illegal and a
    // bare "e8" for a pawn gives a queen.
    const bool promotes = TChessGame::PromotesOn(game.PieceAt(move.From), move.To);
    if (named != '\0' && !promotes) return Refused(TSanError::Illegal);
    if (promotes) move.Promotion = named != '\0' ? named : 'Q';
    return {move, TSanError::None};
}

TSanReading ResolveCastling(const TChessGame& game, const TSanPattern& pattern) {
    const bool white = game.WhiteToMove();
    // Castling is read as the king's two-square step from its start square, the same form
    // SanWithoutCheck recognises; whether it is allowed is left to IsLegalMove.
    const Square from = white ? E1 : E8;
    const Square to = pattern.QueenSide ? (white ? C1 : C8) : (white ? G1 : G8);
    if (game.PieceAt(from) != (white ? 'K' : 'k') || !game.IsLegalMove(from, to))
        return Refused(TSanError::Illegal);
    return {{from, to, '\0'}, TSanError::None};
}

TSanReading ResolveSquares(const TChessGame& game, const TSanPattern& pattern) {
    // Any piece may make a square move, and any legal one is taken as it stands.
    if (!game.IsLegalMove(pattern.From, pattern.To)) return Refused(TSanError::Illegal);
    return WithPromotion(game, {pattern.From, pattern.To, '\0'}, pattern.Promotion);
}

bool FitsPattern(const TChessGame& game, Square sq, const TSanPattern& pattern) {
    // Black's pieces are lower case on the board, so the pattern's letter is lowered when Black
    // moves.
    const char letter = game.WhiteToMove() ? pattern.PieceLetter : Lower(pattern.PieceLetter);
    if (game.PieceAt(sq) != letter) return false;
    const int file = TChessGame::FileOf(sq);
    // A pawn without its file named moves straight ahead.
    const int wantedFile = pattern.FromFile != 0        ? pattern.FromFile
                           : pattern.PieceLetter == 'P' ? TChessGame::FileOf(pattern.To)
                                                        : 0;
    if (wantedFile != 0 && file != wantedFile) return false;
    if (pattern.FromRank != 0 && TChessGame::RankOf(sq) != pattern.FromRank) return false;
    return game.IsLegalMove(sq, pattern.To);
}

TSanReading ResolvePieceMove(const TChessGame& game, const TSanPattern& pattern) {
    Square from = None;
    // A second fitting square ends the scan as Ambiguous: with knights on b8 and f6, "Nd7" is
    // ambiguous and "Nbd7" is not. No fitting square is Illegal.
    for (Square sq = 1; sq <= SquareCount; ++sq) {
        if (!FitsPattern(game, sq, pattern)) continue;
        if (from != None) return Refused(TSanError::Ambiguous);
        from = sq;
    }
    if (from == None) return Refused(TSanError::Illegal);
    return WithPromotion(game, {from, pattern.To, '\0'}, pattern.Promotion);
}

}  // namespace

std::string SanWithoutCheck(const TChessGame& game, const TGameMove& move) {
    if (!game.IsLegalMove(move.From, move.To)) return {};
    const char piece = game.PieceAt(move.From);
    const char kind = Upper(piece);
    const int fileStep = TChessGame::FileOf(move.To) - TChessGame::FileOf(move.From);
    // A king moving two files is castling; a positive step, toward the h-file, is the king side.
    if (kind == 'K' && std::abs(fileStep) == 2) return fileStep > 0 ? "O-O" : "O-O-O";

    // A pawn changing file captures even onto an empty square, so en passant from e5 to d6 is
    // written "exd6".
    const bool capture = game.PieceAt(move.To) != ' ' || (kind == 'P' && fileStep != 0);
    const std::string target = SquareText(move.To);
    if (kind != 'P')
        return kind + Disambiguation(game, move.From, move.To) + (capture ? "x" : "") + target;
    // A pawn's capture names its origin file; no other disambiguation is written for a pawn.
    std::string san = capture ? SquareText(move.From).substr(0, 1) + "x" + target : target;
    if (TChessGame::PromotesOn(piece, move.To))
        san += std::string("=") + ResolvedPromotion(game, move);
    return san;
}

std::string CheckMark(const TGameReplay& replay) {
    // Mate is tested first, as a mating move also gives check.
    if (replay.Mated()) return "#";
    return replay.GaveCheck() ? "+" : "";
}

std::string MoveToSan(const TChessGame& game, const TGameMove& move) {
    std::string san = SanWithoutCheck(game, move);
    if (san.empty()) return san;
    TGameMove played = move;
    // The replay plays the promotion that is written, so check and mate are judged for the piece
    // the SAN names, such as an underpromotion to a knight.
    if (TChessGame::PromotesOn(game.PieceAt(move.From), move.To))
        played.Promotion = ResolvedPromotion(game, move);
    // Check is found on a separate replay of the displayed position, so the board itself is not
    // moved.
    TGameReplay replay(DisplayedPosition(game));
    replay.Play(played);
    return san + CheckMark(replay);
}

TSanReading ReadSan(const TChessGame& game, std::string_view text) {
    const std::optional<TSanPattern> pattern = ParseMove(text);
    // Malformed only when no form parses; Illegal and Ambiguous come from the resolvers, which see
    // the board.
    if (!pattern) return Refused(TSanError::Malformed);
    switch (pattern->Kind) {
        case TSanPattern::Castling:
            return ResolveCastling(game, *pattern);
        case TSanPattern::Squares:
            return ResolveSquares(game, *pattern);
        default:
            return ResolvePieceMove(game, *pattern);
    }
}

bool LooksLikeMove(std::string_view text) {
    // Shape only: "Qa1" passes without a queen on the board, while "Ke9" and "Ne8=Q" do not.
    return ParseMove(text).has_value();
}
