// The board's pixels: squares and orientation, textures, grid lines, frames,
// labels, piece placement, the size rule and partial redraws.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "tests/support/PositionText.h"

namespace {

constexpr TColor Red = Rgb(255, 0, 0);
constexpr TColor Blue = Rgb(0, 0, 255);

// A piece set whose twelve pictures are opaque squares, each of its own colour.
QImage SolidPieceSet(int cell) {
    QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
    set.fill(Qt::white);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 6; ++j) {
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    set.setPixel(j * cell + x, 2 * i * cell + y, qRgb(200, 10 * j, 100 * i));
                    set.setPixel(j * cell + x, (2 * i + 1) * cell + y, qRgb(0, 0, 0));
                }
            }
        }
    }
    return set;
}

TEST(Painting, SquaresAndTheTopLeftCellInBothOrientations) {
    auto board = ShippedBoard();
    board->SetPosition("");  // no piece in the way
    const auto& canvas = board->Canvas();
    EXPECT_EQ(board->SquareAtPoint(24, 24), A8);
    EXPECT_EQ(canvas.Pixel(24, 24), clSilver);    // A8 light
    EXPECT_EQ(canvas.Pixel(78, 24), clGray);      // B8 dark
    EXPECT_EQ(canvas.Pixel(24, 78), clGray);      // A7 dark
    EXPECT_EQ(canvas.Pixel(455, 455), clSilver);  // H1 light

    board->SetWhiteOnTop(true);
    EXPECT_EQ(board->SquareAtPoint(24, 24), H1);
    EXPECT_EQ(board->SquareAtPoint(455, 455), A8);
    EXPECT_EQ(canvas.Pixel(24, 24), clSilver);  // H1 light, top left again
    EXPECT_EQ(canvas.Pixel(78, 24), clGray);    // G1 dark
    int x = 0, y = 0;
    board->SquareTopLeft(A1, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(402, 24));
}

TEST(Painting, SquareAtPointEdges) {
    auto board = ShippedBoard();
    EXPECT_EQ(board->SquareAtPoint(23, 24), None);   // inner frame
    EXPECT_EQ(board->SquareAtPoint(456, 24), None);  // just past the squares
    EXPECT_EQ(board->SquareAtPoint(455, 455), H1);
    EXPECT_EQ(board->SquareAtPoint(78, 24), B8);  // a grid line belongs to the cell on its right
    board->SetBoardLines(true);
    EXPECT_EQ(board->SquareAtPoint(78, 78), B7);
}

TEST(Painting, TexturesAreAnchoredAtTheControlsCorner) {
    auto board = ShippedBoard();
    board->SetPosition("");
    QImage dark(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) dark.setPixel(x, y, qRgb(x, y, 200));
    board->SetSquareLight(Gradient(160, 160));
    board->SetSquareDark(dark);
    const auto& canvas = board->Canvas();
    EXPECT_EQ(canvas.Pixel(24, 24), Rgb(24, 24, 77));      // A8 from the light texture's (24, 24)
    EXPECT_EQ(canvas.Pixel(78, 24), Rgb(78, 24, 200));     // B8 from the dark texture's (78, 24)
    EXPECT_EQ(canvas.Pixel(200, 30), Rgb(40, 30, 200));    // D8, the second tile
    EXPECT_EQ(canvas.Pixel(455, 455), Rgb(135, 135, 77));  // H1 in the third tile

    // Only the light squares textured: the dark ones show their colour.
    board->SetSquareDark(QImage());
    EXPECT_EQ(canvas.Pixel(78, 24), clGray);
    EXPECT_EQ(canvas.Pixel(24, 24), Rgb(24, 24, 77));
}

TEST(Painting, GridLinesCoverTheFirstPixelsOfTheCellsAfterThem) {
    auto board = ShippedBoard();
    board->SetPosition("");
    board->SetLineStyle(TPen{Red, 1, psSolid, pmCopy});
    const auto& canvas = board->Canvas();
    EXPECT_EQ(canvas.Pixel(78, 100), clSilver);  // B7; lines off: nothing between the squares
    board->SetBoardLines(true);
    for (int i = 1; i <= 7; ++i) {
        const int at = 24 + 54 * i;
        EXPECT_EQ(canvas.Pixel(at, 101), Red) << i;
        // Row 1 (rank 7): the cell left of line i is light when i is even.
        EXPECT_EQ(canvas.Pixel(at - 1, 101), i % 2 ? clGray : clSilver) << i;
        EXPECT_EQ(canvas.Pixel(101, at), Red) << i;
        EXPECT_EQ(canvas.Pixel(101, at + 1), i % 2 ? clSilver : clGray) << i;
    }
    EXPECT_EQ(canvas.Pixel(78, 24), Red);      // from the top edge of the squares
    EXPECT_EQ(canvas.Pixel(78, 455), Red);     // to their bottom edge
    EXPECT_EQ(canvas.Pixel(24, 101), clGray);  // no line on the outer edges
    EXPECT_EQ(canvas.Pixel(455, 101), clSilver);
    EXPECT_EQ(canvas.Pixel(101, 24), clGray);
}

