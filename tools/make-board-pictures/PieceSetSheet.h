// The built-in piece set as one 240 x 160, 256-colour picture: six columns
// (pawn, knight, bishop, rook, queen, king) and four rows of 40 x 40 cells,
// White pieces, their masks, Black pieces, their masks. A pure white mask
// pixel leaves the square visible; the piece cells show their background
// exactly there.
#pragma once

#include "IndexedBitmap.h"

IndexedBitmap MakePieceSetSheet();
