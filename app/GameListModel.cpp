/*
 * Shows a TGameText as a flat table of games, one row per game. Each cell is computed on request
 * from the text's summary for that row. The model keeps only a reference to the text, so the text
 * must outlive the model.
 */
#include "app/GameListModel.h"

#include "chess/GameText.h"
#include "chess/Utf8.h"

namespace {

QString Shown(const std::string& tag) {
    return QString::fromStdString(AsUtf8(tag));
}

}  // namespace

TGameListModel::TGameListModel(const TGameText& text, QObject* parent)
    : QAbstractTableModel(parent), Text_(text) {}

int TGameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a row's child, and a flat table has none, so it gets 0 rows and
    // columns.
    return parent.isValid() ? 0 : int(Text_.GameCount());
}

int TGameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TGameListModel::data(const QModelIndex& index, int role) const {
    // An index at or beyond the game count gives an empty value instead of asking the text for a
    // summary it does not have.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole && index.column() == Number)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const TGameSummary& game = Text_.Summary(std::size_t(index.row()));
    // The first moves may not fit their column.
    if (role == Qt::ToolTipRole && index.column() == FirstMoves) return Shown(game.FirstMoves);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Number:
            // Rows are numbered from 1: row 0 shows 1.
            return index.row() + 1;
        case White:
            return Shown(game.White);
        case Black:
            return Shown(game.Black);
        case Result:
            return Shown(game.Result);
        case Date:
            return Shown(game.Date);
        case FirstMoves:
            return Shown(game.FirstMoves);
    }
    return {};
}

QVariant TGameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles are indexed by TColumn, so their order must match the enum's.
    static const QString titles[ColumnCount] = {
        QStringLiteral("Nr"),    QStringLiteral("Białe"), QStringLiteral("Czarne"),
        QStringLiteral("Wynik"), QStringLiteral("Data"),  QStringLiteral("Początek partii")};
    // A section outside 0 to ColumnCount - 1 gets no title.
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}
