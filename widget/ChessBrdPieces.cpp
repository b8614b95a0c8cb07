// Piece images: the built-in set or a custom one, cut into twelve masked
// pictures, and the picture of each piece letter.
#include <string_view>

#include "widget/ChessBrd.h"

namespace {

constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// Cells of fewer than one pixel hold no picture.
bool HasCells(const QImage& set) {
    return set.height() / 4 > 0;
}

}  // namespace

bool TChessBrd::IsValidPieceSet(const QImage& bitmap) {
    return bitmap.width() > 0 && bitmap.height() > 0 && bitmap.width() * 2 == bitmap.height() * 3;
}

void TChessBrd::LoadBuiltInPieceSet() {
    builtInPieceSet_ = QImage(QStringLiteral(":/pieces/SETKELDOR40.bmp"));
}

const QImage& TChessBrd::PieceSetInUse() const {
    if (IsValidPieceSet(customPieceSet_) && HasCells(customPieceSet_)) return customPieceSet_;
    return builtInPieceSet_;
}

void TChessBrd::BuildPieceImages() {
    const QImage& set = PieceSetInUse();
    const int c = set.height() / 4;
    pieceSize_ = c;
    pieceImages_.SetSize(c, c);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 6; ++j) {
            const QImage picture = set.copy(j * c, 2 * i * c, c, c);
            const QImage mask = set.copy(j * c, (2 * i + 1) * c, c, c);
            pieceImageTable_[i][j] = c > 0 ? pieceImages_.Add(picture, mask) : -1;
        }
    }
}

int TChessBrd::PieceImageIndex(char piece) const {
    const std::size_t p = PieceLetters.find(piece);
    if (p == std::string_view::npos) return -1;
    return pieceImageTable_[p / 6][p % 6];
}

// A set of the wrong shape, or one too small to hold a picture, is ignored.
void TChessBrd::SetCustomPieceSet(const QImage* value) {
    if (value && (!IsValidPieceSet(*value) || !HasCells(*value))) return;
    customPieceSet_ = value ? value->copy() : QImage();
    BuildPieceImages();
    Paint();
}
