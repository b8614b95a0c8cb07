// What the save and open dialogs share: in the detail view file sizes and
// dates in Polish whatever the system's language (Qt's file model writes them
// in the system's) and columns as wide as their contents, a list of places as
// wide as their names, and asking for one file.
#pragma once

#include <QString>

class QFileDialog;

// "248 bajtów", "1,21 KiB".
QString PolishFileSize(qint64 bytes);

// Call before the dialog is shown.
void SetUpFileDialogViews(QFileDialog& dialog);

// Runs the dialog; the file chosen, or empty when none was.
QString AskFileName(QFileDialog& dialog);
