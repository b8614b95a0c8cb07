// The slide of moves the user did not drag: the path of the picture step by
// step, a knight's two legs, and which moves do not slide at all.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"

namespace {

// Records each step of a slide.
class StepBoard : public TChessBrd {
public:
    std::vector<QPoint> Steps;
    bool DragImageShownEachStep = true;

protected:
    void AnimationStep(int x, int y, int delay) override {
        Steps.push_back(QPoint(x, y));
        TChessBrd::AnimationStep(x, y, delay);
        DragImageShownEachStep = DragImageShownEachStep && PieceImages().DragActive();
    }
};

std::unique_ptr<StepBoard> ShippedStepBoard() {
    return ShippedBoard<StepBoard>();
}

QPoint TopLeft(const TChessBrd& board, Square s) {
    int x = 0, y = 0;
    board.SquareTopLeft(s, x, y);
    return QPoint(x, y);
}

TEST(Animation, OneSquareTakesOneStepAPixelBothEndsIncluded) {
    auto board = ShippedStepBoard();
    ASSERT_TRUE(board->MakeMove(E2, E3));
    ASSERT_EQ(board->Steps.size(), 55u);
    EXPECT_EQ(board->Steps.front(), TopLeft(*board, E2));
    EXPECT_EQ(board->Steps.back(), TopLeft(*board, E3));
    for (std::size_t i = 1; i < board->Steps.size(); ++i)
        EXPECT_EQ(board->Steps[i] - board->Steps[i - 1], QPoint(0, -1)) << i;
    EXPECT_TRUE(board->DragImageShownEachStep);
    EXPECT_FALSE(board->PieceImages().DragActive());  // hidden at the end
}

TEST(Animation, KnightSlidesAlongItsRowThenItsColumn) {
    auto board = ShippedStepBoard();
    ASSERT_TRUE(board->MakeMove(G1, F3));
    const QPoint from = TopLeft(*board, G1), to = TopLeft(*board, F3);
    const int dx = std::abs(to.x() - from.x()), dy = std::abs(to.y() - from.y());
    ASSERT_EQ(board->Steps.size(), std::size_t(dx + dy + 2));
    const QPoint corner(to.x(), from.y());
    EXPECT_EQ(board->Steps[dx], corner);
    EXPECT_EQ(board->Steps[dx + 1], corner);  // the corner twice
    for (int i = 0; i <= dx; ++i) EXPECT_EQ(board->Steps[i].y(), from.y()) << i;
    for (std::size_t i = dx + 1; i < board->Steps.size(); ++i)
        EXPECT_EQ(board->Steps[i].x(), to.x()) << i;
    EXPECT_EQ(board->Steps.back(), to);
}

TEST(Animation, DiagonalMovesOnePixelEachWayEachStep) {
    auto board = ShippedStepBoard();
    // Black king on E8, White king on E1 and bishop on G1.
    board->SetPosition(std::string("    k   ") + std::string(48, ' ') + "    K B ");
    ASSERT_TRUE(board->MakeMove(G1, D4));
    ASSERT_EQ(board->Steps.size(), std::size_t(3 * 54 + 1));
    for (std::size_t i = 1; i < board->Steps.size(); ++i)
        EXPECT_EQ(board->Steps[i] - board->Steps[i - 1], QPoint(-1, -1)) << i;
}

TEST(Animation, DraggedMovesAndSwitchedOffAnimationDoNotSlide) {
    auto board = ShippedStepBoard();
    Drag(*board, Centre(*board, E2), Centre(*board, E4));
    ASSERT_EQ(board->PieceAt(E4), 'P');
    EXPECT_TRUE(board->Steps.empty());
    // The same pair made again (the engine replaying it after a take-back) does not slide either.
    ASSERT_TRUE(board->TakeBackMove());
    ASSERT_TRUE(board->MakeMove(E2, E4));
    EXPECT_TRUE(board->Steps.empty());

    board->SetAnimateMoves(false);
    ASSERT_TRUE(board->MakeMove(E7, E5));
    EXPECT_TRUE(board->Steps.empty());
    board->SetAnimateMoves(true);
    ASSERT_TRUE(board->MakeMove(G1, F3));
    EXPECT_FALSE(board->Steps.empty());
}

TEST(Animation, AMoveMadeDuringAUserDragSlidesNothing) {
    auto board = ShippedStepBoard();
    const QPoint d7 = Centre(*board, D7);
    SendMouse(*board, QEvent::MouseButtonPress, d7.x(), d7.y(), true);
    SendMouse(*board, QEvent::MouseMove, d7.x(), d7.y() + 30, true);
    ASSERT_TRUE(board->PieceImages().DragActive());
    ASSERT_TRUE(board->MakeMove(E2, E4));  // as the engine would, on the main thread
    EXPECT_TRUE(board->Steps.empty());
    EXPECT_FALSE(board->PieceImages().DragActive());
    SendMouse(*board, QEvent::MouseMove, d7.x(), d7.y() + 60, true);
    EXPECT_TRUE(board->PieceImages().DragActive());  // the drag sets its picture up again
    SendMouse(*board, QEvent::MouseButtonRelease, d7.x(), d7.y() + 2 * 54, false);
    EXPECT_EQ(board->PieceAt(D5), 'p');
}

}  // namespace
