// The canvas and the masked image list: clipping, lines without their end
// point, transparent text and the mask rule; both at a device pixel ratio,
// and the choice of a picture's master for a ratio.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "WidgetTestSupport.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/RatioPicture.h"
#include "resources/AppPictures.h"

namespace {

constexpr TColor Red = Rgb(255, 0, 0);
constexpr TColor Blue = Rgb(0, 0, 255);

// Ensures the application exists before painting, and starts each canvas as 20 x 20 black, so any
// drawn pixel stands out from it.
TCanvas& Fresh(TCanvas& canvas) {
    TestApp();
    canvas.SetSize(20, 20);
    canvas.FillRect(QRect(0, 0, 20, 20), clBlack);
    return canvas;
}

TEST(Canvas, ClipIntersectsExcludesAndRestores) {
    TCanvas canvas;
    Fresh(canvas);
    canvas.SaveClip();
    canvas.IntersectClipRect(2, 2, 10, 10);
    canvas.ExcludeClipRect(4, 4, 6, 6);
    // Excluding the inner square leaves a hole but keeps the bounding box, so the box is still the
    // intersected 2..9 square (QRect(2, 2, 8, 8)).
    EXPECT_EQ(canvas.ClipBox(), QRect(2, 2, 8, 8));
    canvas.FillRect(canvas.ClipBox(), Red);
    // Without the restore the clip would still hold the hole and the 2..9 bounds, and the blue
    // fill at 15, 15 would be lost.
    canvas.RestoreClip();
    canvas.FillRect(QRect(15, 15, 2, 2), Blue);

    EXPECT_EQ(canvas.Pixel(2, 2), Red);
    EXPECT_EQ(canvas.Pixel(9, 9), Red);
    EXPECT_EQ(canvas.Pixel(10, 10), clBlack);  // right and bottom edges are outside
    EXPECT_EQ(canvas.Pixel(1, 5), clBlack);
    // The excluded rectangle 4..6 covers pixels 4 and 5 only, so 6, 6 is red again.
    EXPECT_EQ(canvas.Pixel(4, 4), clBlack);  // excluded
    EXPECT_EQ(canvas.Pixel(5, 5), clBlack);
    EXPECT_EQ(canvas.Pixel(6, 6), Red);
    EXPECT_EQ(canvas.Pixel(16, 16), Blue);  // the whole canvas again after the restore
}

// Each LineTo leaves out its end point, but the next segment starts on it. So the closed square
// still has every corner, for example (2, 9), which the left segment skips and the up segment
// begins with.
TEST(Canvas, LinesLeaveOutTheirEndPoint) {
    TCanvas canvas;
    Fresh(canvas);
    canvas.SetPen(TPen{Red, 1, psSolid, pmCopy});
    canvas.MoveTo(2, 3);
    canvas.LineTo(8, 3);  // right
    canvas.LineTo(8, 9);  // down
    canvas.LineTo(2, 9);  // left
    canvas.LineTo(2, 3);  // up, back to the start
    for (int x = 2; x <= 8; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 3), Red) << x;
        EXPECT_EQ(canvas.Pixel(x, 9), Red) << x;
    }
    EXPECT_EQ(canvas.Pixel(5, 5), clBlack);

    TCanvas open;
    Fresh(open);
    open.SetPen(TPen{Red, 1, psSolid, pmCopy});
    open.MoveTo(1, 1);
    open.LineTo(5, 1);
    EXPECT_EQ(open.Pixel(4, 1), Red);
    EXPECT_EQ(open.Pixel(5, 1), clBlack);
    open.MoveTo(10, 10);
    open.LineTo(10, 4);  // upwards: 10 .. 5
    EXPECT_EQ(open.Pixel(10, 5), Red);
    EXPECT_EQ(open.Pixel(10, 4), clBlack);
}

TEST(Canvas, BitmapsAreCopiedUnscaledThroughTheClip) {
    TCanvas canvas;
    Fresh(canvas);
    canvas.IntersectClipRect(0, 0, 6, 20);
    // The clip's right edge 6 is exclusive, so the 8-wide bitmap at x = 3 shows only columns 3 to
    // 5.
    canvas.Draw(3, 4, Gradient(8, 8));
    EXPECT_EQ(canvas.Pixel(3, 4), Rgb(0, 0, 77));
    EXPECT_EQ(canvas.Pixel(5, 6), Rgb(2, 2, 77));
    EXPECT_EQ(canvas.Pixel(6, 6), clBlack);  // clipped away
}