TEST(Painting, BothFramesAreAlwaysDrawn) {
    auto board = ShippedBoard();
    board->SetBorderColor(Blue);
    const auto& canvas = board->Canvas();
    const QPoint outer[] = {{0, 0}, {479, 0}, {479, 479}, {0, 479}, {240, 0}, {0, 240}, {479, 300}};
    const QPoint inner[] = {{23, 23}, {456, 23}, {456, 456}, {23, 456}, {240, 23}, {23, 240}};
    for (const QPoint& p : outer)
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), clBlack) << p.x() << ',' << p.y();
    for (const QPoint& p : inner)
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), clBlack) << p.x() << ',' << p.y();
    EXPECT_EQ(canvas.Pixel(1, 1), Blue);
    EXPECT_EQ(canvas.Pixel(22, 22), Blue);
    EXPECT_EQ(canvas.Pixel(457, 300), Blue);
}

// Whether a rectangle of the blue border holds anything drawn on it.
bool HasLabelPixels(const TCanvas& canvas, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.Pixel(x, y) != Blue) return true;
    return false;
}

TEST(Painting, LabelsStandOnlyOnTheChosenSides) {
    struct Case {
        CoordSet Sides;
        bool West, North, East, South;
    };
    const Case cases[] = {
        {0, false, false, false, false},
        {CoordBit(West), true, false, false, false},
        {CoordBit(North) | CoordBit(South), false, true, false, true},
        {CoordBit(West) | CoordBit(North) | CoordBit(East) | CoordBit(South), true, true, true,
         true},
    };
    auto board = ShippedBoard();
    board->SetBorderColor(Blue);
    TFont font = board->CoordFont();
    font.SetHeight(-9);
    board->SetCoordFont(font);
    const auto& canvas = board->Canvas();
    for (const Case& c : cases) {
        board->SetDisplayCoords(c.Sides);
        for (int i = 0; i < 8; ++i) {
            const int along = 24 + 54 * i;
            EXPECT_EQ(HasLabelPixels(canvas, QRect(1, along, 22, 54)), c.West) << int(c.Sides) << i;
            EXPECT_EQ(HasLabelPixels(canvas, QRect(457, along, 22, 54)), c.East)
                << int(c.Sides) << i;
            EXPECT_EQ(HasLabelPixels(canvas, QRect(along, 1, 54, 22)), c.North)
                << int(c.Sides) << i;
            EXPECT_EQ(HasLabelPixels(canvas, QRect(along, 457, 54, 22)), c.South)
                << int(c.Sides) << i;
        }
    }
}

// The west label of screen row 0 is the rank at the top: "8", or "1" turned.
TEST(Painting, LabelsNameTheRankAndFileOfEachScreenRowAndColumn) {
    auto board = ShippedBoard();
    board->SetBorderColor(Blue);
    TFont font = board->CoordFont();
    font.SetHeight(-9);
    board->SetCoordFont(font);
    board->SetDisplayCoords(CoordBit(West) | CoordBit(North));
    // With a 7-point font on a 24-pixel border and 54-pixel squares the west
    // numbers stand at x = 9, y = 47 + 54 i, the north letters at x = 47 + 54 i,
    // y = 9 - q, where q is a quarter of the text's height.
    TCanvas reference;
    reference.SetSize(480, 480);
    reference.SetFont(font);
    const int q = reference.TextHeight(QStringLiteral("0")) / 4;
    auto patch = [](const TCanvas& canvas, int x, int y) {
        return y < 24 ? canvas.Image().copy(x - 4, 1, 20, 22)
                      : canvas.Image().copy(1, y - 4, 22, 20);
    };
    auto expected = [&](const char* text, int x, int y) {
        reference.FillRect(QRect(0, 0, 480, 480), Blue);
        reference.TextOut(x, y < 24 ? y - q : y, QString::fromLatin1(text));
        return patch(reference, x, y);
    };
    auto actual = [&](int x, int y) { return patch(board->Canvas(), x, y); };
    EXPECT_EQ(actual(9, 47), expected("8", 9, 47));
    EXPECT_EQ(actual(9, 47 + 54 * 7), expected("1", 9, 47 + 54 * 7));
    EXPECT_EQ(actual(47, 9), expected("A", 47, 9));
    EXPECT_EQ(actual(47 + 54 * 7, 9), expected("H", 47 + 54 * 7, 9));
    board->SetWhiteOnTop(true);
    EXPECT_EQ(actual(9, 47), expected("1", 9, 47));
    EXPECT_EQ(actual(47, 9), expected("H", 47, 9));
    EXPECT_EQ(actual(47 + 54 * 7, 9), expected("A", 47 + 54 * 7, 9));
}

