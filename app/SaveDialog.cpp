#include "app/SaveDialog.h"

#include <QFileDialog>
#include <QStringList>

void SetUpMoveListDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("Dowolny plik (*.*)")});
    dialog.selectNameFilter(QStringLiteral("Plik tekstowy (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("partia"));
}

QString AskMoveListFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    SetUpMoveListDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
