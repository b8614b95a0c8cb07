// What arrives in the middle of something else: the computer's reply already
// on its way when the user steps back or picks a line, and a drag that a
// modal window interrupts.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/SaveDialog.h"
#include "platform/core/HeadlessDispatcher.h"
#include "tests/app/AppTestSupport.h"
#include "widget/ChessBrd.h"

namespace {

class InterruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeForm(parts_);
        qtDispatcher_ = &MainThreadDispatcher();  // the application's, made with the form
        Form().show();
        QApplication::setActiveWindow(&Form());
    }
    void TearDown() override { SetMainThreadDispatcher(qtDispatcher_); }

    TForm1& Form() { return *parts_.form; }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }
    void Click(const char* name) {
        Form().findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }

    // From here on the computer's answers wait in a queue of the test's own
    // until the test delivers them.
    void HoldAnswers() { SetMainThreadDispatcher(&held_); }
    bool AnswerOnItsWay() {
        return WaitUntil([this] { return held_.Pending() > 0; }, 30000);
    }
    void DeliverAnswers() { held_.ProcessMessages(); }

    // Board pixels, relative to the board.
    QPoint Centre(Square s) {
        int x = 0, y = 0;
        Board().SquareTopLeft(s, x, y);
        return QPoint(x + Board().SizeOfSquare() / 2, y + Board().SizeOfSquare() / 2);
    }
    void Mouse(QEvent::Type type, QPoint p, bool leftDown) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), Board().mapToGlobal(QPointF(p)), button,
                          leftDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Board(), &event);
    }
    // Picks up the E2 pawn and carries it 35 pixels up, the button held.
    void StartDraggingE2() {
        Mouse(QEvent::MouseButtonPress, Centre(E2), true);
        Mouse(QEvent::MouseMove, Centre(E2) - QPoint(0, 35), true);
        ASSERT_TRUE(Board().PieceImages().DragActive());
    }
    // After the interruption: the button comes up, and a plain click on E4.
    void ReleaseAndClickE4() {
        Mouse(QEvent::MouseButtonRelease, Centre(E4), false);
        Mouse(QEvent::MouseMove, Centre(E4), false);
        Mouse(QEvent::MouseButtonPress, Centre(E4), true);
        Mouse(QEvent::MouseButtonRelease, Centre(E4), false);
    }

    TFormFixtureParts parts_;
    TMainThreadDispatcher* qtDispatcher_ = nullptr;
    THeadlessDispatcher held_;
};

TEST_F(InterruptionTest, BackWhileTheReplyIsOnItsWayUndoesTheUsersMoveOnly) {
    HoldAnswers();
    Form().findChild<QRadioButton*>("RadioGroup1Item1")->click();  // the computer plays Black
    ASSERT_TRUE(Board().UserMove(E2, E4));
    ASSERT_TRUE(AnswerOnItsWay());
    Click("ButtonBack");
    DeliverAnswers();
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_TRUE(Board().WhiteToMove());
    // The game keeps the user's move for "Dalej" and nothing of the reply.
    EXPECT_EQ(ListLines(Form()), std::vector<std::string>{"1. E2-E4"});
    EXPECT_FALSE(Board().Thinking());
}

TEST_F(InterruptionTest, AListClickWhileTheReplyIsOnItsWayShowsThatLineOnly) {
    HoldAnswers();
    ASSERT_TRUE(Board().UserMove(E2, E4));
    ASSERT_TRUE(Board().UserMove(E7, E5));
    Form().findChild<QRadioButton*>("RadioGroup2Item1")->click();  // the computer plays White
    ASSERT_TRUE(AnswerOnItsWay());
    Form().ListBox1()->setCurrentRow(0);  // the position after 1. e4
    DeliverAnswers();
    EXPECT_EQ(Board().CurrentMove(), 1);
    EXPECT_FALSE(Board().WhiteToMove());
    EXPECT_EQ(Board().PieceAt(E5), ' ');
    EXPECT_EQ(RecordLines(Board()).size(), 2u);  // the game itself is untouched
}

TEST_F(InterruptionTest, ADragInterruptedByTheHelpWindowPutsThePieceBack) {
    StartDraggingE2();
    WhenModalShows([](QWidget& help) { help.close(); });
    Click("BitPomoc");
    ReleaseAndClickE4();
    EXPECT_FALSE(Board().PieceImages().DragActive());
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_TRUE(RecordLines(Board()).empty());
}

TEST_F(InterruptionTest, ADragInterruptedByTheSaveDialogPutsThePieceBack) {
    Form().AskSaveFileName = [this] { return AskMoveListFileName(&Form()); };
    StartDraggingE2();
    WhenModalShows([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    Click("BitZapisBoxa");
    ReleaseAndClickE4();
    EXPECT_FALSE(Board().PieceImages().DragActive());
    EXPECT_EQ(Board().Position(), StartPosition);
}

// The computer mates while the user holds a piece: the box interrupts the
// drag, the new game begins, and the release afterwards moves nothing.
TEST_F(InterruptionTest, ADragInterruptedByTheMateBoxPutsThePieceBack) {
    Form().ShowMessage = [this](const QString& text) {
        parts_.messages.push_back(text);
        QDialog box(&Form());
        WhenModalShows([](QWidget& modal) { modal.close(); });
        box.exec();
    };
    // 1. f3 e5 2. g4: Black mates with Qh4.
    for (auto [from, to] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}})
        ASSERT_TRUE(Board().UserMove(from, to));
    Board().SetSearchDepth(2);
    HoldAnswers();
    Form().findChild<QRadioButton*>("RadioGroup1Item1")->click();
    ASSERT_TRUE(AnswerOnItsWay());
    Mouse(QEvent::MouseButtonPress, Centre(D2), true);
    Mouse(QEvent::MouseMove, Centre(D2) - QPoint(0, 35), true);
    ASSERT_TRUE(Board().PieceImages().DragActive());
    DeliverAnswers();  // the mate
    ASSERT_TRUE(WaitUntil([this] { return !parts_.messages.empty(); }));
    EXPECT_FALSE(Board().PieceImages().DragActive());
    Mouse(QEvent::MouseButtonRelease, Centre(D4), false);
    Mouse(QEvent::MouseButtonPress, Centre(D4), true);
    Mouse(QEvent::MouseButtonRelease, Centre(D4), false);
    EXPECT_EQ(parts_.messages, std::vector<QString>{"Mat - i koniec tej partii!"});
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_TRUE(RecordLines(Board()).empty());
}

}  // namespace