// Small labels are drawn in whole pixels of the font's colour: no stroke is
// smoothed into a grey smudge.
TEST(Painting, LabelStrokesAreTheFontsOwnColour) {
    auto board = ShippedBoard();
    board->SetBorderColor(Blue);
    TFont font = board->CoordFont();  // white
    font.SetHeight(-9);
    board->SetCoordFont(font);
    board->SetDisplayCoords(CoordBit(West) | CoordBit(North));
    int ink = 0, other = 0;
    for (int y = 1; y < 456; ++y) {
        for (int x = 1; x < 456; ++x) {
            if (x >= 23 && y >= 23) continue;  // only the border left of and above the squares
            const TColor c = board->Canvas().Pixel(x, y);
            if (c == Blue || (c == clBlack && (x == 23 || y == 23))) continue;
            ++(c == clWhite ? ink : other);
        }
    }
    EXPECT_GT(ink, 16 * 8);
    EXPECT_EQ(other, 0);
}

TEST(Painting, PiecesAreCentredByTheirInsetNeverScaled) {
    struct Case {
        int Square, Cell, Inset;
    };
    // (54 - 40) / 2 = 7, (47 - 40) / 2 = 3, (37 - 40) / 2 = -1, (54 - 50) / 2 = 2.
    const Case cases[] = {{54, 40, 7}, {47, 40, 3}, {37, 40, -1}, {54, 50, 2}};
    for (const Case& c : cases) {
        auto board = ShippedBoard();
        board->SetPosition("r");  // alone on A8: no neighbour drawn over its edges
        const QImage set = SolidPieceSet(c.Cell);
        board->SetCustomPieceSet(&set);
        board->SetSizeOfSquare(c.Square);
        board->SetHeight(8 * c.Square + 48);
        board->Paint();
        ASSERT_EQ(board->SizeOfSquare(), c.Square);
        ASSERT_EQ(board->PieceSize(), c.Cell);
        const TColor rook = Rgb(200, 30, 100);  // black rook, the fourth picture of its row
        const int left = 24 + c.Inset, right = left + c.Cell - 1;
        const int row = 24 + c.Square / 2;
        EXPECT_EQ(board->Canvas().Pixel(left, row), rook) << c.Square << '/' << c.Cell;
        EXPECT_EQ(board->Canvas().Pixel(right, row), rook) << c.Square << '/' << c.Cell;
        EXPECT_NE(board->Canvas().Pixel(right + 1, row), rook) << c.Square << '/' << c.Cell;
        if (left > 0) {
            EXPECT_NE(board->Canvas().Pixel(left - 1, row), rook) << c.Square;
        }
    }
}

TEST(Painting, SizeRuleFollowsTheMeanOfWidthAndHeight) {
    auto board = ShippedBoard();
    board->SetWidth(484);
    board->SetHeight(484);
    board->Paint();
    EXPECT_EQ(board->Width(), 480);
    EXPECT_EQ(board->Height(), 480);
    EXPECT_EQ(board->SizeOfSquare(), 54);

    TestApp();
    TChessBrd fresh;
    EXPECT_EQ(fresh.Width(), 368);
    fresh.SetSizeOfSquare(54);
    EXPECT_EQ(fresh.Width(), 480);  // at once, height unchanged
    EXPECT_EQ(fresh.Height(), 368);
    fresh.Paint();
    EXPECT_EQ(fresh.SizeOfSquare(), 47);  // ((480 + 368) / 2 - 48) / 8
    EXPECT_EQ(fresh.Width(), 424);
    EXPECT_EQ(fresh.Height(), 424);
}

