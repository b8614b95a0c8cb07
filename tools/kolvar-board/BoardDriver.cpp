/*
 * Drives a chess game from a line-based script: each input line is one command, passed through a
 * chain of command groups that either claim it or return false, and every result, event or error
 * is written as a line to the output stream. The game's event callbacks are replaced by closures
 * that print "ev" lines, chosen by the set of enabled event names, which starts with every name
 * and is changed by the handlers command. Two flags bracket calls into the game, MoveRunning_
 * around move commands and InRepaint_ around a new game started from a mate or draw handler, and
 * the paint callback reads both to decide whether to print.
 */
#include "BoardDriver.h"

#include <array>
#include <istream>
#include <ostream>

#include "CommandText.h"

namespace {

// The events a move can raise, in the order the board raises them.
constexpr std::array<std::string_view, 11> EventNames = {
    "OnLegalMove", "OnCapture",          "OnPromotion",         "OnCastle", "OnCheck", "OnMate",
    "OnStaleMate", "OnNoMatingMaterial", "OnThreefoldPosition", "OnDraw",   "OnPaint"};

// Raised by the view when a drag is refused, never by a move.
constexpr std::string_view IllegalMoveName = "OnIllegalMove";

// Accepts the eleven names above plus OnIllegalMove, compared exactly, so a wrongly cased name or
// an empty name is rejected.
bool IsEventName(std::string_view name) {
    for (std::string_view event : EventNames)
        if (event == name) return true;
    return name == IllegalMoveName;
}

}  // namespace

TBoardDriver::TBoardDriver(std::ostream& out, TChessGame& game, bool allPaints)
    : Out_(out), Game_(game), AllPaints_(allPaints) {
    // Every event, OnIllegalMove included, starts enabled, so until a handlers command narrows the
    // set each callback the game raises prints a line.
    Enabled_.insert(EventNames.begin(), EventNames.end());
    Enabled_.insert(std::string(IllegalMoveName));
    AssignHandlers();
}

void TBoardDriver::Run(std::istream& in) {
    std::string line;
    // Stops at end of input or when a line returns false; flushing after every line lets a reader
    // that pipes in commands see each reply before sending the next.
    while (std::getline(in, line)) {
        if (!RunLine(line)) break;
        Out_.flush();
    }
    Out_.flush();
}

bool TBoardDriver::RunLine(std::string_view line) {
    // Drops the carriage return left by CRLF input before trimming, so such scripts parse the same
    // as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view body = Trim(line);
    // Blank lines and lines starting with '#' do nothing and keep the run going.
    if (body.empty() || body.front() == '#') return true;
    std::size_t end = 0;
    while (end < body.size() && !IsBlank(body[end])) ++end;
    std::string_view command = body.substr(0, end);
    // The text after the command word and one separator, kept as it is.
    std::string_view rest = end < body.size() ? body.substr(end + 1) : std::string_view();
    // rest keeps the original spacing while args are split from the text after the command word:
    // for "echo  a  b", end is 4 and rest is " a  b".
    return RunCommand(command, rest, SplitWords(body.substr(end)));
}

bool TBoardDriver::RunCommand(std::string_view command, std::string_view rest, const TArgs& args) {
    // Only quit returns false; Error returns true, so a bad command prints its error and the
    // script continues.
    if (command == "quit") return false;
    if (command == "echo") {
        Out_ << rest << '\n';
        return true;
    }
    // Each group returns false for a word it does not own and true once it has run the command or
    // printed an error, so the first owner ends the chain and later groups never see that word.
    if (RunSetting(command, rest, args) || RunMove(command, args) || RunQuery(command, args) ||
        RunRecord(command, args) || RunNotation(command, rest, args) || RunExtra(command, args))
        return true;
    return Error("unknown command");
}

