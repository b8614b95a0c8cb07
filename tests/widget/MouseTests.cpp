// Real mouse events on the board: picking up, dragging, dropping, refusals,
// the resize grip, and drags that lose the mouse.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

// Collects every move the board reports, in order. The two handlers capture this, so a Recorder
// must stay where it was built and outlive any event the board raises while it is in use.
struct Recorder {
    std::vector<Square> Illegal;
    std::vector<std::pair<Square, Square>> Moves;
    explicit Recorder(TChessBrd& board) {
        board.OnIllegalMove = [this](TChessGame&, Square sq) { Illegal.push_back(sq); };
        board.OnLegalMove = [this](TChessGame&, Square a, Square b) { Moves.push_back({a, b}); };
    }
};

TEST(Mouse, LegalDropMakesTheMove) {
    auto board = ShippedBoard();
    Recorder events(*board);
    Drag(*board, Centre(*board, E2), Centre(*board, E4));
    EXPECT_EQ(events.Moves, (std::vector<std::pair<Square, Square>>{{E2, E4}}));
    EXPECT_TRUE(events.Illegal.empty());
    EXPECT_EQ(board->PieceAt(E4), 'P');
    // The drag squares stay set after a successful drop, so they still name the last drag's ends.
    EXPECT_EQ(board->DragFromSq(), E2);
    EXPECT_EQ(board->DragToSq(), E4);
    EXPECT_FALSE(board->PieceImages().DragActive());
}

TEST(Mouse, DropBackOnTheOriginMakesNoMoveAndRaisesNothing) {
    auto board = ShippedBoard();
    Recorder events(*board);
    const QImage before = board->Canvas().Image().copy();
    const QPoint e2 = Centre(*board, E2);
    // With 54-pixel squares the pointer starts 27 pixels below the top of E2, so going 20 pixels
    // up stays inside E2. It is also far enough to start a real drag, so this tests a drop on the
    // origin and not a click.
    Drag(*board, e2, e2 + QPoint(0, -20));  // out and back within E2
    EXPECT_TRUE(events.Moves.empty());
    EXPECT_TRUE(events.Illegal.empty());
    EXPECT_EQ(board->PieceAt(E2), 'P');
    EXPECT_EQ(board->Canvas().Image(), before);  // the pawn is drawn again on its square
}

TEST(Mouse, RefusedDropsPutThePieceBackAndReportTheOrigin) {
    struct Case {
        const char* Name;
        Square From;
        QPoint To;
    };
    // Points are 24 (border) + index × 54 + 27 (half a square). For E5 with White at the bottom
    // that is file index 4 and screen row 3, giving (267, 213). (10, 300) lies in the 24-pixel
    // border, and (600, 300) lies past the 480-pixel board. E7 is a black pawn while White is to
    // move.
    const Case cases[] = {
        {"illegal square", E2, QPoint(24 + 4 * 54 + 27, 24 + 3 * 54 + 27)},  // E5
        {"the border", E2, QPoint(10, 300)},
        {"outside the board", E2, QPoint(600, 300)},
        {"a piece of the side not to move", E7, QPoint(24 + 4 * 54 + 27, 24 + 2 * 54 + 27)},  // E6
    };
    // Each case gets a fresh board and Recorder, so a refusal in one case cannot change the next.
    for (const Case& c : cases) {
        auto board = ShippedBoard();
        Recorder events(*board);
        Drag(*board, Centre(*board, c.From), c.To);
        EXPECT_TRUE(events.Moves.empty()) << c.Name;
        EXPECT_EQ(events.Illegal, std::vector<Square>{c.From}) << c.Name;
        EXPECT_EQ(board->Position(), std::string(StartPosition)) << c.Name;
        EXPECT_FALSE(board->PieceImages().DragActive()) << c.Name;
    }
}

TEST(Mouse, ReleaseBeforeFivePixelsIsNoDrag) {
    auto board = ShippedBoard();
    Recorder events(*board);
    const QPoint e2 = Centre(*board, E2);
    SendMouse(*board, QEvent::MouseButtonPress, e2.x(), e2.y(), true);
    // Four pixels on each axis stays under the drag threshold, so no drag image is made. The
    // release below still counts as a refused pick-up of E2.
    SendMouse(*board, QEvent::MouseMove, e2.x() + 4, e2.y() - 4, true);
    EXPECT_FALSE(board->PieceImages().DragActive());
    SendMouse(*board, QEvent::MouseButtonRelease, e2.x() + 4, e2.y() - 4, false);
    EXPECT_EQ(events.Illegal, std::vector<Square>{E2});
    EXPECT_TRUE(events.Moves.empty());

    // A press on an empty square or on the border starts nothing.
    SendMouse(*board, QEvent::MouseButtonPress, Centre(*board, E4).x(), Centre(*board, E4).y(),
              true);
    SendMouse(*board, QEvent::MouseButtonRelease, Centre(*board, E4).x(), Centre(*board, E4).y(),
              false);
    SendMouse(*board, QEvent::MouseButtonPress, 5, 5, true);
    SendMouse(*board, QEvent::MouseButtonRelease, 5, 5, false);
    EXPECT_EQ(events.Illegal, std::vector<Square>{E2});
    // The later presses on an empty square and on the border leave the recorded origin as it was.
    EXPECT_EQ(board->DragFromSq(), E2);
}

