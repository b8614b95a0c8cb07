/*
 * Builds the piece sheet, 6 columns by 4 rows of cells at the given pixel ratio. Rows 0 and 2 hold
 * the white and black pieces on coloured cell backgrounds, and the row below each holds its mask.
 * Each piece comes from RenderPiece; PlacePiece turns its grey levels into palette indices and
 * writes the cell and its mask. The palette is a 250-step grey ramp followed by brown and pale
 * green, padded with black to 256 entries.
 */
#include "PieceSetSheet.h"

#include <cmath>

#include "PieceRenderer.h"
#include "PieceShapes.h"

namespace {

constexpr int Columns = 6;
constexpr int Rows = 4;

// The palette: a grey ramp for the pieces and their masks, then the cell
// backgrounds, which no piece pixel uses.
constexpr int Greys = 250;
// Index 250 follows the last grey index, 249, which matches the push order in SheetPalette.
constexpr std::uint8_t Brown = 250;
constexpr std::uint8_t PaleGreen = 251;
constexpr std::uint8_t Black = 0;
// The top of the grey ramp, index 249, whose grey level is 255.
constexpr std::uint8_t White = Greys - 1;

std::vector<QRgb> SheetPalette() {
    std::vector<QRgb> palette;
    for (int i = 0; i < Greys; ++i) {
        // For example, i = 249 gives 255, and i = 1 gives round(1.024) = 1.
        const int g = int(std::lround(i * 255.0 / (Greys - 1)));
        palette.push_back(qRgb(g, g, g));
    }
    palette.push_back(qRgb(160, 96, 64));
    palette.push_back(qRgb(192, 220, 192));
    // Entries 252 to 255 are black, so the palette fills an 8-bit table.
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

std::uint8_t GreyIndex(int grey) {
    // Maps grey 0 to 255 onto indices 0 to 249; for example, 128 * 249 / 255 = 124.99 rounds to
    // 125.
    return std::uint8_t(std::lround(grey * (Greys - 1) / 255.0));
}

void PlacePiece(IndexedBitmap& sheet, int column, int row, const RenderedPiece& piece,
                std::uint8_t background) {
    const int cell = piece.Cell;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const bool inside = piece.InsideAt(x, y);
            const int sx = column * cell + x;
            sheet.At(sx, row * cell + y) =
                inside ? GreyIndex(piece.Grey[y * cell + x]) : background;
            // The mask is one cell lower: black where the piece covers, white elsewhere.
            sheet.At(sx, (row + 1) * cell + y) = inside ? Black : White;
        }
}

}  // namespace

IndexedBitmap MakePieceSetSheet(int ratio) {
    const int cell = PieceCell * ratio;
    IndexedBitmap sheet(Columns * cell, Rows * cell, SheetPalette());
    for (PieceColour colour : {PieceColour::White, PieceColour::Black}) {
        // White pieces go in row 0 and black in row 2, each with its mask directly below.
        const int row = colour == PieceColour::White ? 0 : 2;
        for (int column = 0; column < Columns; ++column) {
            // AllPieceKinds must list at least Columns kinds, and its order fixes the column of
            // each piece.
            const PieceKind kind = AllPieceKinds[column];
            // The background shows only where the piece is transparent; the queen's cells get pale
            // green.
            const std::uint8_t background = kind == PieceKind::Queen ? PaleGreen : Brown;
            PlacePiece(sheet, column, row, RenderPiece(DrawingOf(kind), colour, ratio), background);
        }
    }
    return sheet;
}
