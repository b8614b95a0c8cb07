// One half-move of a game as notation and game files carry it: two squares
// and, for a pawn reaching its last rank, the piece it becomes.
#pragma once

#include "chess/ChessTypes.h"

struct TGameMove {
    Square From = None;
    Square To = None;
    // "Q", "R", "B" or "N" for a promotion, '\0' for any other move.
    char Promotion = '\0';

    bool operator==(const TGameMove&) const = default;
};
