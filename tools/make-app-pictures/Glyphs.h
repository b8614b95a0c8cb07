// The button glyphs of the main window (24 x 24) and the help window's tick
// (18 x 18). Every glyph is drawn for its real size, edges on whole pixels,
// at a pixel ratio of 1, 2 or 3 (a 24-pixel glyph in 48 or 72 pixels).
#pragma once

#include <QImage>

inline constexpr int GlyphSize = 24;
inline constexpr int TickSize = 18;

QImage DrawBackGlyph(int ratio);     // white left arrow on a green disc
QImage DrawForwardGlyph(int ratio);  // white right arrow on a green disc
QImage DrawHelpGlyph(int ratio);     // blue question mark on a white disc
QImage DrawStopGlyph(int ratio);     // sheet of paper with a red cross
QImage DrawMoveGlyph(int ratio);     // sheet of paper with two green circling arrows
QImage DrawNewGlyph(int ratio);      // blue grid
QImage DrawSaveGlyph(int ratio);     // floppy disk
QImage DrawExitGlyph(int ratio);     // blue curved arrow
QImage DrawTickGlyph(int ratio);     // green tick
