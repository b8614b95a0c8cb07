// The application icon: the corner of a chessboard in yellow and dark red with
// a king and a pawn standing on it. Each size is drawn for itself so that the
// small ones stay sharp; 16 and 22 pixels show fewer squares and only the king.
#pragma once

#include <QImage>

// size x size logical pixels, at a pixel ratio of 1, 2 or 3.
QImage DrawAppIcon(int size, int ratio);
