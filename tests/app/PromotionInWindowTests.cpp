// The promotion chooser in the main window: the piece chosen is played and
// listed, the computer waits for the choice and then answers, and a click on
// a button of the window gives the promotion up before the button acts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "tests/app/AppTestSupport.h"
#include "widget/PromotionChooser.h"

namespace {

struct TMove {
    Square from;
    Square to;
};

// 1. h4 g5 2. hxg5 h6 3. gxh6 a6 4. h7 a5: the pawn on H7 takes on G8 next.
const std::vector<TMove> PawnToH7{{H2, H4}, {G7, G5}, {H4, G5}, {H7, H6},
                                  {G5, H6}, {A7, A6}, {H6, H7}, {A6, A5}};

// Builds a mouse event at the widget-local point p, with its global position mapped from the
// widget. The changing button is LeftButton for a press or release and NoButton for a move, as Qt
// expects, while held gives the buttons down after the event. sendEvent delivers it synchronously,
// so the board has reacted by the time this returns.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(p), widget.mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// SquareTopLeft fills x and y by reference, and half a square is added to reach the centre: a
// top-left of (120, 40) with SizeOfSquare 60 gives (150, 70).
QPoint Centre(const TChessBrd& board, Square s) {
    int x = 0, y = 0;
    board.SquareTopLeft(s, x, y);
    return QPoint(x, y) + QPoint(board.SizeOfSquare() / 2, board.SizeOfSquare() / 2);
}

class PromotionInWindowTest : public ::testing::Test {
protected:
    // The window is shown before the moves so the board has its real geometry for Centre. The
    // ASSERT inside the loop stops SetUp at the first move UserMove refuses.
    void SetUp() override {
        MakeForm(parts_);
        Form().show();
        for (const TMove& m : PawnToH7) ASSERT_TRUE(Board().UserMove(m.from, m.to));
    }

    TForm1& Form() { return *parts_.form; }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }

    // A press on H7, a move through the midpoint, a move onto G8 and a release with no button held
    // make one drag, ending on the promotion square.
    void DragH7ToG8() {
        const QPoint from = Centre(Board(), H7), to = Centre(Board(), G8);
        SendMouse(Board(), QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(Board(), QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        SendMouse(Board(), QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(Board(), QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    TFormFixtureParts parts_;
};

TEST_F(PromotionInWindowTest, TheChosenPieceIsPlayedAndTheComputerAnswers) {
    // Per SaveTests, this button gives Black to the computer. The test checks that the computer
    // neither plays nor thinks while the chooser is open: the list keeps its 8 rows through
    // Serve(300).
    Form().findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
    DragH7ToG8();
    ASSERT_TRUE(Board().ChoosingPromotion());
    Serve(300);
    EXPECT_EQ(Form().ListBox1()->count(), 8) << "nothing is played while the user chooses";
    EXPECT_FALSE(Board().Thinking());

    TPromotionChooser& chooser = Board().PromotionChooser();
    const QPoint knight = chooser.TileRect(3).center();
    // The tile the test takes as the knight lies over G5 on the board.
    EXPECT_EQ(Board().SquareAtPoint(knight.x(), knight.y()), G5);  // the column reaches down
    SendMouse(chooser, QEvent::MouseButtonPress, knight, Qt::LeftButton);
    SendMouse(chooser, QEvent::MouseButtonRelease, knight, Qt::NoButton);
    EXPECT_EQ(Board().PieceAt(G8), 'N');
    ASSERT_GE(Form().ListBox1()->count(), 9);
    // Row 8 is the ninth half-move, White's fifth. Waiting for a tenth row is waiting for the
    // computer's answer.
    EXPECT_EQ(Form().ListBox1()->item(8)->text(), "5. H7-G8");
    EXPECT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 10; }));
}

TEST_F(PromotionInWindowTest, AClickOnAButtonGivesThePromotionUpBeforeTheButtonActs) {
    DragH7ToG8();
    ASSERT_TRUE(Board().ChoosingPromotion());
    // The click goes to the window's Back button while the chooser is open. The pawn stays on H7
    // and Black's knight stays on G8, so the promotion was never played. Back then takes back
    // A6-A5.
    QTest::mouseClick(Form().findChild<QAbstractButton*>(QStringLiteral("ButtonBack")),
                      Qt::LeftButton);
    EXPECT_FALSE(Board().ChoosingPromotion());
    EXPECT_EQ(Board().PieceAt(H7), 'P');
    EXPECT_EQ(Board().PieceAt(G8), 'n');
    EXPECT_FALSE(Board().WhiteToMove()) << "Back took back Black's last move";
    EXPECT_EQ(Board().PieceAt(A6), 'p');
    EXPECT_EQ(Form().ListBox1()->count(), 8);
}

}  // namespace
