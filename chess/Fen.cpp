// Writing and reading FEN.
#include "chess/Fen.h"

#include <charconv>
#include <vector>

#include "chess/ChessGame.h"
#include "chess/Letters.h"
#include "chess/NotationMessages.h"

namespace {

struct TCastlingLetter {
    char Letter;
    CanStillCastle Right;
};

// Pairs each castling letter with its right. The table's order K, Q, k, q is the order
// CastlingField writes letters in, and these four letters are the only ones ReadCastling accepts.
constexpr TCastlingLetter CastlingLetters[] = {
    {'K', WhiteKingSide}, {'Q', WhiteQueenSide}, {'k', BlackKingSide}, {'q', BlackQueenSide}};

// Splits the text into runs of non-blank characters, so any mix of spaces, tabs or line ends
// counts as one separator. Leading or trailing blanks give no empty field: "  a  b " gives {"a",
// "b"}. The views point into text, which must outlive them.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

// --- Writing ------------------------------------------------------------------

std::string Placement(const std::string& position) {
    // Walks the 64-character position string from rank 8 down, joining ranks with '/' and writing
    // each run of blanks as its length. The rank "r   k  r" becomes "r3k2r". The count is written
    // before each piece and at each rank's end, so no run crosses a rank.
    std::string text;
    for (int rank = 0; rank < 8; ++rank) {
        if (rank > 0) text += '/';
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const char c = position[rank * 8 + file];
            if (c == ' ') {
                ++empty;
                continue;
            }
            if (empty > 0) text += char('0' + empty);
            empty = 0;
            text += c;
        }
        if (empty > 0) text += char('0' + empty);
    }
    return text;
}

// Writes only the rights still in force, so a right held while its king or rook has left home is
// not written; no right in force gives "-".
std::string CastlingField(const TGameStart& position) {
    const CastleSet rights = CastlingInForce(position.Position, position.Castling);
    std::string text;
    for (const TCastlingLetter& c : CastlingLetters)
        if (rights & CastleBit(c.Right)) text += c.Letter;
    return text.empty() ? "-" : text;
}

// Any value outside 1..64, None included, is written as "-".
std::string SquareField(Square sq) {
    if (sq < 1 || sq > SquareCount) return "-";
    return SquareText(sq);
}

// --- Reading --------------------------------------------------------------------

// The reading so far, or the reason it stopped.
struct TFenParse {
    TGameStart Start;
    std::string Reason;

    // Stores the reason and returns false, so each reader ends with one return statement. The &&
    // chain in ReadFen then stops at the first failure with Reason already set.
    bool Fail(std::string reason) {
        Reason = std::move(reason);
        return false;
    }
};

// Builds the position rank 8 first, a digit adding that many blanks. filled counts the squares of
// the current rank; it is checked at each '/' and after each character, so "ppppppppp" fails as
// soon as the ninth square appears.
bool ReadPlacement(std::string_view field, TFenParse& parse) {
    std::string position;
    int rank = 8, filled = 0;
    for (char c : field) {
        if (c == '/') {
            if (filled != 8) return parse.Fail(FenRankWidthReason(rank));
            --rank;
            filled = 0;
            // A ninth rank is refused at its '/' before any of its characters are read, so a field
            // ending in '/' after eight full ranks fails here.
            if (rank < 1) return parse.Fail(FenRankCountReason());
        } else if (c >= '1' && c <= '8') {
            filled += c - '0';
            position.append(c - '0', ' ');
        } else if (IsPieceLetter(c)) {
            ++filled;
            position += c;
        } else {
            return parse.Fail(FenUnknownPieceReason(c));
        }
        if (filled > 8) return parse.Fail(FenRankWidthReason(rank));
    }
    // Rank 1 at the end means exactly seven '/' were read; the last rank's width is then checked
    // on its own, since no '/' follows it.
    if (rank != 1) return parse.Fail(FenRankCountReason());
    if (filled != 8) return parse.Fail(FenRankWidthReason(rank));
    parse.Start.Position = position;
    return true;
}

bool ReadSide(std::string_view field, TFenParse& parse) {
    // Upper-case "W" and "B" are accepted as well as the lower-case forms.
    if (field != "w" && field != "b" && field != "W" && field != "B")
        return parse.Fail(FenSideReason(field));
    parse.Start.WhiteToMove = field == "w" || field == "W";
    return true;
}

// Letters may come in any order, but each must be one of KQkq and appear once, so "KK" or "KX" is
// refused; "-" gives no rights. Dropping rights that are not in force needs Position, which
// ReadFen reads before this.
bool ReadCastling(std::string_view field, TFenParse& parse) {
    CastleSet rights = 0;
    if (field != "-") {
        for (char c : field) {
            CastleSet bit = 0;
            for (const TCastlingLetter& letter : CastlingLetters)
                if (c == letter.Letter) bit = CastleBit(letter.Right);
            if (bit == 0 || (rights & bit)) return parse.Fail(FenCastlingReason(field));
            rights |= bit;
        }
    }
    parse.Start.Castling = CastlingInForce(parse.Start.Position, rights);
    return true;
}

