// Pieces at the screen's pixel ratio: pictures from the set drawn for it (or
// the next larger set reduced), never the 1x set enlarged; their place on the
// canvas and in the promotion chooser; and a drag and a slide, which stay in
// logical pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RatioTestSupport.h"
#include "chess/GameStart.h"
#include "resources/AppPictures.h"
#include "tests/support/ImageDifference.h"
#include "tests/support/PositionText.h"
#include "widget/PromotionChooser.h"

namespace {

QImage PieceSet(int ratio) {
    const QString suffix = QString::fromStdString(RatioSuffix(ratio));
    return QImage(
               QStringLiteral(KOLVAR_SOURCE_DIR "/resources/pieces/SETKELDOR40%1.bmp").arg(suffix))
        .convertToFormat(QImage::Format_RGB32);
}

// The white knight's cell of a set, transparent where its mask is pure white.
QImage WhiteKnight(int ratio) {
    const QImage set = PieceSet(ratio);
    const int c = set.height() / 4;
    QImage knight = set.copy(c, 0, c, c).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < c; ++y)
        for (int x = 0; x < c; ++x)
            if ((set.pixel(c + x, c + y) & 0xFFFFFF) == 0xFFFFFF) knight.setPixel(x, y, 0);
    return knight;
}

QImage Smoothly(const QImage& picture, int size) {
    return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(PiecesAtRatio, PicturesComeFromTheSetDrawnForTheRatio) {
    auto board = ShippedBoard();
    const QImage& knight = board->PiecePicture('N');
    EXPECT_EQ(board->PieceSize(), 40);  // logical, as at 1x
    EXPECT_EQ(knight.devicePixelRatio(), Ratio());
    ASSERT_EQ(knight.size(), QSize(Device(40), Device(40)));
    EXPECT_TRUE(board->PiecePicture(' ').isNull());
    const QImage picture = knight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Ratio() == 2 || Ratio() == 3) {
        EXPECT_EQ(picture, WhiteKnight(int(Ratio())));
    } else {
        // Made from the 2x set: far nearer to it than to the 1x set enlarged.
        const double from2x = MeanDifference(picture, Smoothly(WhiteKnight(2), Device(40)));
        const double from1x = MeanDifference(picture, Smoothly(WhiteKnight(1), Device(40)));
        EXPECT_LT(from2x, from1x / 3) << from2x << " / " << from1x;
    }
}

// The knight on G1 stands at the cell's corner plus the inset, in device pixels.
TEST(PiecesAtRatio, PiecesAreDrawnPixelForPixelAtTheirInset) {
    auto board = ShippedBoard();
    int x = 0, y = 0;
    board->SquareTopLeft(G1, x, y);
    const int left = static_cast<int>(std::floor((x + 7) * Ratio() + 0.5));
    const int top = static_cast<int>(std::floor((y + 7) * Ratio() + 0.5));
    const QImage& knight = board->PiecePicture('N');
    const QImage& canvas = board->Canvas().Image();
    int opaque = 0, wrong = 0;
    for (int dy = 0; dy < knight.height(); ++dy)
        for (int dx = 0; dx < knight.width(); ++dx) {
            const QRgb p = knight.pixel(dx, dy);
            if (qAlpha(p) != 255) continue;
            ++opaque;
            wrong += canvas.pixel(left + dx, top + dy) != p;
        }
    EXPECT_GT(opaque, Device(40) * Device(40) / 4);
    EXPECT_EQ(wrong, 0);
}

