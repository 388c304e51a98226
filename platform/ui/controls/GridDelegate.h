#pragma once

#include <QStyledItemDelegate>

#include "platform/ui/controls/Grid.h"

namespace ui {

// Paints a grid's cells, edits them in place and takes the clicks on their check boxes and buttons.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const Cell& CellOf(const QModelIndex& index) const { return m_grid.At(index.row(), index.column()); }
    // The grid's handlers may refill it, so they run once the view has finished with the event.
    void Later(Handler action) const;

    Grid& m_grid;
};

}  // namespace ui
