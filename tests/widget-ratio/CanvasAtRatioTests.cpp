// The board's canvas at the screen's pixel ratio: its size, the squares and
// their edges in device pixels, labels drawn at device resolution, and partial
// redraws that equal a full paint.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "RatioTestSupport.h"
#include "tests/support/PositionText.h"

namespace {

constexpr TColor Blue = Rgb(0, 0, 255);

TEST(CanvasAtRatio, HoldsTheLogicalSizeTimesTheRatio) {
    auto board = ShippedBoard();
    const QImage& image = board->Canvas().Image();
    EXPECT_EQ(board->PixelRatio(), Ratio());
    EXPECT_EQ(image.devicePixelRatio(), Ratio());
    EXPECT_EQ(image.size(), QSize(Device(480), Device(480)));
    EXPECT_EQ(board->Width(), 480);  // the geometry stays logical
    EXPECT_EQ(board->SizeOfSquare(), 54);
    EXPECT_EQ(board->SquareAtPoint(24, 24), A8);
}

// Logical points near the corners of cells, the frames and the border, in
// both orientations; the top-left cell is light either way.
TEST(CanvasAtRatio, SquareColoursAtTheDevicePixelsOfLogicalPoints) {
    struct Case {
        int X, Y;
        TColor Color;
    };
    const Case cases[] = {
        {24, 24, clSilver},  {77, 77, clSilver},   {78, 24, clGray},   {24, 78, clGray},
        {131, 24, clGray},   {455, 455, clSilver}, {401, 455, clGray}, {23, 23, clBlack},
        {456, 300, clBlack}, {0, 0, clBlack},      {10, 200, Blue},    {470, 470, Blue},
    };
    auto board = ShippedBoard();
    board->SetPosition("");
    board->SetBorderColor(Blue);
    for (const bool turned : {false, true}) {
        board->SetWhiteOnTop(turned);
        const QImage& image = board->Canvas().Image();
        for (const Case& c : cases)
            EXPECT_EQ(DeviceColor(image, Inside(c.X), Inside(c.Y)), c.Color)
                << c.X << ',' << c.Y << (turned ? " turned" : "");
    }
}

// Between the A8 and B8 cells the colour changes within a device pixel of
// the logical edge, however the ratio divides it.
TEST(CanvasAtRatio, CellEdgesAreSharpInDevicePixels) {
    auto board = ShippedBoard();
    board->SetPosition("");
    const QImage& image = board->Canvas().Image();
    const int row = Inside(50);
    const double edge = 78 * Ratio();
    for (int x = Device(24) + 1; x < Device(132) - 1; ++x) {
        if (std::abs(x + 0.5 - edge) <= 1.0) continue;
        EXPECT_EQ(DeviceColor(image, x, row), x < edge ? clSilver : clGray) << x;
    }
}

// The ink of a label: what differs from the blue border in a device area.
QRect InkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (DeviceColor(image, x, y) != Blue) box |= QRect(x, y, 1, 1);
    return box;
}

// Whether every 2 x 2 block of the box, counted from a corner, is one colour:
// what a picture drawn at 1x and doubled shows.
bool BlocksAreUniform(const QImage& image, const QRect& box, int dx, int dy) {
    for (int y = box.top() - dy; y <= box.bottom(); y += 2)
        for (int x = box.left() - dx; x <= box.right(); x += 2)
            if (image.pixel(x, y) != image.pixel(x + 1, y) ||
                image.pixel(x, y) != image.pixel(x, y + 1) ||
                image.pixel(x, y) != image.pixel(x + 1, y + 1))
                return false;
    return true;
}

// The shipped labels: "8" at (9, 47) beside the top row, in the 9-pixel font.
TEST(CanvasAtRatio, LabelsAreDrawnAtDeviceResolution) {
    auto board = ShippedBoard();
    board->SetBorderColor(Blue);
    TFont font = board->CoordFont();
    font.SetHeight(-9);
    board->SetCoordFont(font);
    board->SetDisplayCoords(CoordBit(West));
    const QImage& image = board->Canvas().Image();
    const QRect ink = InkBox(image, QRect(Device(1), Device(25), Device(22), Device(52)));
    ASSERT_FALSE(ink.isEmpty());

    // In its place: inside the label's cell, which starts at (9, 47).
    EXPECT_GE(ink.left(), Device(9) - 1);
    EXPECT_GE(ink.top(), Device(47) - 1);
    EXPECT_LE(ink.bottom(), Device(47 + 14));
    // The ratio times as tall as the glyph in logical pixels, give or take
    // the rounding of hinted heights to whole device pixels.
    const int glyph = QFontMetrics(font.ToQFont()).tightBoundingRect(QStringLiteral("8")).height();
    EXPECT_NEAR(ink.height(), Ratio() * glyph, 0.25 * Ratio() * glyph);

    bool smoothed = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const TColor c = DeviceColor(image, x, y);
            smoothed = smoothed || (c != clWhite && c != Blue);
        }
    // Below 2x the strokes are the font's own colour; from 2x on, smoothed.
    EXPECT_EQ(smoothed, Ratio() >= 2);
    if (Ratio() == 2) {
        for (int d : {0, 1}) EXPECT_FALSE(BlocksAreUniform(image, ink, d, d)) << d;
    }
}

TEST(CanvasAtRatio, PartialRedrawEqualsAFullPaint) {
    struct Case {
        const char* Name;
        std::string Position;
        Square From, To;
    };
    const Case cases[] = {
        {"capture", PositionText({{E1, 'K'}, {E8, 'k'}, {D4, 'N'}, {E6, 'p'}}), D4, E6},
        {"castling", PositionText({{E1, 'K'}, {H1, 'R'}, {E8, 'k'}}), E1, G1},
        {"promotion", PositionText({{E1, 'K'}, {H8, 'k'}, {B7, 'P'}, {A8, 'r'}}), B7, A8},
    };
    const TRatioPicture light = TRatioPicture::Load(
        QStringLiteral(KOLVAR_SOURCE_DIR "/resources/textures/SquareLight.bmp"));
    for (const bool lines : {false, true}) {
        for (const Case& c : cases) {
            auto board = ShippedBoard();
            board->SetAnimateMoves(false);
            board->SetBoardLines(lines);
            board->SetSquareLight(light);
            board->SetPosition(c.Position);
            ASSERT_TRUE(board->MakeMove(c.From, c.To)) << c.Name;
            const QImage partial = board->Canvas().Image().copy();
            board->Paint();
            EXPECT_EQ(partial, board->Canvas().Image()) << c.Name << (lines ? " with lines" : "");
        }
    }
}

}  // namespace
