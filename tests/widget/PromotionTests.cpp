// The user's choice of the promotion piece: the chooser a pawn's drop on its
// last rank opens, the four pieces by mouse and keyboard for both colours on
// a board either way up, giving the move up, and what the chooser keeps from
// the board while it is open.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "chess/GameStart.h"
#include "tests/support/PositionText.h"
#include "widget/PromotionChooser.h"

namespace {

// Kings on their files, a white pawn on A7 and a black one on H2: A8 and H1
// are empty, so each side's pawn promotes by a plain step.
const std::string Position = PositionText({{E1, 'K'}, {A7, 'P'}, {E8, 'k'}, {H2, 'p'}});

struct TSide {
    const char* Name;
    bool White;
    Square From;
    Square To;
};
const TSide White{"White", true, A7, A8};
const TSide Black{"Black", false, H2, H1};

// Every event of the board but OnPaint, in the order raised.
struct TEvents {
    std::vector<std::string> Raised;
    explicit TEvents(TChessBrd& b) {
        auto note = [this](const char* name) { Raised.push_back(name); };
        b.OnCapture = [note](TChessGame&, Square, Square, char) { note("Capture"); };
        b.OnCastle = [note](TChessGame&, Square, Square) { note("Castle"); };
        b.OnCheck = [note](TChessGame&, Square, Square) { note("Check"); };
        b.OnDraw = [note](TChessGame&) { note("Draw"); };
        b.OnIllegalMove = [note](TChessGame&, Square) { note("IllegalMove"); };
        b.OnLegalMove = [note](TChessGame&, Square, Square) { note("LegalMove"); };
        b.OnMate = [note](TChessGame&, Square, Square) { note("Mate"); };
        b.OnNoMatingMaterial = [note](TChessGame&) { note("NoMatingMaterial"); };
        b.OnPromotion = [note](TChessGame&, Square, Square, char&) { note("Promotion"); };
        b.OnStaleMate = [note](TChessGame&, Square, Square) { note("StaleMate"); };
        b.OnThreefoldPosition = [note](TChessGame&) { note("ThreefoldPosition"); };
    }
};

std::unique_ptr<TChessBrd> BoardBeforePromotion(const TSide& side, bool turned = false) {
    auto board = ShippedBoard();
    TGameStart start;
    start.Position = Position;
    start.WhiteToMove = side.White;
    start.Castling = 0;
    board->SetUpGame(start);
    board->SetWhiteOnTop(turned);
    return board;
}

// The square i ranks from the target back towards the pawn's side.
Square BehindTarget(const TSide& side, int i) {
    const int rank = TChessGame::RankOf(side.To) + (side.White ? -i : i);
    return TChessGame::SquareFromFileRank(TChessGame::FileOf(side.To), rank);
}

QRect Cell(const TChessBrd& board, Square s) {
    int x = 0, y = 0;
    board.SquareTopLeft(s, x, y);
    return QRect(x, y, board.SizeOfSquare(), board.SizeOfSquare());
}

void Click(QWidget& widget, QPoint p) {
    SendMouse(widget, QEvent::MouseButtonPress, p.x(), p.y(), true);
    SendMouse(widget, QEvent::MouseButtonRelease, p.x(), p.y(), false);
}

char InColour(const TSide& side, char piece) {
    return side.White ? char(piece - 32) : piece;
}

TEST(Promotion, OnlyAPawnsDropOnItsLastRankOpensTheChooser) {
    struct TCase {
        const char* Name;
        Square From;
        Square To;
        bool Opens;
    };
    const TCase cases[] = {
        {"a pawn onto the last rank", A7, A8, true},
        {"a king's step", E1, E2, false},
        {"a pawn onto the last rank illegally", A7, B8, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto board = BoardBeforePromotion(White);
        TEvents events(*board);
        Drag(*board, Centre(*board, c.From), Centre(*board, c.To));
        EXPECT_EQ(board->ChoosingPromotion(), c.Opens);
        EXPECT_EQ(board->PromotionChooser().isHidden(), !c.Opens);
        if (c.Opens) {
            EXPECT_TRUE(events.Raised.empty());  // nothing is played before the choice
            EXPECT_EQ(board->PieceAt(A7), 'P');
            EXPECT_TRUE(board->WhiteToMove());
            EXPECT_EQ(board->PromotionChooser().Highlighted(), 0);  // the queen
        }
    }
}

// The column stands on the target square and the three behind it, whichever
// way up the board is; a click on a piece plays the promotion to it.
TEST(Promotion, AClickOnAPiecePlaysThePromotionToIt) {
    for (const TSide& side : {White, Black}) {
        for (const bool turned : {false, true}) {
            for (int tile = 0; tile < TPromotionChooser::TileCount; ++tile) {
                SCOPED_TRACE(std::string(side.Name) + (turned ? ", turned, " : ", ") +
                             TPromotionChooser::Pieces[tile]);
                auto board = BoardBeforePromotion(side, turned);
                TEvents events(*board);
                Drag(*board, Centre(*board, side.From), Centre(*board, side.To));
                TPromotionChooser& chooser = board->PromotionChooser();
                ASSERT_TRUE(board->ChoosingPromotion());
                for (int i = 0; i < TPromotionChooser::TileCount; ++i) {
                    EXPECT_EQ(chooser.TileRect(i), Cell(*board, BehindTarget(side, i))) << i;
                    EXPECT_EQ(chooser.PieceOnTile(i), InColour(side, TPromotionChooser::Pieces[i]));
                }
                Click(chooser, Centre(*board, BehindTarget(side, tile)));
                EXPECT_FALSE(board->ChoosingPromotion());
                EXPECT_EQ(board->PieceAt(side.To), InColour(side, TPromotionChooser::Pieces[tile]));
                EXPECT_EQ(board->PieceAt(side.From), ' ');
                EXPECT_EQ(board->WhiteToMove(), !side.White);
                EXPECT_NE(std::find(events.Raised.begin(), events.Raised.end(), "LegalMove"),
                          events.Raised.end());
                EXPECT_EQ(board->PromotionPiece(), 'q');  // the choice served this move only
            }
        }
    }
}

TEST(Promotion, EscapeOrAPressElsewhereGivesTheMoveUp) {
    const struct {
        const char* How;
        std::function<void(TChessBrd&, QPushButton&)> GiveUp;
    } cases[] = {
        {"Escape", [](TChessBrd& b,
                      QPushButton&) { QTest::keyClick(&b.PromotionChooser(), Qt::Key_Escape); }},
        {"a click on the board beside the pieces",
         [](TChessBrd& b, QPushButton&) { Click(b.PromotionChooser(), Centre(b, D4)); }},
        {"a click on the board's border",
         [](TChessBrd& b, QPushButton&) { Click(b.PromotionChooser(), QPoint(5, 5)); }},
        {"a press on another control of the window",
         [](TChessBrd&, QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        for (const TSide& side : {White, Black}) {
            SCOPED_TRACE(std::string(c.How) + ", " + side.Name);
            TestApp();
            QWidget window;
            auto board = BoardBeforePromotion(side);
            board->setParent(&window);
            QPushButton button(QStringLiteral("Inny"), &window);
            button.move(500, 10);
            window.show();
            const QImage before = board->Canvas().Image().copy();
            TEvents events(*board);
            Drag(*board, Centre(*board, side.From), Centre(*board, side.To));
            ASSERT_TRUE(board->ChoosingPromotion());
            c.GiveUp(*board, button);
            EXPECT_FALSE(board->ChoosingPromotion());
            EXPECT_TRUE(board->PromotionChooser().isHidden());
            EXPECT_TRUE(events.Raised.empty());  // as after a drop back on the pawn's square
            EXPECT_EQ(board->Position(), Position);
            EXPECT_EQ(board->WhiteToMove(), side.White);
            EXPECT_EQ(board->Canvas().Image(), before);  // the pawn stands on its square again
        }
    }
}

// Arrows follow the screen, Tab goes round, Enter chooses the highlighted
// piece; a letter, English or Polish, chooses its piece at once.
TEST(Promotion, TheKeyboardChoosesToo) {
    struct TCase {
        const char* Keys;
        std::vector<int> Sequence;
        bool Turned;
        char Piece;
    };
    const TCase cases[] = {
        {"Enter", {Qt::Key_Return}, false, 'q'},
        {"keypad Enter", {Qt::Key_Enter}, false, 'q'},
        {"Down Down Enter", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, false, 'b'},
        {"Down Down Up Enter",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         false,
         'r'},
        {"turned: Up Enter", {Qt::Key_Up, Qt::Key_Return}, true, 'r'},
        {"turned: Down stays on the queen", {Qt::Key_Down, Qt::Key_Return}, true, 'q'},
        {"Up stays on the queen", {Qt::Key_Up, Qt::Key_Return}, false, 'q'},
        {"Tab Tab Tab Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, false, 'n'},
        {"Tab four times goes round",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         false,
         'q'},
        {"Shift+Tab goes round backwards", {Qt::Key_Backtab, Qt::Key_Return}, false, 'n'},
        {"Q", {Qt::Key_Q}, false, 'q'},
        {"R", {Qt::Key_R}, false, 'r'},
        {"B", {Qt::Key_B}, false, 'b'},
        {"N", {Qt::Key_N}, false, 'n'},
        {"H (hetman)", {Qt::Key_H}, false, 'q'},
        {"W (wieża)", {Qt::Key_W}, false, 'r'},
        {"G (goniec)", {Qt::Key_G}, false, 'b'},
        {"S (skoczek)", {Qt::Key_S}, false, 'n'},
        {"another letter does nothing", {Qt::Key_X, Qt::Key_K, Qt::Key_Return}, false, 'q'},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        auto board = BoardBeforePromotion(White, c.Turned);
        Drag(*board, Centre(*board, A7), Centre(*board, A8));
        for (const int key : c.Sequence) {
            ASSERT_TRUE(board->ChoosingPromotion());
            QTest::keyClick(&board->PromotionChooser(), Qt::Key(key));
        }
        EXPECT_FALSE(board->ChoosingPromotion());
        EXPECT_EQ(board->PieceAt(A8), char(c.Piece - 32));
    }
}

// While the chooser is open the board takes no other move: presses on the
// board reach the chooser, the window's shortcuts are kept from it, and a
// change of the game gives the promotion up.
TEST(Promotion, NothingElseMovesWhileTheChooserIsOpen) {
    TestApp();
    QWidget window;
    auto board = BoardBeforePromotion(White);
    board->setParent(&window);
    QPushButton newGame(QStringLiteral("&Nowa gra"), &window);
    newGame.move(500, 10);
    int newGamePresses = 0;
    QObject::connect(&newGame, &QPushButton::clicked, [&] { ++newGamePresses; });
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    Drag(*board, Centre(*board, A7), Centre(*board, A8));
    ASSERT_TRUE(board->ChoosingPromotion());
    EXPECT_EQ(QApplication::focusWidget(), &board->PromotionChooser());
    EXPECT_EQ(window.childAt(Centre(*board, E1)), &board->PromotionChooser());

    // A button's shortcut presses it after a short show of the press.
    const auto pressAltN = [](QWidget& target) {
        QTest::keyClick(&target, Qt::Key_N, Qt::AltModifier);
        QTest::qWait(300);
    };
    pressAltN(board->PromotionChooser());
    EXPECT_EQ(newGamePresses, 0);
    EXPECT_TRUE(board->ChoosingPromotion());  // nor is Alt+N a knight

    board->NewGame();
    EXPECT_FALSE(board->ChoosingPromotion());
    EXPECT_EQ(board->Position(), std::string(StartPosition));
    pressAltN(window);  // the shortcut works again
    EXPECT_EQ(newGamePresses, 1);
}

// The computer promotes to the piece its engine chose, a queen here, and asks
// nothing. White's king has no move, so the computer's only move is the
// pawn's step to A8.
TEST(Promotion, TheComputersPromotionOpensNothing) {
    auto board = ShippedBoard();
    TGameStart start;
    start.Position = PositionText({{H1, 'K'}, {A7, 'P'}, {D6, 'k'}, {F2, 'q'}});
    start.Castling = 0;
    board->SetUpGame(start);
    board->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitUntil(
        [&] {
            EXPECT_FALSE(board->ChoosingPromotion());
            return !board->WhiteToMove();
        },
        20000));
    EXPECT_EQ(board->PieceAt(A8), 'Q');
    EXPECT_FALSE(board->ChoosingPromotion());
    EXPECT_TRUE(board->PromotionChooser().isHidden());
}

// The chooser shows the board's own pictures pixel for pixel, on light
// tiles, the one under the pointer highlighted.
TEST(Promotion, TheChooserShowsTheBoardsPicturesAndHighlightsThePointedPiece) {
    for (const TSide& side : {White, Black}) {
        SCOPED_TRACE(side.Name);
        auto board = BoardBeforePromotion(side);
        board->show();
        Drag(*board, Centre(*board, side.From), Centre(*board, side.To));
        const QPoint bishop = Centre(*board, BehindTarget(side, 2));
        SendMouse(board->PromotionChooser(), QEvent::MouseMove, bishop.x(), bishop.y(), false);
        EXPECT_EQ(board->PromotionChooser().Highlighted(), 2);
        const QImage shot = board->grab().toImage();
        const int margin = (board->SizeOfSquare() - board->PieceSize()) / 2;
        const QPoint inset(margin, margin);
        for (int i = 0; i < TPromotionChooser::TileCount; ++i) {
            const QRect tile = board->PromotionChooser().TileRect(i);
            const char piece = board->PromotionChooser().PieceOnTile(i);
            EXPECT_EQ(PictureMismatch(shot, board->PiecePicture(piece), tile.topLeft() + inset), 0)
                << i;
            const QColor under = shot.pixelColor(tile.left() + 5, tile.center().y());
            EXPECT_EQ(under,
                      i == 2 ? TPromotionChooser::HighlightColour : TPromotionChooser::TileColour)
                << i;
        }
    }
}

TEST(Promotion, EachPieceIsNamedInItsTooltip) {
    auto board = BoardBeforePromotion(Black, true);
    board->show();
    Drag(*board, Centre(*board, H2), Centre(*board, H1));
    const QString names[] = {"Hetman", "Wieża", "Goniec", "Skoczek"};
    for (int i = 0; i < TPromotionChooser::TileCount; ++i) {
        const QPoint p = Centre(*board, BehindTarget(Black, i));
        QHelpEvent help(QEvent::ToolTip, p, board->mapToGlobal(p));
        QCoreApplication::sendEvent(&board->PromotionChooser(), &help);
        EXPECT_EQ(QToolTip::text(), names[i]) << i;
    }
}

}  // namespace
