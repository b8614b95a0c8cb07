// The dialog that asks where to save the move list: Qt's own file dialog, so
// that its texts come from the Polish translations on every desktop.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Suggested name "partia", "txt" added to a name without an extension, text
// files or any file, and no question before an existing file is replaced.
void SetUpMoveListDialog(QFileDialog& dialog);

// The chosen path, or an empty string when the user cancels.
QString AskMoveListFileName(QWidget* parent);
