// The built-in piece set as one 256-colour picture: six columns (pawn,
// knight, bishop, rook, queen, king) and four rows of cells, White pieces,
// their masks, Black pieces, their masks. A pure white mask pixel leaves the
// square visible; the piece cells show their background exactly there. At
// ratio 1 the cells are 40 pixels (240 x 160 in all), at 2 and 3 they are 80
// and 120, drawn anew from the same shapes.
#pragma once

#include "IndexedBitmap.h"

IndexedBitmap MakePieceSetSheet(int ratio);