TEST(Mouse, NoDropIsAcceptedWhileTheComputerThinks) {
    auto board = ShippedBoard();
    Recorder events(*board);
    board->SetSearchDepth(8);
    board->SetComputerPlaysWhite(true);
    // The computer is now searching for White, which is to move, so the board should refuse every
    // drop until it stops.
    ASSERT_TRUE(board->Thinking());
    Drag(*board, Centre(*board, E2), Centre(*board, E4));
    const QPoint d2 = Centre(*board, D2);
    // A drop that stays on the piece's own square is reported as illegal too, unlike the case with
    // no search running.
    Drag(*board, d2, d2 + QPoint(10, 0));  // not even on its own square
    // The computer is switched off before the checks so that no move from its search is added.
    board->SetComputerPlaysWhite(false);
    EXPECT_EQ(events.Illegal, (std::vector<Square>{E2, D2}));
    EXPECT_TRUE(events.Moves.empty());
}

TEST(Mouse, PointerShowsWhatMayBePickedUp) {
    auto board = ShippedBoard();
    auto shapeOver = [&](Square s) {
        const QPoint p = Centre(*board, s);
        SendMouse(*board, QEvent::MouseMove, p.x(), p.y(), false);
        return board->cursor().shape();
    };
    EXPECT_EQ(shapeOver(E2), Qt::OpenHandCursor);  // White to move
    EXPECT_EQ(shapeOver(E7), Qt::ArrowCursor);
    EXPECT_EQ(shapeOver(E4), Qt::ArrowCursor);

    const QPoint e2 = Centre(*board, E2);
    SendMouse(*board, QEvent::MouseButtonPress, e2.x(), e2.y(), true);
    // 108 and 162 pixels up are two and three squares from E2's centre, which is E4 (legal) and E5
    // (refused).
    SendMouse(*board, QEvent::MouseMove, e2.x(), e2.y() - 108, true);
    EXPECT_EQ(board->cursor().shape(), Qt::ClosedHandCursor);  // E4: taken
    SendMouse(*board, QEvent::MouseMove, e2.x(), e2.y() - 162, true);
    EXPECT_EQ(board->cursor().shape(), Qt::ForbiddenCursor);  // E5: refused
    SendMouse(*board, QEvent::MouseButtonRelease, e2.x(), e2.y() - 162, false);
    EXPECT_EQ(board->cursor().shape(), Qt::ArrowCursor);

    // Not the user's piece while the computer plays White (searching, or
    // having moved already: then Black is to move).
    board->SetSearchDepth(8);
    board->SetComputerPlaysWhite(true);
    EXPECT_EQ(shapeOver(E2), Qt::ArrowCursor);
}

TEST(Mouse, ResizeGripAndItsBounds) {
    auto board = ShippedBoard();
    // (475, 475) is in the grip corner, but the cursor only changes once the board is resizable.
    SendMouse(*board, QEvent::MouseMove, 475, 475, false);
    EXPECT_EQ(board->Cursor(), crDefault);  // not resizable: nothing changes
    board->SetResizable(true);
    SendMouse(*board, QEvent::MouseMove, 470, 470, false);  // both bounds inclusive
    EXPECT_EQ(board->Cursor(), crSizeNWSE);
    SendMouse(*board, QEvent::MouseMove, 300, 300, false);
    EXPECT_EQ(board->Cursor(), crDefault);
    // A press-held move inside the grip starts a resize. After that the width follows max(x, y):
    // here max(600, 300) = 600.
    SendMouse(*board, QEvent::MouseMove, 476, 476, true);
    SendMouse(*board, QEvent::MouseMove, 600, 300, true);
    EXPECT_EQ(board->Width(), 600);          // the larger of X and Y
    EXPECT_EQ(board->Cursor(), crSizeNWSE);  // kept while resizing
    // max(50, 20) = 50 is below the minimum, so the width clamps to 100. Below, 1500 clamps to
    // 1000.
    SendMouse(*board, QEvent::MouseMove, 50, 20, true);
    EXPECT_EQ(board->Width(), 100);  // ResizeMinSize
    SendMouse(*board, QEvent::MouseMove, 1500, 20, true);
    EXPECT_EQ(board->Width(), 1000);  // ResizeMaxSize
    SendMouse(*board, QEvent::MouseButtonRelease, 1500, 20, false);
    SendMouse(*board, QEvent::MouseMove, 40, 40, false);
    EXPECT_EQ(board->Width(), 1000);
    EXPECT_EQ(board->Cursor(), crDefault);
    board->Paint();
    // Paint works out the square size from the mean of width and height: (1000 + 480) / 2 = 740,
    // minus 48 for the borders gives 692, and 692 / 8 rounds down to 86. The size becomes 86 × 8 +
    // 48 = 736.
    EXPECT_EQ(board->Width(), 736);  // ((1000 + 480) / 2 - 48) / 8 = 86 squares
}

