// Opening what is dropped onto the main window: a .pgn or .fen file, or text
// that holds a game or a position.
#pragma once

class TForm1;

void AcceptGameDrops(TForm1& form);