// Commands that set up the board or the driver's handlers; they print nothing.
bool TBoardDriver::RunSetting(std::string_view command, std::string_view rest, const TArgs& args) {
    if (command == "newgame" || command == "reset") {
        if (!args.empty()) return Error("too many arguments");
        command == "newgame" ? Game_.NewGame() : Game_.ResetGame();
        return true;
    }
    if (command == "position") {
        if (args.empty()) return Error("missing argument");
        // The position is taken from rest rather than args, so it may contain spaces, and each dot
        // is also turned into a space, letting spaces be written as dots.
        std::string value(rest);
        for (char& c : value)
            if (c == '.') c = ' ';
        Game_.SetPosition(value);
        return true;
    }
    return RunOption(command, args);
}

// Commands with one argument that set the board's state or the driver's handlers.
bool TBoardDriver::RunOption(std::string_view command, const TArgs& args) {
    if (command != "white" && command != "castling" && command != "ep" && command != "promo" &&
        command != "handlers" && command != "endnew")
        return false;
    if (args.empty()) return Error("missing argument");
    if (args.size() > 1) return Error("too many arguments");
    std::string_view arg = args[0];
    bool flag = false;
    int number = 0;
    Square sq = None;
    if (command == "white") {
        if (!ParseFlag(arg, flag)) return Error("expected 0 or 1");
        Game_.SetWhiteToMove(flag);
    } else if (command == "endnew") {
        if (!ParseFlag(arg, flag)) return Error("expected 0 or 1");
        EndNew_ = flag;
    } else if (command == "castling") {
        // The castling set takes four bits, so values outside 0..15 are refused before the cast.
        if (!ParseInt(arg, number) || number < 0 || number > 15)
            return Error("expected castling bits 0..15");
        Game_.SetCastlingAllowed(static_cast<CastleSet>(number));
    } else if (command == "ep") {
        // "-" leaves sq at None, which is what SetEnPassant then receives.
        if (arg != "-" && !ParseSquare(arg, sq, true)) return Error("bad square");
        Game_.SetEnPassant(sq);
    } else if (command == "promo") {
        if (arg.size() != 1) return Error("expected one character");
        // The character is only stored here; the OnPromotion handler substitutes it, and only
        // while that event is enabled.
        HasPromo_ = true;
        Promo_ = arg[0];
    } else {
        // Only handlers can reach this branch, since the guard at the top admitted no other word.
        SetHandlers(arg);
    }
    return true;
}

bool TBoardDriver::RunMove(std::string_view command, const TArgs& args) {
    if (command != "move" && command != "user") return false;
    Square oldSq = None, newSq = None;
    if (args.size() < 2) return Error("missing argument");
    if (args.size() > 2) return Error("too many arguments");
    if (!ParseSquare(args[0], oldSq, true) || !ParseSquare(args[1], newSq, true))
        return Error("bad square");
    // Marks the span of the move so the paint callback prints the paints this move raises, even
    // without allPaints.
    MoveRunning_ = true;
    bool made = command == "move" ? Game_.MakeMove(oldSq, newSq) : Game_.UserMove(oldSq, newSq);
    MoveRunning_ = false;
    PrintResult(made);
    return true;
}

bool TBoardDriver::RunQuery(std::string_view command, const TArgs& args) {
    if (command == "haslegal" || command == "threefold" || command == "state") {
        if (!args.empty()) return Error("too many arguments");
        if (command == "state")
            PrintState();
        else
            PrintBool(command == "haslegal" ? Game_.HasLegalMove() : Game_.IsThreefoldRepetition());
        return true;
    }
    if (command != "legal" && command != "wka" && command != "bka") return false;
    if (args.size() < 2) return Error("missing argument");
    if (args.size() > 2) return Error("too many arguments");
    Square oldSq = None, newSq = None;
    // The attack tests are defined for squares on the board only.
    bool numbers = command == "legal";
    // legal parses its squares with the third flag set, wka and bka with it cleared.
    if (!ParseSquare(args[0], oldSq, numbers) || !ParseSquare(args[1], newSq, numbers))
        return Error("bad square");
    if (command == "legal")
        PrintBool(Game_.IsLegalMove(oldSq, newSq));
    else if (command == "wka")
        PrintBool(Game_.WhiteKingAttacked(oldSq, newSq));
    else
        PrintBool(Game_.BlackKingAttacked(oldSq, newSq));
    return true;
}

