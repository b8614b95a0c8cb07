// The window's commands for games in and out: open a file, copy the game as
// PGN, copy the position as FEN, paste a game or a position. They are the
// move list's context menu and work on their shortcuts anywhere in the window.
#pragma once

class TForm1;

void AddGameActions(TForm1& form);
