// The built-in piece set at pixel ratios 1, 2 and 3: six columns (pawn,
// knight, bishop, rook, queen, king) of 40, 80 or 120-pixel cells; rows White
// pieces, their masks, Black pieces, their masks. A pure white mask pixel
// hides the piece pixel above it. The sets for 2x and 3x are the same drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "BmpFile.h"

namespace {

constexpr int Pawn = 0;
constexpr int Queen = 4;
constexpr int King = 5;
// Colours are compared with the alpha byte masked off, since RGB32 pixels carry 0xFF there.
constexpr QRgb MaskWhite = 0xFFFFFF;

// Bounding box and pixel count of the visible pixels. The start values let the first visible pixel
// set all four edges, and a cell with none yields a negative Width and Height.
struct Silhouette {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1, Area = 0;
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

struct PieceCell {
    QImage Picture;
    QImage Mask;
    int Kind;
    int Cell;

    // Coordinates outside the cell count as hidden, so OnEdge treats the cell border like a hidden
    // neighbour.
    bool Visible(int x, int y) const {
        return x >= 0 && y >= 0 && x < Cell && y < Cell &&
               (Mask.pixel(x, y) & 0xFFFFFF) != MaskWhite;
    }
    // The queen's cell has one background colour of its own; every other kind may use either of
    // two.
    bool IsBackground(QRgb c) const {
        c &= 0xFFFFFF;
        if (Kind == Queen) return c == (qRgb(192, 220, 192) & 0xFFFFFF);
        return c == (qRgb(160, 96, 64) & 0xFFFFFF) || c == (qRgb(160, 128, 64) & 0xFFFFFF);
    }
};

// The three sheets are read once, on the first call; ratio must be 1, 2 or 3, as it indexes the
// array directly.
const QImage& Sheet(int ratio) {
    static const std::array<QImage, 3> sheets{ReadPicture("pieces/SETKELDOR40.bmp"),
                                              ReadPicture("pieces/SETKELDOR40@2x.bmp"),
                                              ReadPicture("pieces/SETKELDOR40@3x.bmp")};
    return sheets[ratio - 1];
}

// Cell side is 40 * ratio; the picture sits at column kind of colourRow and its mask one row down.
// Ratio 2, row 2, kind 5: picture at (400, 160), mask at (400, 240), each 80 x 80.
PieceCell CellOf(int ratio, int colourRow, int kind) {
    const int c = 40 * ratio;
    return {Sheet(ratio).copy(kind * c, colourRow * c, c, c),
            Sheet(ratio).copy(kind * c, (colourRow + 1) * c, c, c), kind, c};
}

Silhouette SilhouetteOf(const PieceCell& cell) {
    Silhouette s;
    for (int y = 0; y < cell.Cell; ++y)
        for (int x = 0; x < cell.Cell; ++x) {
            if (!cell.Visible(x, y)) continue;
            s.Left = std::min(s.Left, x);
            s.Right = std::max(s.Right, x);
            s.Top = std::min(s.Top, y);
            s.Bottom = std::max(s.Bottom, y);
            ++s.Area;
        }
    return s;
}

// A visible pixel is on the edge when any of its four neighbours is hidden or outside the cell.
bool OnEdge(const PieceCell& cell, int x, int y) {
    return !cell.Visible(x - 1, y) || !cell.Visible(x + 1, y) || !cell.Visible(x, y - 1) ||
           !cell.Visible(x, y + 1);
}

struct SetRows {
    int Ratio;
    int ColourRow;  // 0: White rows, 2: Black rows
};

class PieceSetTest : public testing::TestWithParam<SetRows> {
protected:
    // Six cells across and four rows down at 40 pixels per cell, times the ratio; a fatal failure
    // here skips the test body.
    void SetUp() override { ASSERT_EQ(Sheet(Ratio()).size(), QSize(240, 160) * Ratio()); }
    int Ratio() const { return GetParam().Ratio; }
    PieceCell Cell(int kind) const { return CellOf(Ratio(), GetParam().ColourRow, kind); }
};

TEST_P(PieceSetTest, MaskIsTransparentExactlyOnTheBackground) {
    for (int kind = 0; kind < 6; ++kind) {
        const PieceCell cell = Cell(kind);
        int mismatches = 0;
        int greyMask = 0;
        for (int y = 0; y < cell.Cell; ++y)
            for (int x = 0; x < cell.Cell; ++x) {
                // Counts pixels that are visible yet background coloured, or hidden yet not
                // background.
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
        const PieceCell cell = Cell(kind);
        // Visible edge pixels with a grey level above 80 count as light.
        int lightEdge = 0;
        for (int y = 0; y < cell.Cell; ++y)
            for (int x = 0; x < cell.Cell; ++x)
                if (cell.Visible(x, y) && OnEdge(cell, x, y) &&
                    qGray(cell.Picture.pixel(x, y)) > 80)
                    ++lightEdge;
        EXPECT_EQ(lightEdge, 0) << "kind " << kind;
    }
}

TEST_P(PieceSetTest, EachPieceIsAFairSizedCentredSilhouette) {
    // Lengths scale with k and the area with k * k.
    const int k = Ratio(), cellSize = 40 * k;
    for (int kind = 0; kind < 6; ++kind) {
        const Silhouette s = SilhouetteOf(Cell(kind));
        EXPECT_GE(s.Height(), 20 * k) << "kind " << kind;
        EXPECT_GE(s.Width(), 14 * k) << "kind " << kind;
        EXPECT_GE(s.Area, 200 * k * k) << "kind " << kind;
        // Nothing touches the cell's border, so nothing is cut off.
        EXPECT_GE(s.Left, 1) << "kind " << kind;
        EXPECT_GE(s.Top, 1) << "kind " << kind;
        // cellSize - 2 keeps the last column and row of the cell empty, as Left and Top of at
        // least 1 keep the first.
        EXPECT_LE(s.Right, cellSize - 2) << "kind " << kind;
        EXPECT_LE(s.Bottom, cellSize - 2) << "kind " << kind;
        // Left + Right - (cellSize - 1) is twice the box centre's offset from the cell centre, so
        // up to 2k pixels off is allowed. Cell 40, Left 12, Right 29: 41 - 39 = 2, one pixel off.
        EXPECT_LE(std::abs(s.Left + s.Right - (cellSize - 1)), 4 * k) << "kind " << kind;
    }
}

TEST_P(PieceSetTest, KingIsTallestAndPawnSmallest) {
    std::array<Silhouette, 6> s;
    for (int kind = 0; kind < 6; ++kind) s[kind] = SilhouetteOf(Cell(kind));
    for (int kind = 0; kind < 6; ++kind) {
        // The king must be strictly taller than each other kind; the pawn must be strictly shorter
        // and smaller in area than each.
        if (kind != King) {
            EXPECT_GT(s[King].Height(), s[kind].Height()) << "kind " << kind;
        }
        if (kind == Pawn) continue;
        EXPECT_LT(s[Pawn].Height(), s[kind].Height()) << "kind " << kind;
        EXPECT_LT(s[Pawn].Area, s[kind].Area) << "kind " << kind;
    }
}

// Test names come from the lambda, e.g. SetRows{2, 2} gives BlackAt2x.
INSTANTIATE_TEST_SUITE_P(AllRatios, PieceSetTest,
                         testing::Values(SetRows{1, 0}, SetRows{1, 2}, SetRows{2, 0}, SetRows{2, 2},
                                         SetRows{3, 0}, SetRows{3, 2}),
                         [](const testing::TestParamInfo<SetRows>& info) {
                             return (info.param.ColourRow == 0 ? std::string("White")
                                                               : std::string("Black")) +
                                    "At" + std::to_string(info.param.Ratio) + "x";
                         });

}  // namespace

namespace {

int MeanGrey(const PieceCell& cell) {
    long sum = 0;
    int count = 0;
    for (int y = 0; y < cell.Cell; ++y)
        for (int x = 0; x < cell.Cell; ++x)
            if (cell.Visible(x, y)) {
                sum += qGray(cell.Picture.pixel(x, y));
                ++count;
            }
    // Gives -1 for a cell with no visible pixel, which fails the White check below; the mean is
    // truncated.
    return count ? int(sum / count) : -1;
}

// Seen at 1x (a pixel visible when at least half its block is), the
// silhouette of each piece at 2x and 3x is the 1x set's, but for a few pixels
// along its edge.
TEST(PieceSetRatios, SilhouettesAreTheOneXSilhouettes) {
    for (int k = 2; k <= 3; ++k)
        for (int row : {0, 2})
            for (int kind = 0; kind < 6; ++kind) {
                const PieceCell sharp = CellOf(k, row, kind);
                const PieceCell plain = CellOf(1, row, kind);
                int differing = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x) {
                        int visible = 0;
                        for (int dy = 0; dy < k; ++dy)
                            for (int dx = 0; dx < k; ++dx)
                                visible += sharp.Visible(k * x + dx, k * y + dy);
                        // A pixel counts as visible when most of its k x k block is: for k = 2 two
                        // of four pixels suffice, for k = 3 five of nine (2 * 5 = 10 >= 9, 2 * 4 =
                        // 8 < 9).
                        differing += (2 * visible >= k * k) != plain.Visible(x, y);
                    }
                // The allowance is a twentieth of the 1x silhouette's area, rounded down: an area
                // of 400 allows 20 differing pixels.
                EXPECT_LE(differing, SilhouetteOf(plain).Area / 20)
                    << "kind " << kind << " row " << row << " at " << k << 'x';
            }
}

// White pieces are light, Black pieces dark: far apart at a glance.
TEST(PieceSetSides, WhitePiecesAreLightAndBlackPiecesDark) {
    for (int ratio = 1; ratio <= 3; ++ratio) {
        for (int kind = 0; kind < 6; ++kind) {
            const int white = MeanGrey(CellOf(ratio, 0, kind));
            const int black = MeanGrey(CellOf(ratio, 2, kind));
            EXPECT_GT(white, 110) << "kind " << kind << " at " << ratio << 'x';
            EXPECT_LT(black, 90) << "kind " << kind << " at " << ratio << 'x';
            // Beyond the two thresholds, the pair must also be more than 60 grey levels apart.
            EXPECT_GT(white - black, 60) << "kind " << kind << " at " << ratio << 'x';
        }
    }
}

}  // namespace
