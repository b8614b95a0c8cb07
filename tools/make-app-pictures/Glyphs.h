// The button glyphs of the main window (24 x 24) and the help window's tick
// (18 x 18). Every glyph is drawn for its real size, edges on whole pixels.
#pragma once

#include <QImage>

inline constexpr int GlyphSize = 24;
inline constexpr int TickSize = 18;

QImage DrawBackGlyph();     // white left arrow on a green disc
QImage DrawForwardGlyph();  // white right arrow on a green disc
QImage DrawHelpGlyph();     // blue question mark on a white disc
QImage DrawStopGlyph();     // sheet of paper with a red cross
QImage DrawMoveGlyph();     // sheet of paper with two green circling arrows
QImage DrawNewGlyph();      // blue grid
QImage DrawSaveGlyph();     // floppy disk
QImage DrawExitGlyph();     // blue curved arrow
QImage DrawTickGlyph();     // green tick
