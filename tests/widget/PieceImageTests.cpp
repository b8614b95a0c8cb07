// Piece images: the built-in set, custom sets of every shape, and the way back.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"

namespace {

struct PaintCounter {
    int Paints = 0;
    explicit PaintCounter(TChessBrd& board) {
        board.OnPaint = [this](TChessGame&) { ++Paints; };
    }
};

TEST(PieceImages, BuiltInSetGivesTwelveFortyPixelPictures) {
    auto board = ShippedBoard();
    EXPECT_EQ(board->PieceSize(), 40);
    EXPECT_EQ(board->PieceImages().Count(), 12);
    const std::pair<char, int> cases[] = {{'P', 0},  {'N', 1},  {'K', 5},   {'p', 6},  {'q', 10},
                                          {'k', 11}, {' ', -1}, {'\0', -1}, {'x', -1}, {'_', -1}};
    for (auto [letter, index] : cases) EXPECT_EQ(board->PieceImageIndex(letter), index) << letter;
    // The king stands on E1: some of its picture is drawn, and the square shows around it.
    int x = 0, y = 0;
    board->SquareTopLeft(E1, x, y);
    EXPECT_EQ(board->Canvas().Pixel(x + 1, y + 1), board->Canvas().Pixel(x + 52, y + 52));
    bool piecePixel = false;
    for (int dy = 7; dy < 47; ++dy)
        for (int dx = 7; dx < 47; ++dx)
            piecePixel = piecePixel || board->Canvas().Pixel(x + dx, y + dy) !=
                                           board->Canvas().Pixel(x + 1, y + 1);
    EXPECT_TRUE(piecePixel);
}

TEST(PieceImages, ShapeDecidesWhetherACustomSetIsTaken) {
    struct Case {
        int W, H;
        bool Taken;
        int Size;
    };
    const Case cases[] = {
        {300, 200, true, 50},  // 600 = 600
        {243, 162, true, 40},  // 486 = 486; the last columns and rows unused
        {200, 200, false, 40}, {0, 0, false, 40},
        {3, 2, false, 40},  // the right shape, but cells of no pixel
        {6, 4, true, 1},
    };
    for (const Case& c : cases) {
        auto board = ShippedBoard();
        PaintCounter counter(*board);
        QImage set = c.W > 0 ? Plain(c.W, c.H, clBlack) : QImage();
        board->SetCustomPieceSet(&set);
        EXPECT_EQ(board->PieceSize(), c.Size) << c.W << 'x' << c.H;
        EXPECT_EQ(counter.Paints, c.Taken ? 1 : 0) << c.W << 'x' << c.H;
        EXPECT_EQ(TChessBrd::IsValidPieceSet(set), c.W * 2 == c.H * 3 && c.W > 0) << c.W;
    }
}

TEST(PieceImages, NoneReturnsToTheBuiltInSet) {
    auto board = ShippedBoard();
    const QImage custom = Plain(300, 200, clBlack);
    board->SetCustomPieceSet(&custom);
    ASSERT_EQ(board->PieceSize(), 50);
    const QImage wrong = Plain(200, 200, clBlack);
    board->SetCustomPieceSet(&wrong);
    EXPECT_EQ(board->PieceSize(), 50);  // the custom set stays
    PaintCounter counter(*board);
    board->SetCustomPieceSet(nullptr);
    EXPECT_EQ(board->PieceSize(), 40);
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_TRUE(board->CustomPieceSet().isNull());
}

TEST(PieceImages, UnusedPixelsOfACustomSetNeverShow) {
    // 243 x 162: cells of 40; the rightmost 3 columns and lowest 2 rows are red
    // and must not reach the board.
    QImage set = Plain(243, 162, ColorFromRgb(255, 0, 0));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            set.setPixel(x, y, (y / 40) % 2 ? qRgb(0, 0, 0) : qRgb(0, 90, 0));
    auto board = ShippedBoard();
    board->SetCustomPieceSet(&set);
    for (int y = 0; y < board->Height(); ++y)
        for (int x = 0; x < board->Width(); ++x)
            ASSERT_NE(board->Canvas().Pixel(x, y), ColorFromRgb(255, 0, 0)) << x << ',' << y;
}

}  // namespace
