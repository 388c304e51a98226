/*
 * Stores a grid's cells row by row beside a list of column titles, and answers Qt's queries from
 * both. The rows alone give the row count and the titles alone the column count, so a model
 * without titles has no columns, whatever its rows hold.
 */
#pragma once

#include <QAbstractTableModel>

#include "platform/ui/controls/Grid.h"

namespace ui {

// Holds a grid's cells for its view.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTitles(CStringArray titles);
    const CStringArray& Titles() const { return m_titles; }
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    void Append(std::vector<Cell> cells);
    void Remove(int first, int count);
    Cell* Find(int row, int column);

    // The parent index is ignored here and in columnCount.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_titles.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CStringArray m_titles;
    std::vector<std::vector<Cell>> m_rows;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace ui
