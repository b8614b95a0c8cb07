/*
 * Shows a file's games in a list and returns the row the user opens. The model is built from the
 * text, and the first row is current from the start. The fitted columns are sized to the rows
 * loaded when the dialog opens, plus a gap. ChooseGame runs the dialog modally and reads the
 * current row only when the dialog was accepted, so Cancel, Escape or closing the window gives
 * nothing.
 */
#include "app/GameChooser.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/GameListModel.h"
#include "chess/GameText.h"
#include "chess/PgnReader.h"

namespace {

constexpr int ColumnGap = 12;

QString Prompt(const TGameText& text) {
    QString prompt =
        QStringLiteral("Plik zawiera więcej niż jedną partię. Wybierz partię do otwarcia:");
    // The second line appears only when the list stops short of the file. The limit is written in
    // the current locale's number format.
    if (text.MoreGamesThanListed())
        prompt += QStringLiteral("\n(lista pokazuje pierwsze %1 partii z pliku)")
                      .arg(QLocale().toString(qulonglong(MaxListedGames)));
    return prompt;
}

QTreeView* MakeList(const TGameText& text, QWidget* parent) {
    auto* list = new QTreeView(parent);
    list->setObjectName(QStringLiteral("gameList"));
    list->setModel(new TGameListModel(text, list));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    // Row 0 is current from the start, so Enter opens the first game at once.
    list->setCurrentIndex(list->model()->index(0, 0));
    // The columns fit the first lines (the file may hold thousands), with a
    // little room between them.
    for (int column = 0; column < TGameListModel::FirstMoves; ++column) {
        list->resizeColumnToContents(column);
        // A column fitted to 80 pixels becomes 92.
        list->setColumnWidth(column, list->columnWidth(column) + ColumnGap);
    }
    return list;
}

}  // namespace

TGameChooser::TGameChooser(const TGameText& text, QWidget* parent)
    : QDialog(parent), list_(MakeList(text, this)) {
    setWindowTitle(QStringLiteral("Wybór partii"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    // Open is the default button, so Enter in the list accepts the dialog.
    buttons->button(QDialogButtonBox::Open)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The clicks have already made their row current, so ChosenGame reads that row.
    connect(list_, &QTreeView::doubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Prompt(text), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(640, 320);
    list_->setFocus();
}

std::size_t TGameChooser::ChosenGame() const {
    const QModelIndex current = list_->currentIndex();
    // With no current row, the first game (0) is the answer.
    return current.isValid() ? std::size_t(current.row()) : 0;
}

std::optional<std::size_t> ChooseGame(const TGameText& text, QWidget* parent) {
    // The dialog lives on the stack for one exec, so every call builds a fresh list.
    TGameChooser chooser(text, parent);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.ChosenGame();
}