// Text is drawn without a background box, so most of the 1200 pixels stay blue around the white
// glyph. The height check shows that the -20 font height took effect.
TEST(Canvas, TextKeepsTheBackground) {
    TCanvas canvas;
    Fresh(canvas);
    canvas.SetSize(40, 30);
    canvas.FillRect(QRect(0, 0, 40, 30), Blue);
    TFont font;
    font.Color = clWhite;
    font.SetHeight(-20);
    canvas.SetFont(font);
    canvas.TextOut(2, 2, QStringLiteral("8"));
    int blue = 0, white = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            blue += canvas.Pixel(x, y) == Blue;
            white += canvas.Pixel(x, y) == clWhite;
        }
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(blue, 40 * 30 / 2);
    EXPECT_GT(canvas.TextHeight(QStringLiteral("0")), 15);
}

// Only a mask pixel of exactly 255, 255, 255 is transparent; 254 in any channel counts as opaque.
// Each Add answers the next index.
TEST(ImageList, OnlyPureWhiteMaskPixelsAreTransparent) {
    TestApp();
    TImageList list(4, 1);
    QImage picture = Plain(4, 1, Red);
    QImage mask(4, 1, QImage::Format_RGB888);
    mask.setPixel(0, 0, qRgb(255, 255, 255));
    mask.setPixel(1, 0, qRgb(254, 255, 255));
    mask.setPixel(2, 0, qRgb(0, 0, 0));
    mask.setPixel(3, 0, qRgb(255, 255, 254));
    EXPECT_EQ(list.Add(picture, mask), 0);
    EXPECT_EQ(list.Add(picture, mask), 1);

    TCanvas canvas;
    Fresh(canvas);
    list.Draw(canvas, 5, 5, 1);
    // Index 2 is past the two pictures, so nothing is drawn, and 6, 6 stays black.
    list.Draw(canvas, 5, 6, 2);  // no such picture: nothing drawn
    EXPECT_EQ(canvas.Pixel(5, 5), clBlack);
    EXPECT_EQ(canvas.Pixel(6, 5), Red);
    EXPECT_EQ(canvas.Pixel(7, 5), Red);
    EXPECT_EQ(canvas.Pixel(8, 5), Red);
    EXPECT_EQ(canvas.Pixel(6, 6), clBlack);
}

// DragActive follows BeginDrag and EndDrag. SetDragImage fails for index 5, since the list holds
// one picture.
TEST(ImageList, DragImageFollowsTheProgram) {
    TestApp();
    QWidget window;
    window.resize(200, 200);
    TImageList list(10, 10);
    list.Add(Plain(10, 10, Red), Plain(10, 10, clBlack));
    EXPECT_FALSE(list.DragActive());
    ASSERT_TRUE(list.SetDragImage(0, 0, 0));
    list.BeginDrag(&window, 30, 40);
    EXPECT_TRUE(list.DragActive());
    list.DragMove(50, 60);
    EXPECT_EQ(list.DragWindow(), &window);
    list.EndDrag();
    EXPECT_FALSE(list.DragActive());
    EXPECT_FALSE(list.SetDragImage(5, 0, 0));
}

TEST(Canvas, AtARatioLogicalRectanglesCoverTheirDevicePixels) {
    TestApp();
    TCanvas canvas;
    // At ratio 1.5 the logical 8 x 4 becomes a 12 x 6 device image, while Width stays logical.
    canvas.SetSize(8, 4, 1.5);
    EXPECT_EQ(canvas.Image().size(), QSize(12, 6));
    EXPECT_EQ(canvas.Image().devicePixelRatio(), 1.5);
    EXPECT_EQ(canvas.Width(), 8);
    canvas.FillRect(QRect(0, 0, 8, 4), Blue);
    canvas.IntersectClipRect(1, 0, 3, 4);  // device columns 2 to 4 (1.5 -> 2, 4.5 -> 5)
    canvas.FillRect(QRect(0, 0, 8, 4), Red);
    EXPECT_EQ(canvas.ClipBox(), QRect(1, 0, 2, 4));
    const TColor expected[] = {Blue, Blue, Red, Red, Red, Blue};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(canvas.DevicePixel(x, 3), expected[x]) << x;
    EXPECT_EQ(canvas.Pixel(1, 1), Red);  // a logical point reads its first device pixel
}