// A drag whose release the board never sees ends as a cancelled drag: the
// piece is back on its square, and no later click makes a move with it.
TEST(Mouse, ADragThatLosesTheMouseIsCancelled) {
    const struct {
        const char* How;
        std::function<void(TChessBrd&)> LoseTheMouse;
    } cases[] = {
        {"the pointer moves with no button held",
         [](TChessBrd& b) { SendMouse(b, QEvent::MouseMove, 300, 300, false); }},
        {"another window becomes the active one",
         [](TChessBrd& b) {
             // The board is made active first so that handing activation to another widget is a
             // real change. processEvents delivers that change before the check.
             b.activateWindow();
             QWidget other;
             other.show();
             other.activateWindow();
             QApplication::setActiveWindow(&other);
             QCoreApplication::processEvents();
             EXPECT_FALSE(b.isActiveWindow());
         }},
        {"the next press comes with no release before it",
         [](TChessBrd& b) {
             const QPoint e4 = Centre(b, E4);
             SendMouse(b, QEvent::MouseButtonPress, e4.x(), e4.y(), true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        auto board = ShippedBoard();
        board->show();
        // The board must be shown and active, or the window-activation case would have nothing to
        // lose.
        QApplication::setActiveWindow(board.get());
        Recorder events(*board);
        const QImage start = board->Canvas().Image().copy();
        const QPoint e2 = Centre(*board, E2), e4 = Centre(*board, E4);
        SendMouse(*board, QEvent::MouseButtonPress, e2.x(), e2.y(), true);
        // 35 pixels is past the drag threshold, so the assertion below confirms that a drag is
        // really running.
        SendMouse(*board, QEvent::MouseMove, e2.x(), e2.y() - 35, true);
        ASSERT_TRUE(board->PieceImages().DragActive());
        c.LoseTheMouse(*board);
        EXPECT_FALSE(board->PieceImages().DragActive());
        EXPECT_EQ(events.Illegal, std::vector<Square>{E2});
        // Comparing with the image taken before the press shows that the cancel redrew the pawn
        // and left no trace of the drag.
        EXPECT_EQ(board->Canvas().Image(), start);  // the pawn stands on E2 again
        // A plain click on E4 afterwards plays nothing.
        SendMouse(*board, QEvent::MouseButtonPress, e4.x(), e4.y(), true);
        SendMouse(*board, QEvent::MouseButtonRelease, e4.x(), e4.y(), false);
        EXPECT_TRUE(events.Moves.empty());
        EXPECT_EQ(board->Position(), std::string(StartPosition));
    }
}

// A second button pressed during a drag does not end it.
TEST(Mouse, ASecondButtonDuringADragLeavesItGoing) {
    auto board = ShippedBoard();
    Recorder events(*board);
    const QPoint e2 = Centre(*board, E2), e4 = Centre(*board, E4);
    SendMouse(*board, QEvent::MouseButtonPress, e2.x(), e2.y(), true);
    SendMouse(*board, QEvent::MouseMove, e4.x(), e4.y(), true);
    // The right button arrives with both buttons held. The board should ignore it, and the left
    // release that follows should finish the drag as a normal move.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(e4), board->mapToGlobal(QPointF(e4)),
                      Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(board.get(), &right);
    EXPECT_TRUE(board->PieceImages().DragActive());
    SendMouse(*board, QEvent::MouseButtonRelease, e4.x(), e4.y(), false);
    EXPECT_EQ(events.Moves, (std::vector<std::pair<Square, Square>>{{E2, E4}}));
}

}  // namespace
