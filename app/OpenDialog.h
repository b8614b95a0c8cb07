// The dialog that asks which game or position to open: Qt's own file dialog,
// as the save dialog is, with PGN games, FEN positions or any file.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

void SetUpOpenGameDialog(QFileDialog& dialog);

// The chosen path, or an empty string when the user cancels.
QString AskGameFileName(QWidget* parent);
