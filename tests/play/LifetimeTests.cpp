// Destroying the board in every state of its worker ends the worker cleanly,
// and an answer still on its way finds nothing.
#include <gtest/gtest.h>

#include <memory>

#include "tests/play/PlayFixture.h"

namespace {

TEST(Lifetime, DestroyedWithTheWorkerNeverStarted) {
    auto game = std::make_unique<TComputerGame>();
    game.reset();
}

TEST(Lifetime, DestroyedWhileSearching) {
    auto game = std::make_unique<TComputerGame>();
    game->SetSearchDepth(8);
    game->SetComputerPlaysWhite(true);
    ASSERT_TRUE(game->Engine()->Searching());
    game.reset();
}

TEST(Lifetime, DestroyedWithItsAnswerStillQueued) {
    auto game = std::make_unique<TComputerGame>();
    game->SetComputerPlaysWhite(true);
    ASSERT_TRUE(AnswerQueued());
    game.reset();
    ProcessMessages();  // the answer outlived its board: it does nothing
    EXPECT_EQ(CurrentHeadlessDispatcher().Pending(), 0u);
}

TEST(Lifetime, DestroyedWithTheCustomEngineOn) {
    auto searching = std::make_unique<TComputerGame>();
    searching->SetSearchDepth(8);
    searching->SetComputerPlaysWhite(true);
    ASSERT_TRUE(searching->Thinking());
    searching->SetCustomEngine(true);  // stops nothing
    searching->SetPosition("k");       // but a change of position stops the search first
    EXPECT_FALSE(searching->Engine()->Searching());
    EXPECT_FALSE(searching->Thinking());
    searching.reset();
}

}  // namespace
