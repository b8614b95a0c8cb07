// The board's wood textures: 160 x 160, tiled from the board's corner, so
// each must join itself seamlessly; grain runs vertically.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "BmpFile.h"

namespace {

constexpr int Size = 160;

struct Texture {
    const char* Path;
    int Red, Green, Blue;  // the colour the wood lies around
};

void PrintTo(const Texture& texture, std::ostream* out) {
    *out << texture.Path;
}

const Texture Textures[] = {
    {"textures/SquareDark.bmp", 126, 92, 67},
    {"textures/SquareLight.bmp", 225, 177, 129},
};

int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Mean difference between neighbouring pixels along each line of pairs:
// for dx = 1 the pairs of column x and x + 1, for dy = 1 those of row y and
// y + 1. The last line wraps around: it is the seam of the tiled texture.
std::vector<double> LineSteps(const QImage& image, int dx, int dy) {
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
        ASSERT_EQ(image_.size(), QSize(Size, Size));
    }
    QImage image_;
};

TEST_P(SquareTextureTest, MeanColourIsTheWoodColour) {
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const QRgb c = image_.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    constexpr double pixels = Size * Size;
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

INSTANTIATE_TEST_SUITE_P(Wood, SquareTextureTest, testing::ValuesIn(Textures),
                         [](const testing::TestParamInfo<Texture>& info) {
                             return info.param.Red < 200 ? "Dark" : "Light";
                         });

}  // namespace
