// Piece images: the built-in set or a custom one, cut into twelve masked
// pictures at the screen's resolution, and the picture of each piece letter.
// The built-in set is drawn at 1x, 2x and 3x; a custom set is a 1x picture.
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
    builtInPieceSet_ = TRatioPicture::Load(QStringLiteral(":/pieces/SETKELDOR40.bmp"));
}

// The set the pictures are cut from at the ratio in use.
const QImage& TChessBrd::PieceSetInUse() const {
    if (IsValidPieceSet(customPieceSet_) && HasCells(customPieceSet_)) return customPieceSet_;
    return builtInPieceSet_.MasterFor(ratio_);
}

// The cell size is the 1x set's; the cells are cut at the resolution of the
// set in use, which the image list brings to the ratio's own.
void TChessBrd::BuildPieceImages() {
    const QImage& set = PieceSetInUse();
    const bool custom = &set == &customPieceSet_;
    const int c = (custom ? set : builtInPieceSet_.Picture()).height() / 4;
    const int sc = set.height() / 4;
    pieceSize_ = c;
    pieceImages_.SetSize(c, c);
    pieceImages_.SetPixelRatio(ratio_);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 6; ++j) {
            const QImage picture = set.copy(j * sc, 2 * i * sc, sc, sc);
            const QImage mask = set.copy(j * sc, (2 * i + 1) * sc, sc, sc);
            pieceImageTable_[i][j] = c > 0 ? pieceImages_.Add(picture, mask) : -1;
        }
    }
}

int TChessBrd::PieceImageIndex(char piece) const {
    const std::size_t p = PieceLetters.find(piece);
    if (p == std::string_view::npos) return -1;
    return pieceImageTable_[p / 6][p % 6];
}

const QImage& TChessBrd::PiecePicture(char piece) const {
    return pieceImages_.Picture(PieceImageIndex(piece));
}

// A set of the wrong shape, or one too small to hold a picture, is ignored.
void TChessBrd::SetCustomPieceSet(const QImage* value) {
    if (value && (!IsValidPieceSet(*value) || !HasCells(*value))) return;
    customPieceSet_ = value ? value->copy() : QImage();
    BuildPieceImages();
    Paint();
}
