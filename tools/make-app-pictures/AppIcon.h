// The application icon: the corner of a chessboard in yellow and dark red with
// a king and a pawn standing on it. Each size is drawn for itself so that the
// small ones stay sharp; 16 and 22 pixels show fewer squares and only the king.
#pragma once

#include <QImage>
#include <array>

inline constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

QImage DrawAppIcon(int size);
