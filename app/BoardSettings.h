// The board's stored settings as the main window's layout holds them, applied
// in their stored order while the board is loading.
#pragma once

class TChessBrd;

void ApplyStoredBoardSettings(TChessBrd& board);
