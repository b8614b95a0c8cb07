// The one entry for opening games: the text of a .pgn or .fen file, or text
// pasted or dropped by the user. A text is refused as a whole when it is
// empty, binary, too large, or neither PGN nor a FEN; otherwise it holds one
// or more games to choose from, and each is read when it is chosen. A text
// that is one FEN line gives one game that starts at that position.
//
//     TGameText text(std::move(bytes));
//     if (text.Refused()) { show(text.Refusal().Message); return; }
//     std::size_t chosen = text.GameCount() == 1 ? 0 : ChooseFrom(text.Summary(...));
//     TGameReading reading = text.ReadGame(chosen);
//     if (!reading.Game) { show(reading.Problems.front().Message); return; }
//     LoadGame(board, *reading.Game);   // then show any reading.Problems
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chess/GameStart.h"
#include "chess/PgnReader.h"

// The largest text read: 64 MB.
inline constexpr std::uintmax_t MaxGameTextSize = 64u * 1024u * 1024u;

// Whether a file of that size is refused; the caller may ask before reading it.
inline bool GameTextTooLarge(std::uintmax_t size) {
    return size > MaxGameTextSize;
}

enum class TGameTextRefusal { None, Empty, Binary, TooLarge, NotAGame, BadFen };

class TGameText {
public:
    // Looks at the text and finds its games; their moves are read later.
    explicit TGameText(std::string text);

    bool Refused() const { return Refusal_ != TGameTextRefusal::None; }
    TGameTextRefusal RefusalKind() const { return Refusal_; }
    // Why the text was refused, for the user.
    const TNotationProblem& Refusal() const { return Problem_; }

    bool IsFen() const { return Fen_.has_value(); }
    std::size_t GameCount() const;
    const TGameSummary& Summary(std::size_t index) const;
    // The text has more games than MaxListedGames; only those are listed.
    bool MoreGamesThanListed() const { return Index_.MoreGames; }

    // Reads game index (from 0) with its moves; see ReadPgnGame.
    TGameReading ReadGame(std::size_t index) const;

private:
    bool RefusedAsText();
    void ReadFenText(std::string_view content);
    void Refuse(TGameTextRefusal kind, std::string message);

    std::string Text_;
    TGameTextRefusal Refusal_ = TGameTextRefusal::None;
    TNotationProblem Problem_;
    std::optional<TGameStart> Fen_;
    TGameSummary FenSummary_;
    TPgnIndex Index_;
};