// The square behind a pawn that has just moved two squares: the pawn stands
// in front of it, the square itself and the one the pawn came from are empty.
bool ReadEnPassant(std::string_view field, TFenParse& parse) {
    if (field == "-") return true;
    const TGameStart& start = parse.Start;
    // With White to move, Black has just moved a pawn, so the square must be on rank 6; with Black
    // to move, it must be on rank 3. This needs the side already read.
    const bool shaped = field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' &&
                        field[1] == (start.WhiteToMove ? '6' : '3');
    if (!shaped) return parse.Fail(FenEnPassantReason(field));
    const int file = field[0] - 'a' + 1;
    const int rank = field[1] - '0';
    // Example: "e6" with White to move gives file 5 and rank 6. at(5) must be 'p', and e6 and e7
    // must be empty; the square kept is e6.
    const int ahead = start.WhiteToMove ? -1 : 1;  // towards the pawn
    auto at = [&](int r) { return start.Position[TChessGame::SquareFromFileRank(file, r) - 1]; };
    if (at(rank + ahead) != (start.WhiteToMove ? 'p' : 'P') || at(rank) != ' ' ||
        at(rank - ahead) != ' ')
        return parse.Fail(FenEnPassantReason(field));
    parse.Start.EnPassant = TChessGame::SquareFromFileRank(file, rank);
    return true;
}

bool ReadNumber(std::string_view field, int low, int high, int& value) {
    // Up to nine digits, with no sign or blank, always fit in an int, so from_chars cannot
    // overflow and only the range check decides. "00012" reads as 12.
    if (field.empty() || field.size() > 9) return false;
    for (char c : field)
        if (c < '0' || c > '9') return false;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value >= low && value <= high;
}

bool ReadCounters(const std::vector<std::string_view>& fields, TFenParse& parse) {
    // Fields 4 and 5 are optional; when they are absent, TGameStart's defaults of 0 and 1 stay.
    if (fields.size() > 4 && !ReadNumber(fields[4], 0, MaxHalfmoveClock, parse.Start.HalfmoveClock))
        return parse.Fail(FenClockReason(fields[4]));
    // Some programs write move 0 for the start; it means move 1.
    if (fields.size() > 5 && !ReadNumber(fields[5], 0, MaxStartMoveNumber, parse.Start.MoveNumber))
        return parse.Fail(FenMoveNumberReason(fields[5]));
    if (parse.Start.MoveNumber == 0) parse.Start.MoveNumber = 1;
    return true;
}

// One king a side, no pawn on the first or last rank, and the side that has
// just moved not left in check.
bool CheckPosition(TFenParse& parse) {
    // Runs after all fields are read, so the board set up below has the side, rights and
    // en-passant square. Indices 0..7 are rank 8 and 56..63 are rank 1.
    const std::string& position = parse.Start.Position;
    int whiteKings = 0, blackKings = 0;
    for (int k = 0; k < SquareCount; ++k) {
        whiteKings += position[k] == 'K';
        blackKings += position[k] == 'k';
        const bool edge = k < 8 || k >= 56;
        if (edge && (position[k] == 'P' || position[k] == 'p'))
            return parse.Fail(FenPawnOnEdgeReason());
    }
    if (whiteKings != 1 || blackKings != 1) return parse.Fail(FenKingsReason());
    // The move number would only size the board's record.
    TGameStart numbered = parse.Start;
    numbered.MoveNumber = 1;
    // A separate board is set up only to ask whether the king of the side that has just moved
    // stands attacked: Black's king when White is to move.
    TChessGame board;
    board.SetUpGame(numbered);
    const bool attacked = parse.Start.WhiteToMove ? board.BlackKingAttacked(None, None)
                                                  : board.WhiteKingAttacked(None, None);
    if (attacked) return parse.Fail(FenCheckReason());
    return true;
}

}  // namespace

std::string WriteFen(const TGameStart& position) {
    // The fields are joined by single blanks. The standard start writes
    // "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1".
    return Placement(position.Position) + (position.WhiteToMove ? " w " : " b ") +
           CastlingField(position) + ' ' + SquareField(position.EnPassant) + ' ' +
           std::to_string(position.HalfmoveClock) + ' ' + std::to_string(position.MoveNumber);
}

std::string WriteFen(const TChessGame& game) {
    return WriteFen(DisplayedPosition(game));
}

TFenReading ReadFen(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    TFenParse parse;
    bool read = false;
    // Fewer than four or more than six fields are refused before any field is read. The readers
    // then run in order, because castling and en passant use the placement and en passant uses the
    // side. On failure Start is empty and Reason holds the first failing reader's clause.
    if (fields.size() < 4)
        parse.Fail(FenTooFewFieldsReason());
    else if (fields.size() > 6)
        parse.Fail(FenTooManyFieldsReason());
    else
        read = ReadPlacement(fields[0], parse) && ReadSide(fields[1], parse) &&
               ReadCastling(fields[2], parse) && ReadEnPassant(fields[3], parse) &&
               ReadCounters(fields, parse) && CheckPosition(parse);
    if (!read) return {std::nullopt, parse.Reason};
    return {parse.Start, {}};
}

bool LooksLikeFen(std::string_view text) {
    // Looks only at the first 200 characters. The first field must contain a '/' and nothing but
    // ASCII letters, digits and '/'. It may still be a bad placement; ReadFen judges that. A PGN
    // text beginning "[Event" fails at '['.
    const std::vector<std::string_view> fields = Fields(text.substr(0, 200));
    if (fields.empty() || fields[0].find('/') == std::string_view::npos) return false;
    for (char c : fields[0]) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && c != '/') return false;
    }
    return true;
}