// A premultiplied picture: transparent pixels leave the canvas, opaque ones
// are copied, the rest mixed with what is there.
TEST(Canvas, MaskedPicturesBlendTheirHalfTransparentEdges) {
    TCanvas canvas;
    Fresh(canvas);
    canvas.FillRect(QRect(0, 0, 20, 20), Blue);
    QImage picture(3, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, 0);
    picture.setPixel(1, 0, qRgba(255, 0, 0, 255));
    // Premultiplied half red over blue: red 128 + 255 x (1 - 128/255) x 0 = 128, and blue 255 x (1
    // - 128/255) = 127, so the result is Rgb(128, 0, 127).
    picture.setPixel(2, 0, qRgba(128, 0, 0, 128));  // red at half strength
    canvas.DrawMasked(2, 2, picture);
    EXPECT_EQ(canvas.Pixel(2, 2), Blue);
    EXPECT_EQ(canvas.Pixel(3, 2), Red);
    EXPECT_EQ(canvas.Pixel(4, 2), Rgb(128, 0, 127));
}

// The list is set to ratio 2, so its 4 x 1 logical cells hold 8 x 2 device pictures.
TEST(ImageList, KeepsPicturesAtItsRatioAndDrawsThemAtLogicalPoints) {
    TestApp();
    TImageList list(4, 1);
    list.SetPixelRatio(2);
    const QImage sharp = Gradient(8, 2);
    EXPECT_EQ(list.Add(sharp, Plain(8, 2, clBlack)), 0);             // drawn for 2x: kept as it is
    EXPECT_EQ(list.Add(Plain(4, 1, Red), Plain(4, 1, clBlack)), 1);  // 1x: enlarged
    EXPECT_EQ(list.Picture(0).size(), QSize(8, 2));
    EXPECT_EQ(list.Picture(0).devicePixelRatio(), 2);
    EXPECT_EQ(list.Picture(0).pixel(5, 1), sharp.pixel(5, 1));
    EXPECT_EQ(list.Picture(1).size(), QSize(8, 2));
    EXPECT_EQ(FromQRgb(list.Picture(1).pixel(7, 1)), Red);

    TCanvas canvas;
    canvas.SetSize(10, 10, 2);
    list.Draw(canvas, 3, 4, 0);
    // Logical (3, 4) is device (6, 8) at ratio 2, so the picture's pixel (5, 1) lands on device
    // (11, 9) unchanged.
    EXPECT_EQ(canvas.DevicePixel(6 + 5, 8 + 1), FromQRgb(sharp.pixel(5, 1)));
}

// Masters at 1x, 2x and 3x, each of its own colour and 4 x 2 logical pixels.
TEST(RatioPicture, TakesItsOwnMasterElseTheNextLargerElseTheLargest) {
    TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each master gets its own colour, so the colour read back shows which master was used.
    const TColor colours[] = {Red, Blue, Rgb(0, 160, 0)};
    for (int ratio = 1; ratio <= 3; ++ratio) {
        const QString suffix = QString::fromStdString(RatioSuffix(ratio));
        ASSERT_TRUE(Plain(4 * ratio, 2 * ratio, colours[ratio - 1])
                        .save(dir.filePath(QStringLiteral("wood%1.png").arg(suffix))));
    }
    struct Case {
        qreal Ratio;
        int Master;
        QSize Size;
    };
    // Sizes are 4 x 2 times the ratio, rounded. At 1.25 that is 5 x 2.5, giving 5 x 3, made from
    // the 2x master. Ratio 4 has no larger master, so the 3x one is scaled up to 16 x 8.
    const Case cases[] = {
        {1, 1, {4, 2}},    {1.25, 2, {5, 3}}, {1.5, 2, {6, 3}}, {2, 2, {8, 4}},
        {2.5, 3, {10, 5}}, {3, 3, {12, 6}},   {4, 3, {16, 8}},
    };
    // Loaded by the base name, which finds the masters saved under the ratio suffixes.
    TRatioPicture picture = TRatioPicture::Load(dir.filePath(QStringLiteral("wood.png")));
    EXPECT_EQ(picture.Picture().size(), QSize(4, 2));
    for (const Case& c : cases) {
        picture.SetPixelRatio(c.Ratio);
        EXPECT_EQ(picture.MasterFor(c.Ratio).devicePixelRatio(), c.Master) << c.Ratio;
        EXPECT_EQ(picture.Device().size(), c.Size) << c.Ratio;
        EXPECT_EQ(picture.Device().devicePixelRatio(), c.Ratio);
        EXPECT_EQ(FromQRgb(picture.Device().pixel(0, 0)), colours[c.Master - 1]) << c.Ratio;
    }
    // A picture made for 1x only is enlarged.
    TRatioPicture plain(Plain(4, 2, Red));
    plain.SetPixelRatio(2);
    EXPECT_EQ(plain.Device().size(), QSize(8, 4));
    EXPECT_EQ(FromQRgb(plain.Device().pixel(7, 3)), Red);
}

}  // namespace
