// Headless computer play: the worker's answers wait in the headless
// dispatcher's queue until the test drains it, so a test decides exactly when
// an answer arrives.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/HeadlessDispatcher.h"
#include "play/ComputerGame.h"
#include "tests/support/PositionText.h"

// Drains the queue until the condition holds; false after a generous limit,
// which only a hang reaches.
inline bool PumpUntil(const std::function<bool()>& condition, int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        ProcessMessages();
    }
    return true;
}

// Drains the queue for a while, taking whatever answers arrive.
inline void PumpFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) ProcessMessages();
}

// Waits without draining until the worker's answer is queued.
inline bool AnswerQueued(int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (CurrentHeadlessDispatcher().Pending() == 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline int HalfMovesPlayed(const TChessGame& game) {
    return 2 * (game.CurrentMove() - 1) + (game.WhiteToMove() ? 0 : 1);
}
