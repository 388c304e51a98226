#include "platform/ui/controls/GridDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>

#include "platform/ui/Widgets.h"

namespace ui {

namespace {

constexpr int kButtonWidth = 20;
constexpr int kCheckBoxWidth = 24;

bool HasOptions(const Cell& cell) {
    return cell.kind == Cell::Kind::Choice || cell.kind == Cell::Kind::EditableChoice;
}

QRect ButtonArea(const QRect& cell) {
    return cell.adjusted(cell.width() - kButtonWidth, 0, 0, 0);
}

}  // namespace

GridDelegate::GridDelegate(Grid& grid) : QStyledItemDelegate(&grid.Widget()), m_grid(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Cell& cell = CellOf(index);
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionButton button;
    button.initFrom(option.widget);
    button.rect = ButtonArea(option.rect);
    button.state.setFlag(QStyle::State_Enabled, cell.enabled && cell.editable);
    button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (cell.kind == Cell::Kind::Picker) {
        button.text = "…";
        option.widget->style()->drawControl(QStyle::CE_PushButton, &button, painter);
    } else if (HasOptions(cell) && cell.enabled && cell.editable) {
        button.rect = button.rect.marginsRemoved({5, 5, 5, 5});
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &button, painter);
    }
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const Cell& cell = CellOf(index);
    if (!HasOptions(cell))
        return new QLineEdit(ToQString(cell.text), parent);

    auto* box = new QComboBox(parent);
    box->addItems(ToQStringList(cell.options));
    box->setEditable(cell.kind == Cell::Kind::EditableChoice);
    box->setCurrentIndex(box->findText(ToQString(cell.text)));
    box->setEditText(ToQString(cell.text));
    connect(box, &QComboBox::activated, this, [self = const_cast<GridDelegate*>(this), box] {
        self->commitData(box);
        self->closeEditor(box);
    });
    if (!box->isEditable())
        QTimer::singleShot(0, box, &QComboBox::showPopup);
    return box;
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    const auto* box = qobject_cast<QComboBox*>(editor);
    if (box && !box->isEditable() && box->currentIndex() < 0)
        return;
    const CString text = ToCString(box ? box->currentText() : static_cast<QLineEdit*>(editor)->text());
    Later([this, index, text] {
        if (text != CellOf(index).text)
            m_grid.EnterText(index.row(), index.column(), text);
    });
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const Cell& cell = CellOf(index);
    if (event->type() != QEvent::MouseButtonRelease || !cell.enabled || !cell.editable)
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (cell.checked && at.x() < option.rect.left() + kCheckBoxWidth)
        Later([this, index] { m_grid.ToggleCheck(index.row(), index.column()); });
    else if (cell.kind == Cell::Kind::Picker && ButtonArea(option.rect).contains(at))
        Later([this, index] { m_grid.PressButton(index.row(), index.column()); });
    else if (index.flags().testFlag(Qt::ItemIsEditable))
        Later([this, index] { static_cast<QTableView&>(m_grid.Widget()).edit(index); });
    else
        return false;
    return true;
}

void GridDelegate::Later(Handler action) const {
    QMetaObject::invokeMethod(&m_grid.Widget(), std::move(action), Qt::QueuedConnection);
}

}  // namespace ui
