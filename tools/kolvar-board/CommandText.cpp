/*
 * Parses and formats the driver's command text. Blanks are only space and tab, and words are views
 * into the input line, so they live only as long as that line does. Numbers and squares must use
 * the whole word. Squares go both ways: a two-letter name, or where allowed a plain number up to
 * SquareCount, becomes a Square, and SquareName turns one back into an upper-case name.
 */
#include "CommandText.h"

#include <charconv>

#include "chess/ChessGame.h"

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    while (true) {
        while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        if (s.empty()) return words;
        std::size_t end = 0;
        while (end < s.size() && !IsBlank(s[end])) ++end;
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
}

bool ParseInt(std::string_view s, int& value) {
    if (s.empty()) return false;
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), last, value);
    return ec == std::errc() && ptr == last;
}

bool ParseSquare(std::string_view s, Square& sq, bool allowNumber) {
    if (s.size() == 2) {
        // Or-ing in 0x20 folds A..H to a..h and leaves a..h as they are; no other byte lands in
        // a..h, so "E2" and "e2" both parse.
        unsigned char file = static_cast<unsigned char>(s[0]) | 0x20;
        unsigned char rank = static_cast<unsigned char>(s[1]);
        if (file >= 'a' && file <= 'h' && rank >= '1' && rank <= '8') {
            // Files and ranks are passed counting from 1, so "e2" becomes file 5, rank 2.
            sq = TChessGame::SquareFromFileRank(file - 'a' + 1, rank - '0');
            return true;
        }
    }
    int number = 0;
    // A two-character number such as "12" fails the name test and is tried here; 0 is accepted
    // too.
    if (allowNumber && ParseInt(s, number) && number >= 0 && number <= SquareCount) {
        sq = static_cast<Square>(number);
        return true;
    }
    return false;
}

std::string SquareName(Square sq) {
    // Square 0 or anything past SquareCount is no board square, hence "-".
    if (sq < 1 || sq > SquareCount) return "-";
    return {char('A' + TChessGame::FileOf(sq) - 1), char('0' + TChessGame::RankOf(sq))};
}

char Shown(char c) {
    if (c == ' ') return '.';
    unsigned char u = static_cast<unsigned char>(c);
    // Control bytes, DEL and every byte above 0x7f all show as "?".
    return u > ' ' && u < 0x7f ? c : '?';
}

bool ParseFlag(std::string_view s, bool& value) {
    if (s != "0" && s != "1") return false;
    value = s == "1";
    return true;
}
