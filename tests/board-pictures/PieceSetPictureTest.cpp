// The built-in piece set: six columns (pawn, knight, bishop, rook, queen,
// king) of 40-pixel cells; rows White pieces, their masks, Black pieces,
// their masks. A pure white mask pixel hides the piece pixel above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "BmpFile.h"

namespace {

constexpr int Cell = 40;
constexpr int Pawn = 0;
constexpr int Queen = 4;
constexpr int King = 5;
constexpr QRgb MaskWhite = 0xFFFFFF;

struct Silhouette {
    int Left = Cell, Top = Cell, Right = -1, Bottom = -1, Area = 0;
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

struct PieceCell {
    QImage Picture;
    QImage Mask;
    int Kind;

    bool Visible(int x, int y) const {
        return x >= 0 && y >= 0 && x < Cell && y < Cell &&
               (Mask.pixel(x, y) & 0xFFFFFF) != MaskWhite;
    }
    bool IsBackground(QRgb c) const {
        c &= 0xFFFFFF;
        if (Kind == Queen) return c == (qRgb(192, 220, 192) & 0xFFFFFF);
        return c == (qRgb(160, 96, 64) & 0xFFFFFF) || c == (qRgb(160, 128, 64) & 0xFFFFFF);
    }
};

const QImage& Sheet() {
    static const QImage sheet = ReadPicture("pieces/SETKELDOR40.bmp");
    return sheet;
}

PieceCell CellOf(int colourRow, int kind) {
    return {Sheet().copy(kind * Cell, colourRow * Cell, Cell, Cell),
            Sheet().copy(kind * Cell, (colourRow + 1) * Cell, Cell, Cell), kind};
}

Silhouette SilhouetteOf(const PieceCell& cell) {
    Silhouette s;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (!cell.Visible(x, y)) continue;
            s.Left = std::min(s.Left, x);
            s.Right = std::max(s.Right, x);
            s.Top = std::min(s.Top, y);
            s.Bottom = std::max(s.Bottom, y);
            ++s.Area;
        }
    return s;
}

bool OnEdge(const PieceCell& cell, int x, int y) {
    return !cell.Visible(x - 1, y) || !cell.Visible(x + 1, y) || !cell.Visible(x, y - 1) ||
           !cell.Visible(x, y + 1);
}

class PieceSetTest : public testing::TestWithParam<int> {  // 0: White rows, 2: Black rows
protected:
    void SetUp() override { ASSERT_FALSE(Sheet().isNull()); }
};

TEST_P(PieceSetTest, MaskIsTransparentExactlyOnTheBackground) {
    for (int kind = 0; kind < 6; ++kind) {
        const PieceCell cell = CellOf(GetParam(), kind);
        int mismatches = 0;
        int greyMask = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                if (cell.Visible(x, y) == cell.IsBackground(cell.Picture.pixel(x, y))) ++mismatches;
                if (cell.Visible(x, y) && (cell.Mask.pixel(x, y) & 0xFFFFFF) != 0) ++greyMask;
            }
        EXPECT_EQ(mismatches, 0) << "kind " << kind;
        EXPECT_EQ(greyMask, 0) << "kind " << kind << ": silhouettes are black";
    }
}

// A light pixel at the silhouette's edge would stand out as a fringe, and a
// visible background pixel as a brown one.
TEST_P(PieceSetTest, SilhouetteEdgeIsDarkOutline) {
    for (int kind = 0; kind < 6; ++kind) {
        const PieceCell cell = CellOf(GetParam(), kind);
        int lightEdge = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                if (cell.Visible(x, y) && OnEdge(cell, x, y) &&
                    qGray(cell.Picture.pixel(x, y)) > 80)
                    ++lightEdge;
        EXPECT_EQ(lightEdge, 0) << "kind " << kind;
    }
}

TEST_P(PieceSetTest, EachPieceIsAFairSizedCentredSilhouette) {
    for (int kind = 0; kind < 6; ++kind) {
        const Silhouette s = SilhouetteOf(CellOf(GetParam(), kind));
        EXPECT_GE(s.Height(), 20) << "kind " << kind;
        EXPECT_GE(s.Width(), 14) << "kind " << kind;
        EXPECT_GE(s.Area, 200) << "kind " << kind;
        // Nothing touches the cell's border, so nothing is cut off.
        EXPECT_GE(s.Left, 1) << "kind " << kind;
        EXPECT_GE(s.Top, 1) << "kind " << kind;
        EXPECT_LE(s.Right, Cell - 2) << "kind " << kind;
        EXPECT_LE(s.Bottom, Cell - 2) << "kind " << kind;
        EXPECT_LE(std::abs(s.Left + s.Right - (Cell - 1)), 4) << "kind " << kind;
    }
}

TEST_P(PieceSetTest, KingIsTallestAndPawnSmallest) {
    std::array<Silhouette, 6> s;
    for (int kind = 0; kind < 6; ++kind) s[kind] = SilhouetteOf(CellOf(GetParam(), kind));
    for (int kind = 0; kind < 6; ++kind) {
        if (kind != King) {
            EXPECT_GT(s[King].Height(), s[kind].Height()) << "kind " << kind;
        }
        if (kind == Pawn) continue;
        EXPECT_LT(s[Pawn].Height(), s[kind].Height()) << "kind " << kind;
        EXPECT_LT(s[Pawn].Area, s[kind].Area) << "kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, PieceSetTest, testing::Values(0, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "White" : "Black";
                         });

}  // namespace

namespace {

int MeanGrey(const PieceCell& cell) {
    long sum = 0;
    int count = 0;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (cell.Visible(x, y)) {
                sum += qGray(cell.Picture.pixel(x, y));
                ++count;
            }
    return count ? int(sum / count) : -1;
}

// White pieces are light, Black pieces dark: far apart at a glance.
TEST(PieceSetSides, WhitePiecesAreLightAndBlackPiecesDark) {
    for (int kind = 0; kind < 6; ++kind) {
        const int white = MeanGrey(CellOf(0, kind));
        const int black = MeanGrey(CellOf(2, kind));
        EXPECT_GT(white, 110) << "kind " << kind;
        EXPECT_LT(black, 90) << "kind " << kind;
        EXPECT_GT(white - black, 60) << "kind " << kind;
    }
}

}  // namespace
