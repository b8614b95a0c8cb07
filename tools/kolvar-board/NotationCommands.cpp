// kolvar-board's notation commands: FEN of the displayed position, SAN of a
// move, and games saved to and loaded from PGN files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "BoardDriver.h"
#include "CommandText.h"
#include "chess/Fen.h"
#include "chess/GameText.h"
#include "chess/NotationMessages.h"
#include "chess/PgnWriter.h"
#include "chess/RecordedGame.h"
#include "chess/San.h"

namespace {

// The file's text, or nothing when it cannot be read; a file too large to
// open as a game is not read at all.
std::optional<std::string> ReadTextFile(const std::string& path, bool& tooLarge) {
    // The size is asked first, so an oversized file is refused before any byte is read; a
    // file_size error leaves tooLarge false and reads nothing.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    tooLarge = !error && GameTextTooLarge(size);
    if (error || tooLarge) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Reads the whole stream; hitting its end is normal, and only bad() counts as a failed read.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return text;
}

std::string Located(const TNotationProblem& problem) {
    if (problem.Line == 0) return problem.Message;
    return std::to_string(problem.Line) + ":" + std::to_string(problem.Column) + ": " +
           problem.Message;
}

}  // namespace

// Answers false only for a command it does not own, so the caller can try other handlers; pgn's
// first word picks the subcommand, and the words after it are passed on without it.
bool TBoardDriver::RunNotation(std::string_view command, std::string_view rest, const TArgs& args) {
    if (command == "fen") return RunFen(Trim(rest));
    if (command == "san") return RunSan(args);
    if (command != "pgn") return false;
    if (args.empty()) return Error("missing argument");
    const TArgs tail(args.begin() + 1, args.end());
    if (args[0] == "save") return RunPgnSave(tail);
    if (args[0] == "load") return RunPgnLoad(tail);
    if (args[0] == "count") return RunPgnCount(tail);
    return Error("expected save, load or count");
}

// Empty text answers the current FEN; otherwise only a successful parse replaces the game, with a
// recorded game whose start is set to the parsed position.
bool TBoardDriver::RunFen(std::string_view text) {
    if (text.empty()) {
        Out() << WriteFen(Game_) << '\n';
        return true;
    }
    const TFenReading reading = ReadFen(text);
    if (!reading.Start) return Error(BadFenMessage(reading.Reason));
    TRecordedGame game;
    game.Start = *reading.Start;
    LoadGame(Game_, game);
    PrintResult(true);
    return true;
}

bool TBoardDriver::RunSan(const TArgs& args) {
    if (args.size() < 2) return Error("missing argument");
    if (args.size() > 2) return Error("too many arguments");
    Square from = None, to = None;
    // allowNumber is false, so only square names are accepted here.
    if (!ParseSquare(args[0], from, false) || !ParseSquare(args[1], to, false))
        return Error("bad square");
    const std::string san = MoveToSan(Game_, {from, to, '\0'});
    // An empty SAN is taken as the sign that no legal move joins the two squares.
    if (san.empty()) return Error("illegal");
    Out() << san << '\n';
    return true;
}

bool TBoardDriver::RunPgnSave(const TArgs& args) {
    if (args.empty()) return Error("missing argument");
    if (args.size() > 1) return Error("too many arguments");
    // The file is truncated on open; a failed open or write shows only in the stream state after
    // close, which then prints "-> false".
    std::ofstream file{std::string(args[0]), std::ios::binary | std::ios::trunc};
    file << WritePgn(RecordGame(Game_));
    file.close();
    PrintResult(bool(file));
    return true;
}

bool TBoardDriver::RunPgnLoad(const TArgs& args) {
    if (args.empty()) return Error("missing argument");
    if (args.size() > 2) return Error("too many arguments");
    int number = 1;
    // The game number counts from 1 and defaults to 1.
    if (args.size() == 2 && (!ParseInt(args[1], number) || number < 1)) return Error("bad number");
    const std::optional<TGameText> games = ReadGames(args[0]);
    // ReadGames has already printed the error, so nothing more is printed.
    if (!games) return true;
    if (std::size_t(number) > games->GameCount()) return Error("no such game");
    const TGameReading reading = games->ReadGame(std::size_t(number) - 1);
    // When no game comes out, the first problem is given as the reason and the current game stays
    // as it was.
    if (!reading.Game) return Error(Located(reading.Problems.front()));
    // Warnings come before "-> true", so a script sees them with the load they belong to.
    for (const TNotationProblem& problem : reading.Problems)
        Out() << "warning: " << Located(problem) << '\n';
    LoadGame(Game_, *reading.Game);
    PrintResult(true);
    return true;
}

// Reads a file of games; when it cannot be read or is refused, prints why and
// answers nothing.
std::optional<TGameText> TBoardDriver::ReadGames(std::string_view path) {
    // tooLarge is checked before the text, so an oversized file gets the size message rather than
    // "cannot read file".
    bool tooLarge = false;
    std::optional<std::string> text = ReadTextFile(std::string(path), tooLarge);
    if (tooLarge || !text) {
        Error(tooLarge ? std::string(TooLargeTextMessage()) : std::string("cannot read file"));
        return std::nullopt;
    }
    // The text is moved into TGameText, and a refusal found there is printed with its message.
    TGameText games(std::move(*text));
    if (!games.Refused()) return games;
    Error(games.Refusal().Message);
    return std::nullopt;
}

bool TBoardDriver::RunPgnCount(const TArgs& args) {
    if (args.empty()) return Error("missing argument");
    if (args.size() > 1) return Error("too many arguments");
    const std::optional<TGameText> games = ReadGames(args[0]);
    if (!games) return true;
    Out() << "games " << games->GameCount() << '\n';
    return true;
}
