// The UCI command loop's commands and the search thread.
#include "tools/kolvar-engine/UciSession.h"

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The deepest depth accepted from go depth and bench, also used by infinite searches.
constexpr int MaxDepth = 8;
// Scores within MaxPly of MateScore are read as mates.
constexpr int MateThreshold = TChessEngine::MateScore - TChessEngine::MaxPly;

// Mate distances are given in moves, not plies: MateScore - 1 gives "mate 1", MateScore - 3 gives
// "mate 2", and -(MateScore - 2) gives "mate -1".
std::string ScoreText(int score) {
    if (score >= MateThreshold)
        return "mate " + std::to_string((TChessEngine::MateScore - score + 1) / 2);
    if (score <= -MateThreshold)
        return "mate " + std::to_string(-((TChessEngine::MateScore + score) / 2));
    return "cp " + std::to_string(score);
}

// The whole word must be a number; stoll's exceptions for non-numbers and out-of-range values are
// answered false.
bool ReadNumber(std::istringstream& in, long long& value) {
    std::string word;
    if (!(in >> word)) return false;
    try {
        std::size_t used = 0;
        value = std::stoll(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

TUciSession::TUciSession(std::ostream& out)
    : Out_(out), Engine_(std::make_unique<TChessEngine>()) {}

TUciSession::~TUciSession() {
    StopSearch();
}

// The lock keeps lines from the search thread and from the command loop from interleaving, and
// each line is flushed at once.
void TUciSession::Send(const std::string& line) {
    std::lock_guard lock(OutMutex_);
    Out_ << line << '\n' << std::flush;
}

bool TUciSession::HandleLine(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    // A blank line is ignored.
    if (!(in >> command)) return true;
    // quit, isready, stop and uci are answered even while a search runs; quit and stop end the
    // search first.
    if (command == "quit") {
        StopSearch();
        return false;
    }
    if (command == "isready") {
        Send("readyok");
        return true;
    }
    if (command == "stop") {
        StopSearch();
        return true;
    }
    if (command == "uci") {
        Send("id name Kolvar");
        Send("id author Kolvar developers");
        Send("uciok");
        return true;
    }
    // Everything else works on the position or the engine: the search ends first.
    WaitForSearch();
    if (command == "ucinewgame") {
        // A new game replaces the engine, dropping whatever state the old one held.
        Engine_ = std::make_unique<TChessEngine>();
    } else if (command == "position") {
        SetPosition(in);
    } else if (command == "go") {
        Go(in);
    } else if (command == "bench") {
        // An optional depth; the signature is that of the default depth.
        long long depth = 6;
        // in >> std::ws skips blanks, and only text that follows is read as the depth: "bench"
        // alone uses 6, while "bench x" or "bench 9" is refused.
        if (in >> std::ws && !in.eof() && (!ReadNumber(in, depth) || depth < 1 || depth > MaxDepth))
            Send("info string bench depth must be 1 to 8");
        else
            RunBench(Out_, int(depth));
    } else {
        Send("info string unknown command: " + line);
    }
    return true;
}

void TUciSession::SetPosition(std::istringstream& in) {
    std::string word;
    in >> word;
    // Works on a copy that is stored only at the end, so a bad FEN leaves Position_ as it was,
    // while an illegal move still keeps the moves before it.
    TUciPosition position = Position_;
    if (word == "startpos") {
        position.SetStart();
        word.clear();
        in >> word;
    } else if (word == "fen") {
        std::string fen, field;
        while (in >> field && field != "moves") fen += (fen.empty() ? "" : " ") + field;
        // word becomes "moves" only when the FEN ended on it; otherwise nothing followed the FEN.
        word = field == "moves" ? field : "";
        std::string error;
        if (!position.SetFen(fen, error)) {
            Send("info string bad FEN (" + error + "): position unchanged");
            return;
        }
    } else {
        Send("info string position needs startpos or fen");
        return;
    }
    if (word == "moves") {
        for (std::string move; in >> move;) {
            // Each move is played through the engine before the next is read, so every move is
            // checked against the position the earlier ones left.
            if (!position.PlayMove(*Engine_, move)) {
                Send("info string illegal move " + move + ": the moves from it on are ignored");
                break;
            }
        }
    } else if (!word.empty()) {
        Send("info string unexpected '" + word + "' in position");
    }
    Position_ = position;
}

// Every word except infinite needs a number after it; the first unknown word or missing number
// aborts the whole go with a message.
bool TUciSession::ReadGoLimits(std::istringstream& in, TGoLimits& limits, int& perftDepth) {
    long long wtime = -1, btime = -1, winc = 0, binc = 0, movestogo = 0, movetime = -1;
    for (std::string word; in >> word;) {
        long long value = 0;
        if (word == "infinite") {
            limits.Infinite = true;
            continue;
        }
        if (word != "depth" && word != "movetime" && word != "wtime" && word != "btime" &&
            word != "winc" && word != "binc" && word != "movestogo" && word != "perft") {
            Send("info string unknown go parameter: " + word);
            return false;
        }
        if (!ReadNumber(in, value)) {
            Send("info string go " + word + " needs a number");
            return false;
        }
        // Depth is clamped to 1..8 and perft to 1..12 instead of being refused.
        if (word == "depth") limits.Depth = int(std::clamp<long long>(value, 1, MaxDepth));
        if (word == "perft") perftDepth = int(std::clamp<long long>(value, 1, 12));
        if (word == "movetime") movetime = std::max(0LL, value);
        if (word == "wtime") wtime = value;
        if (word == "btime") btime = value;
        if (word == "winc") winc = value;
        if (word == "binc") binc = value;
        if (word == "movestogo") movestogo = value;
    }
    // Only the clock and increment of the side to move are used.
    long long own = Position_.WhiteToMove ? wtime : btime;
    long long increment = Position_.WhiteToMove ? winc : binc;
    if (movetime >= 0) {
        // movetime takes precedence over the clocks, and movetime 0 becomes 1 ms.
        limits.HardLimit = milliseconds(std::max(1LL, movetime));
    } else if (own >= 0) {
        // A share of the clock, never more than half of what is left.
        long long share = own / (movestogo > 0 ? movestogo : 30) + std::max(0LL, increment) * 3 / 4;
        share = std::clamp(share, 1LL, std::max(1LL, own / 2));
        limits.HardLimit = milliseconds(share);
        limits.SoftLimit = milliseconds(std::max(1LL, share / 2));
    }
    return true;
}

void TUciSession::Go(std::istringstream& in) {
    TGoLimits limits;
    int perftDepth = 0;
    if (!ReadGoLimits(in, limits, perftDepth)) return;
    // Depth 8 unless a depth is given, with or without a time limit.
    Position_.SearchDepth = limits.Infinite ? MaxDepth : limits.Depth;
    // The flags are set under the lock before the worker starts, so WaitForSearch and StopSearch
    // see this search's state.
    std::lock_guard lock(StateMutex_);
    SearchRunning_ = true;
    // A perft is never treated as infinite, so WaitForSearch waits for it to finish by itself.
    InfiniteSearch_ = limits.Infinite && perftDepth == 0;
    StopSignalled_ = false;
    // Clearing StopRequested keeps a stop left over from the previous search from ending this one
    // at once.
    Engine_->StopRequested = false;
    if (perftDepth > 0)
        Worker_ = std::thread(&TUciSession::RunPerft, this, perftDepth);
    else
        Worker_ = std::thread(&TUciSession::RunSearch, this, limits);
}

// Called by the engine after each iteration. It prints the info line, keeps the line for bestmove,
// and once the soft limit has passed it asks the engine to stop.
void TUciSession::ReportIteration(int depth, int score, std::uint64_t nodes, const TMove* pv,
                                  int length) {
    std::string line = "info depth " + std::to_string(depth) + " score " + ScoreText(score) +
                       " nodes " + std::to_string(nodes);
    if (length > 0) line += " pv";
    for (int i = 0; i < length; ++i) {
        line += ' ';
        line += MoveText(pv[i]);
    }
    Send(line);
    // A negative length is treated as an empty line.
    LastLine_.assign(pv, pv + std::max(0, length));
    if (SoftLimit_.count() > 0 && Clock::now() - SearchStart_ >= SoftLimit_)
        Engine_->StopRequested = true;
}

// The first legal move, for a search stopped before its first iteration ended
// (or one whose line stayed empty); "0000" when there is none.
std::string TUciSession::FallbackMove() {
    // The first generated move that DoMove accepts is the answer; it is undone at once, so the
    // engine's board is left as it was.
    Engine_->LoadBoard();
    for (const TMoveEntry& entry : Engine_->GeneratedMoves()) {
        if (!Engine_->DoMove(entry.Move)) continue;
        Engine_->UndoMove();
        return MoveText(entry.Move);
    }
    return "0000";
}

void TUciSession::RunSearch(TGoLimits limits) {
    // SearchStart_ and SoftLimit_ are read by ReportIteration, which runs from within Think on
    // this thread.
    SearchStart_ = Clock::now();
    SoftLimit_ = limits.SoftLimit;
    LastLine_.clear();
    Engine_->SetPosition(Position_);
    Engine_->OnIteration = [this](int depth, int score, std::uint64_t nodes, const TMove* pv,
                                  int length) { ReportIteration(depth, score, nodes, pv, length); };

    std::thread timer;
    if (limits.HardLimit.count() > 0) {
        // The timer waits for the hard deadline unless a stop is signalled first, and only on a
        // timeout does it stop the engine.
        timer = std::thread([this, deadline = SearchStart_ + limits.HardLimit] {
            std::unique_lock lock(StateMutex_);
            if (!StateChanged_.wait_until(lock, deadline, [this] { return StopSignalled_; }))
                Engine_->StopRequested = true;
        });
    }
    Engine_->Think();
    // The best move is fixed before any wait, so an infinite search reports what it had when Think
    // returned.
    std::string best = LastLine_.empty() ? FallbackMove() : MoveText(LastLine_.front());

    {
        // An infinite search answers only when told to stop.
        std::unique_lock lock(StateMutex_);
        if (limits.Infinite) StateChanged_.wait(lock, [this] { return StopSignalled_; });
        // Setting StopSignalled_ here also wakes the timer thread, so it can be joined without
        // waiting for its deadline.
        StopSignalled_ = true;
        StateChanged_.notify_all();
    }
    if (timer.joinable()) timer.join();
    // OnIteration captures this session, so it is cleared before the search ends.
    Engine_->OnIteration = nullptr;
    Send("bestmove " + best);
    std::lock_guard lock(StateMutex_);
    // SearchRunning_ goes false only after bestmove is sent, so WaitForSearch cannot let the next
    // command through before it.
    SearchRunning_ = false;
    StateChanged_.notify_all();
}

// For each root move that DoMove accepts, Perft(depth - 1) counts the leaves below it, printed as
// "e2e4: N"; the sum of these counts is the total.
void TUciSession::RunPerft(int depth) {
    Engine_->SetPosition(Position_);
    Engine_->LoadBoard();
    std::uint64_t total = 0;
    for (const TMoveEntry& entry : Engine_->GeneratedMoves()) {
        if (!Engine_->DoMove(entry.Move)) continue;
        std::uint64_t leaves = Engine_->Perft(depth - 1);
        Engine_->UndoMove();
        total += leaves;
        Send(MoveText(entry.Move) + ": " + std::to_string(leaves));
    }
    // A stop during perft leaves the counts incomplete, and this is said before the total.
    if (Engine_->StopRequested) Send("info string perft stopped: the counts are partial");
    Send("");
    Send("Nodes searched: " + std::to_string(total));
    std::lock_guard lock(StateMutex_);
    SearchRunning_ = false;
    StateChanged_.notify_all();
}

// Sets the engine's flag and StopSignalled_ under the lock, which wakes an infinite search's wait
// and the timer, then joins the worker; with no worker it does nothing.
void TUciSession::StopSearch() {
    if (!Worker_.joinable()) return;
    {
        std::lock_guard lock(StateMutex_);
        Engine_->StopRequested = true;
        StopSignalled_ = true;
        StateChanged_.notify_all();
    }
    Worker_.join();
}

// Runs before any command that touches the position or the engine: a timed or fixed-depth search
// runs to its end, an infinite one is stopped, and either way the thread is joined.
void TUciSession::WaitForSearch() {
    if (!Worker_.joinable()) return;
    {
        // Only an infinite search waits for a stop; the others end by themselves.
        std::unique_lock lock(StateMutex_);
        if (!InfiniteSearch_) StateChanged_.wait(lock, [this] { return !SearchRunning_; });
    }
    StopSearch();
}
