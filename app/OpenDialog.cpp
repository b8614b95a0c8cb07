#include "app/OpenDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "app/FileDialogDetails.h"

void SetUpOpenGameDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowTitle(QStringLiteral("Otwórz partię"));
    // Files without a dot are files too: "*", not "*.*".
    dialog.setNameFilters({QStringLiteral("Partie i pozycje (*.pgn *.fen)"),
                           QStringLiteral("Partia szachowa PGN (*.pgn)"),
                           QStringLiteral("Pozycja szachowa FEN (*.fen)"),
                           QStringLiteral("Dowolny plik (*)")});
    ShowFileDetailsInPolish(dialog);
}

QString AskGameFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    SetUpOpenGameDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
