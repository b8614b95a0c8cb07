// The characters the board and the notations are written in: letter case,
// blanks, the pieces' letters and the squares' names.
#pragma once

#include <string>
#include <string_view>

#include "chess/ChessTypes.h"

// ASCII letter case; any other character stays as it is.
inline constexpr char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

inline constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// White space between the words of a text: space, tab, line ends, form feed
// and vertical tab.
inline constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A piece's letter on the board: "PNBRQK" for White, "pnbrqk" for Black.
inline constexpr bool IsPieceLetter(char c) {
    return std::string_view("PNBRQKpnbrqk").find(c) != std::string_view::npos;
}

// A square's name as SAN and FEN write it: "e4". Squares run a8, b8 ... h1.
inline std::string SquareText(Square sq) {
    return {char('a' + (sq - 1) % 8), char('8' - (sq - 1) / 8)};
}
