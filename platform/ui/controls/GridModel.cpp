#include "platform/ui/controls/GridModel.h"

#include <QPalette>

#include "platform/base/QtString.h"

namespace ui {

void GridModel::SetTitles(CStringArray titles) {
    beginResetModel();
    m_titles = std::move(titles);
    m_rows.clear();
    endResetModel();
}

void GridModel::Append(std::vector<Cell> cells) {
    cells.resize(m_titles.size());
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.push_back(std::move(cells));
    endInsertRows();
}

void GridModel::Remove(int first, int count) {
    if (first < 0 || count <= 0 || first + count > rowCount())
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

Cell* GridModel::Find(int row, int column) {
    return hasIndex(row, column) ? &m_rows[row][column] : nullptr;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const Cell& cell = m_rows[index.row()][index.column()];
    switch (role) {
        case Qt::DisplayRole: return ToQString(cell.text);
        case Qt::ToolTipRole: return ToQString(cell.kind == Cell::Kind::Number ? cell.range.Tip() : cell.text);
        case Qt::TextAlignmentRole: return m_alignment.toInt();
        case Qt::CheckStateRole:
            return cell.checked ? QVariant(*cell.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::BackgroundRole: return cell.heading ? QVariant(QPalette().window()) : QVariant();
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
        return {};
    return ToQString(m_titles[section]).replace('\t', ' ');
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const Cell& cell = m_rows[index.row()][index.column()];
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    flags.setFlag(Qt::ItemIsEnabled, cell.enabled);
    flags.setFlag(Qt::ItemIsEditable,
                  cell.editable && cell.kind != Cell::Kind::Label && cell.kind != Cell::Kind::Picker);
    return flags;
}

}  // namespace ui
