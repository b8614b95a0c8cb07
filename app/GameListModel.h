// The games of a text as rows to choose from: number, White, Black, result,
// date and the first moves. Rows are made when shown, so a file of many
// thousands of games opens its list at once.
#pragma once

#include <QAbstractTableModel>

class TGameText;

class TGameListModel : public QAbstractTableModel {
public:
    enum TColumn { Number, White, Black, Result, Date, FirstMoves, ColumnCount };

    TGameListModel(const TGameText& text, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TGameText& Text_;
};
