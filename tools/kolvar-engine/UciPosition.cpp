// Setting up a UCI position: FEN fields and coordinate moves.
#include "tools/kolvar-engine/UciPosition.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "chess/Letters.h"

namespace {

constexpr char PieceLetters[] = "PNBRQKpnbrqk";

// Fills board cells in FEN order, row 0 first; a piece goes to cell 1 + 8 * row + file, so row 7,
// file 4 lands in cell 61. Digits only advance the file, leaving the caller's spaces in place.
bool ReadPlacement(const std::string& field, char* board, std::string& error) {
    int row = 0, file = 0;
    for (char c : field) {
        if (c == '/') {
            // A slash is only valid after a full rank of 8, and at most seven slashes are allowed.
            if (file != 8 || ++row > 7) {
                error = "bad rank in FEN placement";
                return false;
            }
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) {
                error = "rank too long in FEN placement";
                return false;
            }
        } else if (std::strchr(PieceLetters, c) && c != '\0') {
            if (file >= 8) {
                error = "rank too long in FEN placement";
                return false;
            }
            board[1 + 8 * row + file++] = c;
        } else {
            error = std::string("bad character '") + c + "' in FEN placement";
            return false;
        }
    }
    // After the last rank, row must be 7 and file 8; too few ranks or a short final rank fail
    // here.
    if (row != 7 || file != 8) {
        error = "FEN placement needs 8 ranks of 8 squares";
        return false;
    }
    return true;
}

// Letters may repeat or come in any order, and each only sets its bit; on an unknown letter
// castling stays partly set, but SetFen then discards it.
bool ReadCastling(const std::string& field, CastleSet& castling, std::string& error) {
    castling = 0;
    if (field == "-") return true;
    for (char c : field) {
        switch (c) {
            case 'K':
                castling |= CastleBit(WhiteKingSide);
                break;
            case 'Q':
                castling |= CastleBit(WhiteQueenSide);
                break;
            case 'k':
                castling |= CastleBit(BlackKingSide);
                break;
            case 'q':
                castling |= CastleBit(BlackQueenSide);
                break;
            default:
                error = "bad FEN castling field '" + field + "'";
                return false;
        }
    }
    return true;
}

}  // namespace

// The index counts from a8: "a8" is 0, "h1" is 63, and "e4" is 8 * 4 + 4 = 36. Upper-case names
// give -1.
int SquareIndex(const std::string& name) {
    if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8')
        return -1;
    return 8 * ('8' - name[1]) + (name[0] - 'a');
}

std::string MoveText(TMove m) {
    // The move's squares are 0-based while Square counts from 1, hence the +1 on each.
    std::string text = SquareText(Square(m.From + 1)) + SquareText(Square(m.To + 1));
    if (m.Flags & mfPromotion)
        if (const char piece = PromotionLetter(m.Promote)) text += piece;
    return text;
}

void TUciPosition::SetStart() {
    // Cell 0 and the last cell lie outside the 64 squares: a space before them and a terminating
    // NUL after them.
    Board[0] = ' ';
    std::memcpy(Board + 1, StartPosition, SquareCount);
    Board[BoardCells - 1] = '\0';
    WhiteToMove = true;
    CastlingAllowed = AllCastlingRights;
    EnPassant = None;
}

bool TUciPosition::SetFen(const std::string& fen, std::string& error) {
    std::istringstream in(fen);
    std::vector<std::string> fields;
    // Fields are split on whitespace; the move counters, when present, are counted but never read.
    for (std::string field; in >> field;) fields.push_back(field);
    if (fields.size() < 4 || fields.size() > 6) {
        error = "FEN needs 4 to 6 fields";
        return false;
    }
    char board[BoardCells];
    // Every square starts as a space, so that digit runs in the placement leave empty cells.
    std::memset(board, ' ', BoardCells - 1);
    board[BoardCells - 1] = '\0';
    CastleSet castling = 0;
    if (!ReadPlacement(fields[0], board, error) || !ReadCastling(fields[2], castling, error))
        return false;
    if (fields[1] != "w" && fields[1] != "b") {
        error = "FEN side to move must be w or b";
        return false;
    }
    // "-" gives -1 and so None; any other text must be a square name, and its 0-based index
    // becomes a Square by +1, the same cell numbering as the board.
    int ep = fields[3] == "-" ? -1 : SquareIndex(fields[3]);
    if (fields[3] != "-" && ep < 0) {
        error = "bad FEN en-passant square '" + fields[3] + "'";
        return false;
    }
    // The members are written only here, after every field has passed.
    std::memcpy(Board, board, BoardCells);
    WhiteToMove = fields[1] == "w";
    CastlingAllowed = castling;
    EnPassant = ep < 0 ? None : Square(ep + 1);
    return true;
}

bool TUciPosition::PlayMove(TChessEngine& engine, const std::string& text) {
    // Accepts only four or five characters: two square names and an optional lower-case promotion
    // letter.
    if (text.size() < 4 || text.size() > 5) return false;
    int from = SquareIndex(text.substr(0, 2)), to = SquareIndex(text.substr(2, 2));
    int promote = 0;
    if (text.size() == 5) {
        const char* p = std::strchr("nbrq", text[4]);
        if (!p || text[4] == '\0') return false;
        // The piece is offset from Knight by the letter's place in "nbrq", so "q" gives Knight +
        // 3.
        promote = int(p - "nbrq") + Knight;
    }
    if (from < 0 || to < 0) return false;
    // The engine is given this position, so its own generator decides legality; the first
    // generated move with the same squares and promotion is the one played.
    engine.SetPosition(*this);
    engine.LoadBoard();
    for (const TMoveEntry& entry : engine.GeneratedMoves()) {
        TMove m = entry.Move;
        if (m.From != from || m.To != to || m.Promote != promote) continue;
        if (!engine.DoMove(m)) return false;
        // On success the engine's resulting position is copied back into this one; a refused
        // DoMove makes the whole move fail.
        engine.ExportPosition(Board, WhiteToMove, CastlingAllowed, EnPassant);
        return true;
    }
    return false;
}
