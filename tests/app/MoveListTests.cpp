// The move list and the keyboard and the list's view: the focus alone chooses
// no line, Enter and the arrows do; the list shows the move just made and
// keeps a chosen line in view while the user steps through the game.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <map>

#include "app/SpinEdit.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/LongGame.h"

namespace {

class MoveListTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeForm(parts_);
        Form().show();
        Form().activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == &Form(); }));
    }

    TForm1& Form() { return *parts_.form; }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }
    QListWidget& List() { return *Form().ListBox1(); }

    // Moves found on a game of its own, played on the board as the user's.
    void PlayHalfMoves(int count) {
        Board().SetAnimateMoves(false);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(PlayLeastSeenMove(game_, seen_));
            const MoveInfo& made = game_.RecordEntry(
                game_.WhiteToMove() ? game_.CurrentMove() - 1 : game_.CurrentMove(),
                game_.WhiteToMove() ? 1 : 0);
            ASSERT_TRUE(Board().UserMove(made.OldSq, made.NewSq));
        }
    }
    void NewGame() {
        Click("Buttonnew");
        game_.NewGame();
        seen_.clear();
    }
    bool LineInView(int line) {
        return List().viewport()->rect().contains(List().visualItemRect(List().item(line)));
    }
    void Click(const char* button) {
        Form().findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    }

    TFormFixtureParts parts_;
    TChessGame game_;
    std::map<std::string, int> seen_;
};

// The position after the first n half-moves of the game on the board.
std::string PositionAfterLine(const TChessBrd& board, int line) {
    TChessGame game;
    for (int i = 0; i <= line; ++i) {
        const MoveInfo& entry = board.RecordEntry(i / 2 + 1, i % 2);
        game.MakeMove(entry.OldSq, entry.NewSq);
    }
    return game.Position();
}

// The focus comes by Tab or Shift+Tab and marks a current line; nothing is
// chosen until Enter or an arrow key, and the computer is not stopped.
TEST_F(MoveListTest, TheFocusAloneChoosesNoLine) {
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        SCOPED_TRACE(reason);
        NewGame();
        PlayHalfMoves(5);
        const std::string end = Board().Position();
        Form().SpinEdit1()->setFocus(Qt::MouseFocusReason);
        List().setFocus(reason);
        ASSERT_TRUE(WaitUntil([this] { return List().hasFocus(); }));
        EXPECT_EQ(Board().Position(), end);
        EXPECT_FALSE(Board().Halted());
        EXPECT_TRUE(List().selectedItems().isEmpty());

        struct TStep {
            Qt::Key key;
            int line;
        };
        // Enter chooses the current line the focus marked (the first).
        const TStep steps[] = {
            {Qt::Key_Return, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
        for (const TStep& step : steps) {
            QTest::keyClick(&List(), step.key);
            EXPECT_EQ(Board().Position(), PositionAfterLine(Board(), step.line)) << step.line;
            EXPECT_EQ(List().currentRow(), step.line);
            EXPECT_TRUE(List().item(step.line)->isSelected());
        }
    }
}

// After each move its line is in view, none selected; a line the user chose
// stays in view while Back and Forward step through the game.
TEST_F(MoveListTest, TheListFollowsTheGameAndKeepsAChosenLineInView) {
    for (int move = 0; move < 30; ++move) {
        PlayHalfMoves(1);
        ASSERT_EQ(List().count(), move + 1);
        EXPECT_TRUE(LineInView(move)) << move;
        EXPECT_TRUE(List().selectedItems().isEmpty()) << move;
    }
    const int chosen = 24;
    ASSERT_TRUE(LineInView(chosen));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      List().visualItemRect(List().item(chosen)).center());
    ASSERT_EQ(Board().Position(), PositionAfterLine(Board(), chosen));
    for (const char* button : {"ButtonBack", "ButtonBack", "ButtonForward", "ButtonForward"}) {
        Click(button);
        EXPECT_TRUE(LineInView(chosen)) << button;
    }
    EXPECT_EQ(Board().Position(), PositionAfterLine(Board(), chosen));
}

}  // namespace
