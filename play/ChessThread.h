// The engine's worker thread. The main thread hands it a request, a copy of
// everything a search needs; the worker searches on that copy alone and posts
// its answer to the main thread. It never reads the board and never waits for
// the main thread; between searches it sleeps, using no CPU.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/ChessEngine.h"
#include "platform/core/Thread.h"
#include "platform/core/ThreadPriority.h"

// What one search starts from, taken on the main thread.
struct TSearchRequest {
    TSearchPosition Position;
    TThreadPriority Priority = tpNormal;
    std::uint64_t Generation = 0;  // the number of the search, to recognise its answer
};

// The answer of a search that was not stopped.
struct TSearchAnswer {
    std::uint64_t Generation = 0;
    bool HasMove = false;  // false when the position had no legal move
    TMove Move;            // promotion piece included
};

class TChessThread : public TThread {
public:
    // Called on the worker with each answer; it must only hand the answer on
    // (post it to the main thread), never wait.
    using TAnswerSink = std::function<void(const TSearchAnswer&)>;

    // Created parked, its engine's tables filled; it starts with the first search.
    explicit TChessThread(TAnswerSink sink);
    // Stops a running search, ends the worker and joins it.
    ~TChessThread() override;

    // Main thread: searches the request once the worker is free of the last
    // one (Stop first; a finished search frees it before its answer arrives).
    void Search(const TSearchRequest& request);
    // Main thread: a search under way or about to begin is abandoned without
    // an answer; returns once the worker has left it. Waits only for the
    // search to notice the stop, never for the main thread.
    void Stop();
    // True from Search until the worker has left that search.
    bool Searching() const;

    // Searches begun since construction (for tests and diagnostics).
    int SearchCount() const { return searchCount_.load(); }

protected:
    void Execute() override;

private:
    std::optional<TSearchRequest> NextRequest();
    TSearchAnswer RunSearch(const TSearchRequest& request);

    TAnswerSink sink_;
    std::unique_ptr<TChessEngine> engine_;  // the worker's alone while it searches
    std::atomic<int> searchCount_{0};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<TSearchRequest> request_;  // waiting to be taken up
    bool searching_ = false;                 // a request is taken up and not yet done
};
