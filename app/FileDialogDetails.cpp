#include "app/FileDialogDetails.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

namespace {

// The columns of Qt's file model.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

QString BytesWord(qint64 n) {
    if (n == 1) return QStringLiteral("bajt");
    const qint64 units = n % 10, tens = n % 100;
    const bool few = units >= 2 && units <= 4 && (tens < 12 || tens > 14);
    return few ? QStringLiteral("bajty") : QStringLiteral("bajtów");
}

// The file model's sizes and dates again, in the default locale (Polish).
class TPolishFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const bool details = index.column() == SizeColumn || index.column() == DateColumn;
        if (!files || role != Qt::DisplayRole || !details)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QString() : PolishFileSize(files->size(file));
    }
};

void FitColumnsToContents(QTreeView& view) {
    for (int column = NameColumn; column <= DateColumn; ++column)
        view.resizeColumnToContents(column);
}

// Qt's list of places opens narrower than their names ("Komp…" for
// "Komputer"); it keeps at least their width, whatever width it restores.
void FitSidebarToItsPlaces(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar) return;
    const int room = 2 * sidebar->frameWidth() + 2 * sidebar->spacing() + 4;
    sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + room);
}

}  // namespace

QString PolishFileSize(qint64 bytes) {
    if (bytes >= 1024) return QLocale().formattedDataSize(bytes);
    return QLocale().toString(bytes) + u' ' + BytesWord(bytes);
}

void SetUpFileDialogViews(QFileDialog& dialog) {
    FitSidebarToItsPlaces(dialog);
    dialog.setProxyModel(new TPolishFileDetails(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!view || !files) return;
    // The model lists a folder in the background; its columns fit once it has.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view,
                     [view] { FitColumnsToContents(*view); });
}

QString AskFileName(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
