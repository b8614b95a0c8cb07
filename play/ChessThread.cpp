#include "play/ChessThread.h"

#include <utility>

TChessThread::TChessThread(TAnswerSink sink)
    : sink_(std::move(sink)), engine_(std::make_unique<TChessEngine>()) {}

TChessThread::~TChessThread() {
    engine_->StopRequested = true;
    {
        // Under the lock, so that a worker about to sleep cannot miss it.
        std::lock_guard lock(mutex_);
        Terminate();
    }
    changed_.notify_all();
    WaitFor();
}

void TChessThread::Search(const TSearchRequest& request) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !searching_; });
        request_ = request;
        searching_ = true;
        // Only the worker reads the flag during a search, and none runs now.
        engine_->StopRequested = false;
    }
    changed_.notify_all();
    Resume();
}

void TChessThread::Stop() {
    engine_->StopRequested = true;
    std::unique_lock lock(mutex_);
    if (request_) {  // not taken up yet: it never begins
        request_.reset();
        searching_ = false;
    }
    changed_.wait(lock, [this] { return !searching_; });
}

bool TChessThread::Searching() const {
    std::lock_guard lock(mutex_);
    return searching_;
}

void TChessThread::Execute() {
    while (const std::optional<TSearchRequest> request = NextRequest()) {
        const TSearchAnswer answer = RunSearch(*request);
        const bool stopped = engine_->StopRequested;
        {
            std::lock_guard lock(mutex_);
            searching_ = false;
        }
        changed_.notify_all();
        // Posted after the worker is free, so the main thread may start the
        // next search as soon as the answer arrives.
        if (!stopped) sink_(answer);
    }
}

// Sleeps until there is a request (nothing when the thread is ending).
std::optional<TSearchRequest> TChessThread::NextRequest() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return request_.has_value() || Terminated(); });
    if (Terminated()) return std::nullopt;
    std::optional<TSearchRequest> request = std::move(request_);
    request_.reset();
    return request;
}

TSearchAnswer TChessThread::RunSearch(const TSearchRequest& request) {
    SetPriority(request.Priority);
    ++searchCount_;
    engine_->SetPosition(request.Position);
    engine_->Think();
    return TSearchAnswer{request.Generation, engine_->RootHadLegalMove(), engine_->BestMove()};
}