TEST(PiecesAtRatio, DragShowsTheDevicePictureAndDropsInLogicalPixels) {
    auto board = ShippedBoard();
    board->show();  // the drag image floats over a shown window
    const QPoint e2 = Centre(*board, E2), e4 = Centre(*board, E4);
    SendMouse(*board, QEvent::MouseButtonPress, e2.x(), e2.y(), true);
    SendMouse(*board, QEvent::MouseMove, e2.x(), e2.y() - 30, true);
    ASSERT_TRUE(board->PieceImages().DragActive());
    // Its top-left corner half a square up and left of the pointer.
    EXPECT_EQ(board->PieceImages().DragRect(), QRect(e2.x() - 27, e2.y() - 30 - 27, 40, 40));
    int x = 0, y = 0;
    board->SquareTopLeft(E2, x, y);
    EXPECT_EQ(DeviceColor(board->Canvas().Image(), Inside(x + 27), Inside(y + 27)), clSilver)
        << "E2 shown empty";
    SendMouse(*board, QEvent::MouseMove, e4.x(), e4.y(), true);
    SendMouse(*board, QEvent::MouseButtonRelease, e4.x(), e4.y(), false);
    EXPECT_EQ(board->PieceAt(E4), 'P');
    EXPECT_FALSE(board->PieceImages().DragActive());
    const QImage afterDrop = board->Canvas().Image().copy();
    board->Paint();
    EXPECT_EQ(afterDrop, board->Canvas().Image());
}

// The chooser's pieces are the board's device pictures, put pixel for pixel
// at their inset on tiles of the board's squares; the highlight is sharp too.
TEST(PiecesAtRatio, ThePromotionChooserShowsTheDevicePictures) {
    auto board = ShippedBoard();
    TGameStart start;
    start.Position = PositionText({{E1, 'K'}, {A7, 'P'}, {E8, 'k'}});
    start.Castling = 0;
    board->SetUpGame(start);
    board->show();
    const QPoint a7 = Centre(*board, A7), a8 = Centre(*board, A8);
    SendMouse(*board, QEvent::MouseButtonPress, a7.x(), a7.y(), true);
    SendMouse(*board, QEvent::MouseMove, a8.x(), a8.y(), true);
    SendMouse(*board, QEvent::MouseButtonRelease, a8.x(), a8.y(), false);
    TPromotionChooser& chooser = board->PromotionChooser();
    ASSERT_TRUE(board->ChoosingPromotion());
    const QImage shot = board->grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), Ratio());
    const int inset = (board->SizeOfSquare() - board->PieceSize()) / 2;
    for (int i = 0; i < TPromotionChooser::TileCount; ++i) {
        const QRect tile = chooser.TileRect(i);
        EXPECT_EQ(PictureMismatch(shot, board->PiecePicture(chooser.PieceOnTile(i)),
                                  tile.topLeft() + QPoint(inset, inset)),
                  0)
            << i;
        // Between the highlight's edge and the piece: the queen's tile is highlighted.
        const QColor beside = shot.pixelColor(Inside(tile.left() + 5), Inside(tile.center().y()));
        EXPECT_EQ(beside,
                  i == 0 ? TPromotionChooser::HighlightColour : TPromotionChooser::TileColour)
            << i;
    }
}

class StepBoard : public TChessBrd {
public:
    std::vector<QPoint> Steps;

protected:
    void AnimationStep(int x, int y, int delay) override {
        Steps.push_back(QPoint(x, y));
        TChessBrd::AnimationStep(x, y, delay);
    }
};

TEST(PiecesAtRatio, ASlideStepsOneLogicalPixelAndEndsOnAFullPaint) {
    auto board = ShippedBoard<StepBoard>();
    ASSERT_TRUE(board->MakeMove(E2, E3));
    ASSERT_EQ(board->Steps.size(), 55u);  // 54 logical pixels, both ends included
    for (std::size_t i = 1; i < board->Steps.size(); ++i)
        EXPECT_EQ(board->Steps[i] - board->Steps[i - 1], QPoint(0, -1)) << i;
    EXPECT_FALSE(board->PieceImages().DragActive());
    const QImage afterSlide = board->Canvas().Image().copy();
    board->Paint();
    EXPECT_EQ(afterSlide, board->Canvas().Image());
}

}  // namespace
