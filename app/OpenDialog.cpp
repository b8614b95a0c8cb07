/*
 * Sets up Qt's non-native file dialog to choose one existing game or position file;
 * AskGameFileName runs it through AskFileName.
 */
#include "app/OpenDialog.h"

#include <QFileDialog>

#include "app/FileDialogDetails.h"

void SetUpOpenGameDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowTitle(QStringLiteral("Otwórz partię"));
    // Files without a dot are files too: "*", not "*.*".
    dialog.setNameFilters({QStringLiteral("Partie i pozycje (*.pgn *.fen)"),
                           QStringLiteral("Partia szachowa PGN (*.pgn)"),
                           QStringLiteral("Pozycja szachowa FEN (*.fen)"),
                           QStringLiteral("Dowolny plik (*)")});
    SetUpFileDialogViews(dialog);
}

QString AskGameFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    SetUpOpenGameDialog(dialog);
    return AskFileName(dialog);
}
