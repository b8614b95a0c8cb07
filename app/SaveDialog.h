// The dialog that asks where to save the game: Qt's own file dialog, so that
// its texts come from the Polish translations on every desktop.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Suggested name "partia"; a text file, a PGN game or any file, the text file
// first; a name without an extension gets "txt", or "pgn" while the PGN
// filter is chosen; no question before an existing file is replaced.
void SetUpMoveListDialog(QFileDialog& dialog);

// The chosen path, or an empty string when the user cancels.
QString AskMoveListFileName(QWidget* parent);
