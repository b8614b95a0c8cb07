// The board's wood textures: 160 x 160 logical pixels (and their masters of
// 320 and 480 pixels for screens of ratio 2 and 3), tiled from the board's
// corner, so each must join itself seamlessly; grain runs vertically.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "BmpFile.h"

namespace {

struct Texture {
    const char* Path;
    int Ratio;
    int Red, Green, Blue;  // the colour the wood lies around
};

void PrintTo(const Texture& texture, std::ostream* out) {
    *out << texture.Path;
}

const Texture Textures[] = {
    {"textures/SquareDark.bmp", 1, 126, 92, 67},
    {"textures/SquareLight.bmp", 1, 225, 177, 129},
    {"textures/SquareDark@2x.bmp", 2, 126, 92, 67},
    {"textures/SquareLight@2x.bmp", 2, 225, 177, 129},
    {"textures/SquareDark@3x.bmp", 3, 126, 92, 67},
    {"textures/SquareLight@3x.bmp", 3, 225, 177, 129},
};

int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Mean difference between neighbouring pixels along each line of pairs:
// for dx = 1 the pairs of column x and x + 1, for dy = 1 those of row y and
// y + 1. The last line wraps around: it is the seam of the tiled texture.
std::vector<double> LineSteps(const QImage& image, int dx, int dy) {
    const int Size = image.width();
    std::vector<double> steps;
    for (int line = 0; line < Size; ++line) {
        double sum = 0;
        for (int i = 0; i < Size; ++i) {
            const int x = dx ? line : i;
            const int y = dx ? i : line;
            sum += Difference(image.pixel(x, y), image.pixel((x + dx) % Size, (y + dy) % Size));
        }
        steps.push_back(sum / Size);
    }
    return steps;
}

// The seam may be no rougher than nine in ten of the lines inside; ring lines
// make single lines rough, so the seam is ranked among them.
void ExpectSmoothSeam(std::vector<double> steps) {
    const double seam = steps.back();
    steps.pop_back();
    std::sort(steps.begin(), steps.end());
    EXPECT_LE(seam, steps[steps.size() * 9 / 10]);
}

class SquareTextureTest : public testing::TestWithParam<Texture> {
protected:
    void SetUp() override {
        image_ = ReadPicture(GetParam().Path);
        ASSERT_EQ(image_.size(), QSize(160, 160) * GetParam().Ratio);
    }
    QImage image_;
};

TEST_P(SquareTextureTest, MeanColourIsTheWoodColour) {
    const int Size = image_.width();
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const QRgb c = image_.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    const double pixels = Size * Size;
    EXPECT_NEAR(red / pixels, GetParam().Red, 6);
    EXPECT_NEAR(green / pixels, GetParam().Green, 6);
    EXPECT_NEAR(blue / pixels, GetParam().Blue, 6);
}

TEST_P(SquareTextureTest, TilesWithoutASeam) {
    ExpectSmoothSeam(LineSteps(image_, 1, 0));
    ExpectSmoothSeam(LineSteps(image_, 0, 1));
}

TEST_P(SquareTextureTest, GrainRunsVertically) {
    const std::vector<double> across = LineSteps(image_, 1, 0);
    const std::vector<double> down = LineSteps(image_, 0, 1);
    EXPECT_LT(std::accumulate(down.begin(), down.end(), 0.0),
              std::accumulate(across.begin(), across.end(), 0.0));
}

// The same wood at every ratio: over blocks of 10 x 10 logical pixels the
// master's mean grey follows the 1x texture's.
TEST_P(SquareTextureTest, IsTheOneXWoodDrawnFiner) {
    const int k = GetParam().Ratio;
    const QImage plain = ReadPicture(Textures[GetParam().Red < 200 ? 0 : 1].Path);
    auto blockGrey = [](const QImage& image, int scale, int bx, int by) {
        double sum = 0;
        const int side = 10 * scale;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) sum += qGray(image.pixel(bx * side + x, by * side + y));
        return sum / (side * side);
    };
    double differing = 0, spread = 0;
    const double mean = blockGrey(plain, 16, 0, 0);
    for (int by = 0; by < 16; ++by)
        for (int bx = 0; bx < 16; ++bx) {
            const double reference = blockGrey(plain, 1, bx, by);
            differing += std::abs(blockGrey(image_, k, bx, by) - reference);
            spread += std::abs(reference - mean);
        }
    // Far closer than to the flat mean colour (zero for the 1x texture itself).
    EXPECT_LT(differing, spread / 2);
}

INSTANTIATE_TEST_SUITE_P(Wood, SquareTextureTest, testing::ValuesIn(Textures),
                         [](const testing::TestParamInfo<Texture>& info) {
                             return std::string(info.param.Red < 200 ? "Dark" : "Light") + "At" +
                                    std::to_string(info.param.Ratio) + "x";
                         });

}  // namespace
