// What the program's windows share: their font, their frame (fixed size, only
// a close box) and their place on the screen, and the application's icon.
#pragma once

#include <QFont>
#include <QIcon>

class QWidget;

// The windows' font: the sans face nearest to the classic 8-point dialog font,
// 11 pixels to the em (13 pixels from line to line).
QFont WindowFont(bool bold = false);

// Makes the windows' font the application's, so that message boxes, tooltips
// and Qt's own dialogs show the same face as the windows.
void UseWindowFontEverywhere();

// A normal top-level window, so it keeps its task-bar entry, whose title bar
// offers only a close box and whose size is fixed at its present size; a
// dialog stays a dialog.
void MakeFixedCloseOnlyWindow(QWidget& window);

// Centres the window on the screen it is on (the primary one before it is shown).
void CentreOnScreen(QWidget& window);

// The icon in every size the pictures provide.
QIcon ApplicationIcon();
