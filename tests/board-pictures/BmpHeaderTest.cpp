// The shipped board pictures are plain uncompressed indexed BMP files with a
// 40-byte information header and bottom-up rows, of fixed sizes.
#include <gtest/gtest.h>

#include "BmpFile.h"

namespace {

// Expected header values of one shipped file. FileSize adds the 14-byte file header, the 40-byte
// information header, four bytes per palette entry and the pixel bytes, e.g. 14 + 40 + 1024 + 240
// * 160 = 39478. Each listed width packs into a multiple of four bytes per row, so no row padding
// enters the sum.
struct ShippedBmp {
    const char* Path;
    int Width;
    int Height;
    int BitsPerPixel;
    int FileSize;
};

// Makes gtest print the path instead of the raw bytes of the struct.
void PrintTo(const ShippedBmp& bmp, std::ostream* out) {
    *out << bmp.Path;
}

// The 1x pictures and their masters for screens of pixel ratio 2 and 3.
const ShippedBmp ShippedBmps[] = {
    {"pieces/SETKELDOR40.bmp", 240, 160, 8, 14 + 40 + 256 * 4 + 240 * 160},
    {"textures/SquareDark.bmp", 160, 160, 4, 14 + 40 + 16 * 4 + 80 * 160},
    {"textures/SquareLight.bmp", 160, 160, 4, 14 + 40 + 16 * 4 + 80 * 160},
    {"pieces/SETKELDOR40@2x.bmp", 480, 320, 8, 14 + 40 + 256 * 4 + 480 * 320},
    {"textures/SquareDark@2x.bmp", 320, 320, 4, 14 + 40 + 16 * 4 + 160 * 320},
    {"textures/SquareLight@2x.bmp", 320, 320, 4, 14 + 40 + 16 * 4 + 160 * 320},
    {"pieces/SETKELDOR40@3x.bmp", 720, 480, 8, 14 + 40 + 256 * 4 + 720 * 480},
    {"textures/SquareDark@3x.bmp", 480, 480, 4, 14 + 40 + 16 * 4 + 240 * 480},
    {"textures/SquareLight@3x.bmp", 480, 480, 4, 14 + 40 + 16 * 4 + 240 * 480},
};

class ShippedBmpTest : public testing::TestWithParam<ShippedBmp> {};

TEST_P(ShippedBmpTest, HeadersDescribeAnUncompressedIndexedPicture) {
    const ShippedBmp& expected = GetParam();
    const QByteArray bytes = ReadBytes(expected.Path);
    const int paletteEntries = 1 << expected.BitsPerPixel;
    // This check is fatal, so the field reads below run only on a file of exactly the expected
    // length; an unopenable file arrives here empty.
    ASSERT_EQ(bytes.size(), expected.FileSize);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Field32(bytes, 2), std::uint32_t(expected.FileSize));
    // Pixel data must start right after the palette, with no gap.
    EXPECT_EQ(Field32(bytes, 10), std::uint32_t(14 + 40 + paletteEntries * 4));
    EXPECT_EQ(Field32(bytes, 14), 40u);
    EXPECT_EQ(Field32(bytes, 18), std::uint32_t(expected.Width));
    EXPECT_EQ(Field32(bytes, 22), std::uint32_t(expected.Height));  // positive: bottom-up
    EXPECT_EQ(Field16(bytes, 26), 1);
    EXPECT_EQ(Field16(bytes, 28), expected.BitsPerPixel);
    EXPECT_EQ(Field32(bytes, 30), 0u);
    const std::uint32_t coloursUsed = Field32(bytes, 46);
    // Zero in this field stands for the full palette of 2^bits entries, so both values are
    // accepted.
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == std::uint32_t(paletteEntries)) << coloursUsed;
}

TEST_P(ShippedBmpTest, LoadsAsAPictureOfItsSize) {
    const ShippedBmp& expected = GetParam();
    const QImage picture = ReadPicture(expected.Path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), expected.Width);
    EXPECT_EQ(picture.height(), expected.Height);
}

INSTANTIATE_TEST_SUITE_P(BoardPictures, ShippedBmpTest, testing::ValuesIn(ShippedBmps));

}  // namespace