TEST(Painting, BoardSmallerThanItsBordersHasNoSquares) {
    TestApp();
    TChessBrd board;
    board.SetWidth(30);
    board.SetHeight(30);
    board.Paint();
    EXPECT_EQ(board.SizeOfSquare(), 0);
    EXPECT_EQ(board.Width(), 48);
    EXPECT_EQ(board.Height(), 48);
    for (int p : {0, 23, 24, 25, 47}) EXPECT_EQ(board.SquareAtPoint(p, p), None) << p;
}

TEST(Painting, LoadingBoardDoesNotPaint) {
    TestApp();
    TChessBrd board;
    int paints = 0;
    board.OnPaint = [&](TChessGame&) { ++paints; };
    board.BeginLoading();
    board.SetBoardLines(true);
    board.SetSizeOfBorder(24);
    board.SetSizeOfSquare(54);
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(board.FirstPaintDone());
    EXPECT_EQ(board.Width(), 480);
    board.EndLoading();
    board.SetHeight(480);
    board.Paint();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(board.FirstPaintDone());
    EXPECT_EQ(board.Timer().Interval(), 500);
    EXPECT_TRUE(board.Timer().Running());
}

// Counts the squares repainted, to show that a move touches only what changed.
class CountingBoard : public TChessBrd {
public:
    std::vector<Square> Repainted;
    using TChessBrd::RedrawChangedSquares;

protected:
    void DrawSquare(Square s) override {
        Repainted.push_back(s);
        TChessBrd::DrawSquare(s);
    }
};

TEST(Painting, OnlyChangedSquaresAreRepainted) {
    TestApp();
    CountingBoard board;
    board.SetAnimateMoves(false);
    board.SetSizeOfSquare(54);
    board.SetHeight(480);
    board.Paint();
    board.Repainted.clear();
    board.RedrawChangedSquares(board.Position());
    EXPECT_TRUE(board.Repainted.empty());

    ASSERT_TRUE(board.MakeMove(E2, E4));
    EXPECT_EQ(board.Repainted, (std::vector<Square>{E2, E4}));
    EXPECT_EQ(board.Canvas().Pixel(24 + 4 * 54 + 2, 24 + 6 * 54 + 2), clSilver);  // E2 empty

    board.Repainted.clear();
    ASSERT_TRUE(board.TakeBackMove());
    EXPECT_EQ(board.Repainted, (std::vector<Square>{E4, E2}));
}

}  // namespace

namespace {

// After every kind of move the partly redrawn canvas is the canvas a full
// repaint of the new position gives.
TEST(Painting, PartialRedrawEqualsAFullPaint) {
    struct Case {
        const char* Name;
        std::string Position;
        bool WhiteToMove;
        Square EnPassant, From, To;
    };
    const Case cases[] = {
        {"capture", PositionText({{E1, 'K'}, {E8, 'k'}, {D4, 'N'}, {E6, 'p'}}), true, None, D4, E6},
        {"castling", PositionText({{E1, 'K'}, {H1, 'R'}, {E8, 'k'}}), true, None, E1, G1},
        {"en passant", PositionText({{E1, 'K'}, {E8, 'k'}, {E5, 'P'}, {D5, 'p'}}), true, D6, E5,
         D6},
        {"promotion", PositionText({{E1, 'K'}, {H8, 'k'}, {B7, 'P'}, {A8, 'r'}}), true, None, B7,
         A8},
        {"black castling", PositionText({{E1, 'K'}, {E8, 'k'}, {A8, 'r'}}), false, None, E8, C8},
    };
    for (const bool lines : {false, true}) {
        for (const Case& c : cases) {
            auto board = ShippedBoard();
            board->SetAnimateMoves(false);
            board->SetBoardLines(lines);
            board->SetSquareLight(Gradient(160, 160));
            board->SetPosition(c.Position);
            board->SetWhiteToMove(c.WhiteToMove);
            if (c.EnPassant != None) board->SetEnPassant(c.EnPassant);
            ASSERT_TRUE(board->MakeMove(c.From, c.To)) << c.Name;
            const QImage partial = board->Canvas().Image().copy();
            board->Paint();
            EXPECT_EQ(partial, board->Canvas().Image()) << c.Name << (lines ? " with lines" : "");
        }
    }
    // A jump back through the record as well.
    auto board = ShippedBoard();
    board->SetAnimateMoves(false);
    for (auto [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, B5}})
        ASSERT_TRUE(board->MakeMove(from, to));
    ASSERT_TRUE(board->GotoMove(2, true));
    const QImage partial = board->Canvas().Image().copy();
    board->Paint();
    EXPECT_EQ(partial, board->Canvas().Image());
}

}  // namespace