bool TBoardDriver::RunRecord(std::string_view command, const TArgs& args) {
    if (command == "back" || command == "forward" || command == "list") {
        if (!args.empty()) return Error("too many arguments");
        // back and forward print the game's success flag with the same "-> " prefix used for
        // moves.
        if (command == "list")
            PrintList();
        else
            PrintResult(command == "back" ? Game_.TakeBackMove() : Game_.ForwardMove());
        return true;
    }
    if (command != "goto") return false;
    if (args.size() < 2) return Error("missing argument");
    if (args.size() > 2) return Error("too many arguments");
    int number = 0;
    if (!ParseInt(args[0], number)) return Error("bad number");
    // The side must be the word w or b; "goto 12 b" asks GotoMove for move 12 with the white flag
    // false.
    if (args[1] != "w" && args[1] != "b") return Error("expected w or b");
    PrintResult(Game_.GotoMove(number, args[1] == "w"));
    return true;
}

void TBoardDriver::SetHandlers(std::string_view list) {
    // Built aside and assigned only at the end, so an unknown name leaves the previous set and
    // handlers untouched.
    std::set<std::string> enabled;
    if (list == "all") {
        enabled.insert(EventNames.begin(), EventNames.end());
        enabled.insert(std::string(IllegalMoveName));
    } else if (list != "none") {
        while (true) {
            // Splits on commas: "OnCheck,OnMate" yields two names, a repeated name collapses in
            // the set, and a trailing comma yields an empty name that fails IsEventName.
            std::size_t comma = list.find(',');
            std::string_view name = list.substr(0, comma);
            if (!IsEventName(name)) {
                Error("unknown event");
                return;
            }
            enabled.insert(std::string(name));
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }
    Enabled_ = std::move(enabled);
    AssignHandlers();
}

void TBoardDriver::AssignHandlers() {
    AssignMoveEvents();
    AssignEndEvents();
    // Each callback is cleared before it may be set again, so an event dropped from the set stops
    // printing.
    Game_.OnPaint = nullptr;
    if (Assigned("OnPaint"))
        Game_.OnPaint = [this](TChessGame&) {
            // With allPaints every paint prints; otherwise only paints during a move command, and
            // not those of a new game started from a mate or draw handler.
            if (AllPaints_ || (MoveRunning_ && !InRepaint_)) Out_ << "ev OnPaint\n";
        };
}

void TBoardDriver::AssignMoveEvents() {
    auto moveEvent = [this](std::string_view name) -> TMoveEvent {
        // A disabled event leaves the game with a null handler rather than one that prints
        // nothing.
        if (!Assigned(name)) return nullptr;
        return [this, name](TChessGame&, Square oldSq, Square newSq) {
            PrintEvent(name, oldSq, newSq);
        };
    };
    Game_.OnLegalMove = moveEvent("OnLegalMove");
    Game_.OnCastle = moveEvent("OnCastle");
    Game_.OnCheck = moveEvent("OnCheck");
    Game_.OnStaleMate = moveEvent("OnStaleMate");
    Game_.OnIllegalMove = nullptr;
    if (Assigned(IllegalMoveName))
        Game_.OnIllegalMove = [this](TChessGame&, Square square) {
            Out_ << "ev " << IllegalMoveName << ' ' << SquareName(square) << '\n';
        };
    Game_.OnCapture = nullptr;
    if (Assigned("OnCapture"))
        Game_.OnCapture = [this](TChessGame&, Square oldSq, Square newSq, char captured) {
            Out_ << "ev OnCapture " << SquareName(oldSq) << ' ' << SquareName(newSq) << ' '
                 << Shown(captured) << '\n';
        };
    Game_.OnPromotion = nullptr;
    if (Assigned("OnPromotion"))
        Game_.OnPromotion = [this](TChessGame&, Square oldSq, Square newSq, char& newPiece) {
            Out_ << "ev OnPromotion " << SquareName(oldSq) << ' ' << SquareName(newSq) << ' '
                 << Shown(newPiece) << '\n';
            // The line is printed before the substitution, so it shows the piece the game
            // proposed, while the game then receives Promo_.
            if (HasPromo_) newPiece = Promo_;
        };
}

void TBoardDriver::AssignEndEvents() {
    auto notifyEvent = [this](std::string_view name) -> TNotifyEvent {
        if (!Assigned(name)) return nullptr;
        return [this, name](TChessGame&) { Out_ << "ev " << name << '\n'; };
    };
    Game_.OnNoMatingMaterial = notifyEvent("OnNoMatingMaterial");
    Game_.OnThreefoldPosition = notifyEvent("OnThreefoldPosition");
    Game_.OnMate = nullptr;
    if (Assigned("OnMate"))
        Game_.OnMate = [this](TChessGame&, Square oldSq, Square newSq) {
            PrintEvent("OnMate", oldSq, newSq);
            // The mate line is printed first, so it comes before any output the new game may
            // raise.
            NewGameFromHandler();
        };
    Game_.OnDraw = nullptr;
    if (Assigned("OnDraw"))
        Game_.OnDraw = [this](TChessGame&) {
            Out_ << "ev OnDraw\n";
            NewGameFromHandler();
        };
}

void TBoardDriver::NewGameFromHandler() {
    // Does nothing unless endnew 1 was given; InRepaint_ keeps the new game's paints from being
    // printed as part of the move that ended the game.
    if (!EndNew_) return;
    InRepaint_ = true;
    Game_.NewGame();
    InRepaint_ = false;
}

void TBoardDriver::PrintEvent(std::string_view name, Square oldSq, Square newSq) {
    Out_ << "ev " << name << ' ' << SquareName(oldSq) << ' ' << SquareName(newSq) << '\n';
}

void TBoardDriver::PrintBool(bool value) {
    Out_ << (value ? "true" : "false") << '\n';
}

void TBoardDriver::PrintResult(bool value) {
    Out_ << "-> " << (value ? "true" : "false") << '\n';
}

void TBoardDriver::PrintList() {
    std::vector<std::string> lines;
    Game_.GetMoveList(lines);
    for (const std::string& line : lines) Out_ << "| " << line << '\n';
    Out_ << "end\n";
}

void TBoardDriver::PrintState() {
    const char* board = Game_.Board();
    std::string squares;
    // Squares are read from index 1 to SquareCount; index 0 is printed separately as the sentinel
    // at the end of the line.
    for (int sq = 1; sq <= SquareCount; ++sq) squares += Shown(board[sq]);
    auto side = [](bool white) { return white ? 'w' : 'b'; };
    Out_ << "pos " << squares << " side " << side(Game_.WhiteToMove()) << " move "
         << Game_.CurrentMove() << " castle " << int(Game_.CastlingAllowed()) << " ep "
         << SquareName(Game_.EnPassant()) << " first " << Game_.FirstMove() << ' '
         << side(Game_.FirstWhiteToMove()) << " last " << Game_.LastMove() << ' '
         << side(Game_.LastWhiteToMove()) << " gameover " << int(Game_.GameOver()) << " halted "
         << int(Game_.Halted()) << " sentinel " << Shown(board[0]) << '\n';
}

bool TBoardDriver::Error(std::string_view reason) {
    Out_ << "error: " << reason << '\n';
    // Returns true so a command group can report an error and claim the command in one return
    // statement.
    return true;
}
