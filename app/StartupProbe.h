// For measuring start-up: with KOLVAR_QUIT_AFTER_FIRST_PAINT set, the program
// prints the time from its start to the board's first paint on the screen and
// quits. Without the variable nothing is done.
#pragma once

class QWidget;

void InstallStartupProbe(QWidget& board);
