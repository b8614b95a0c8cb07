/*
 * Sets up the save dialog for the game; the default suffix follows the chosen filter, and
 * SaveGameFile later picks PGN or the move list from the name's suffix.
 */
#include "app/SaveDialog.h"

#include <QFileDialog>

#include "app/FileDialogDetails.h"

namespace {

const QString TextFilter = QStringLiteral("Plik tekstowy (*.txt)");
const QString PgnFilter = QStringLiteral("Partia szachowa PGN (*.pgn)");
const QString AnyFilter = QStringLiteral("Dowolny plik (*.*)");

}  // namespace

void SetUpMoveListDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // No overwrite question, because WriteFileSafely replaces the file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({TextFilter, PgnFilter, AnyFilter});
    dialog.selectNameFilter(TextFilter);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The lambda captures the dialog by reference; using the dialog as the connection's context
    // ends the connection with the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        // Every filter but PGN, the any-file one included, gives "txt".
        dialog.setDefaultSuffix(f == PgnFilter ? QStringLiteral("pgn") : QStringLiteral("txt"));
    });
    // Suggested without a suffix, so the default suffix is added to it.
    dialog.selectFile(QStringLiteral("partia"));
    SetUpFileDialogViews(dialog);
}

QString AskMoveListFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    SetUpMoveListDialog(dialog);
    return AskFileName(dialog);
}
