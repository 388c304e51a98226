#include "platform/ui/controls/Choices.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "platform/ui/KyUiDialog.h"
#include "platform/ui/Widgets.h"

namespace ui {

namespace {

constexpr int kComboWidth = 84;
constexpr int kComboRows = 20;
constexpr int kListWidth = 180;
constexpr int kListHeight = 200;
constexpr int kPageMargin = 8;

int FirstItem(const Choice& choice, const std::function<bool(const CString&)>& matches) {
    for (int index = 0; index < choice.Count(); ++index) {
        if (matches(choice.ItemText(index)))
            return index;
    }
    return -1;
}

class RadioButton : public Chained<RadioButton, AnyButton> {
public:
    RadioButton(KyUiDialog& dialog, int id, const CString& text) : Chained(dialog, id, new QRadioButton, text) {}
};

}  // namespace

int Choice::Find(const CString& text) const {
    const int exact = FirstItem(*this, [&](const CString& item) { return item == text; });
    return exact >= 0 ? exact : FirstItem(*this, [&](const CString& item) { return item.EqualsNoCase(text); });
}

int Choice::FindPrefix(const CString& prefix) const {
    return FirstItem(*this, [&](const CString& item) { return item.Left(prefix.GetLength()).EqualsNoCase(prefix); });
}

bool Choice::Select(const CString& text) {
    const int index = Find(text);
    if (index >= 0)
        SetIndex(index);
    return index >= 0;
}

Refusal Choice::Play(const ControlAction& action) {
    const bool byValue = action.verb == ControlAction::Verb::Set;
    if (byValue || !action.row.IsEmpty()) {
        const int index = byValue ? IndexOfValue(action.value) : IndexOfRow(action.row);
        if (index < 0)
            return Format("控件 %d 中没有“%s”", Id(), byValue ? action.value : action.row);
        SetIndex(index);
        Notify(m_onChange);
    }
    if (action.verb == ControlAction::Verb::DoubleClick)
        Notify(m_onDoubleClick);
    LoseFocus();
    return {};
}

std::optional<CString> Choice::CellText(const CString& row, const CString&) const {
    const int index = IndexOfRow(row);
    return index >= 0 ? std::optional(ItemText(index)) : std::nullopt;
}

int Choice::IndexOfValue(const CString& value) const {
    if (const std::optional<int> index = value.StartsWith("#") ? ParseInt(value.Mid(1)) : std::nullopt)
        return *index >= 0 && *index < Count() ? *index : -1;
    const int index = Find(value);
    const std::optional<double> number = ParseDouble(value);
    return index < 0 && number ? FirstItem(*this, [&](const CString& item) { return ParseDouble(item) == number; })
                               : index;
}

int Choice::IndexOfRow(const CString& row) const {
    return IndexOfValue(ParseInt(row) ? "#" + row : row);
}

Combo::Combo(KyUiDialog& dialog, int id, const CStringArray& items) : Chained(dialog, id, new QComboBox) {
    QComboBox& box = As<QComboBox>();
    box.setMinimumWidth(kComboWidth);
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box.setMaxVisibleItems(kComboRows);
    QObject::connect(&box, &QComboBox::activated, [this] {
        m_accepted = Text();
        NotifyClick(m_onChange);
    });
    SetItems(items);
}

Combo& Combo::Editable() {
    QComboBox& box = As<QComboBox>();
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr);
    QObject::connect(box.lineEdit(), &QLineEdit::textEdited, [this] { NotifyTyped(m_onEdit); });
    m_accepted = Text();
    UpdateData(false);
    return *this;
}

Combo& Combo::Numeric(const NumberRange& range) {
    m_range = range;
    return Editable().Tip(range.Tip());
}

void Combo::SetItems(const CStringArray& items) {
    QComboBox& box = As<QComboBox>();
    const CString text = Text();
    box.clear();
    box.addItems(ToQStringList(items));
    if (box.isEditable())
        SetText(text);
}

void Combo::AddItem(const CString& text) {
    As<QComboBox>().addItem(ToQString(text));
}

int Combo::Count() const {
    return As<QComboBox>().count();
}

CString Combo::ItemText(int index) const {
    return ToCString(As<QComboBox>().itemText(index));
}

int Combo::Index() const {
    const int index = As<QComboBox>().currentIndex();
    return ItemText(index) == Text() ? index : Find(Text());
}

void Combo::SetIndex(int index) {
    As<QComboBox>().setCurrentIndex(index);
    m_accepted = ItemText(index);
    As<QComboBox>().setEditText(ToQString(m_accepted));
}

CString Combo::Text() const {
    return ToCString(As<QComboBox>().currentText());
}

void Combo::SetText(const CString& text) {
    QComboBox& box = As<QComboBox>();
    if (!box.isEditable()) {
        Select(text);
        return;
    }
    m_accepted = text;
    if (text != Text()) {
        box.setCurrentIndex(Find(text));
        box.setEditText(ToQString(text));
    }
}

Refusal Combo::Play(const ControlAction& action) {
    const bool isTyped =
        action.verb == ControlAction::Verb::Set && As<QComboBox>().isEditable() && IndexOfValue(action.value) < 0;
    if (!isTyped)
        return Choice::Play(action);
    As<QComboBox>().setEditText(ToQString(action.value));
    NotifyTyped(m_onEdit);
    LoseFocus();
    return {};
}

void Combo::Settle() {
    if (m_range)
        SetText(HasValidValue() ? Text() : m_accepted);
}

// The item views' handlers are queued, since they may refill the view that is still working on the click.

ListBox::ListBox(KyUiDialog& dialog, int id, const CStringArray& items)
    : Chained(dialog, id, new Compact<QListWidget>(kListWidth, kListHeight)) {
    QListWidget* list = &As<QListWidget>();
    QObject::connect(
        list, &QListWidget::itemSelectionChanged, list, [this] { Notify(m_onChange); }, Qt::QueuedConnection);
    QObject::connect(
        list, &QListWidget::doubleClicked, list, [this] { Notify(m_onDoubleClick); }, Qt::QueuedConnection);
    SetItems(items);
}

void ListBox::SetItems(const CStringArray& items) {
    const QSignalBlocker quiet(Widget());
    As<QListWidget>().clear();
    As<QListWidget>().addItems(ToQStringList(items));
}

int ListBox::Count() const {
    return As<QListWidget>().count();
}

CString ListBox::ItemText(int index) const {
    const QListWidgetItem* item = As<QListWidget>().item(index);
    return item ? ToCString(item->text()) : CString();
}

int ListBox::Index() const {
    return As<QListWidget>().selectionModel()->selectedIndexes().value(0).row();
}

void ListBox::SetIndex(int index) {
    const QSignalBlocker quiet(Widget());
    As<QListWidget>().setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

Tree::Tree(KyUiDialog& dialog, int id) : Chained(dialog, id, new Compact<QTreeWidget>(kListWidth, kListHeight)) {
    QTreeWidget* tree = &As<QTreeWidget>();
    tree->setHeaderHidden(true);
    QObject::connect(
        tree, &QTreeWidget::itemSelectionChanged, tree, [this] { Notify(m_onChange); }, Qt::QueuedConnection);
    QObject::connect(
        tree, &QTreeWidget::doubleClicked, tree, [this] { Notify(m_onDoubleClick); }, Qt::QueuedConnection);
}

int Tree::AddItem(const CString& text, int parent) {
    QTreeWidgetItem* above = ItemAt(parent);
    auto* item = new QTreeWidgetItem(above ? above : As<QTreeWidget>().invisibleRootItem(), {ToQString(text)});
    item->setData(0, Qt::UserRole, Count());
    m_items.push_back(item);
    return Count() - 1;
}

void Tree::Clear() {
    const QSignalBlocker quiet(Widget());
    m_items.clear();
    As<QTreeWidget>().clear();
}

void Tree::Expand(int index) {
    if (QTreeWidgetItem* item = ItemAt(index))
        item->setExpanded(true);
}

void Tree::ExpandAll() {
    As<QTreeWidget>().expandAll();
}

int Tree::ParentOf(int index) const {
    const QTreeWidgetItem* item = ItemAt(index);
    return IndexOf(item ? item->parent() : nullptr);
}

std::vector<int> Tree::ChildrenOf(int index) const {
    const QTreeWidgetItem* item = index == kRoot ? As<QTreeWidget>().invisibleRootItem() : ItemAt(index);
    std::vector<int> children;
    for (int i = 0; item && i < item->childCount(); ++i)
        children.push_back(IndexOf(item->child(i)));
    return children;
}

CString Tree::ItemText(int index) const {
    const QTreeWidgetItem* item = ItemAt(index);
    return item ? ToCString(item->text(0)) : CString();
}

int Tree::Index() const {
    return IndexOf(As<QTreeWidget>().selectedItems().value(0));
}

void Tree::SetIndex(int index) {
    const QSignalBlocker quiet(Widget());
    As<QTreeWidget>().setCurrentItem(ItemAt(index), 0, QItemSelectionModel::ClearAndSelect);
    for (int above = ParentOf(index); above != kRoot; above = ParentOf(above))
        Expand(above);
}

QTreeWidgetItem* Tree::ItemAt(int index) const {
    return index >= 0 && index < Count() ? m_items[index] : nullptr;
}

int Tree::IndexOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, Qt::UserRole).toInt() : kRoot;
}

RadioGroup::RadioGroup(KyUiDialog& dialog, int id, const std::vector<Option>& options)
    : Chained(dialog, id, new QWidget), m_group(new QButtonGroup(&Widget())) {
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, &Widget());
    layout->setContentsMargins({});
    Widget().setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (const Option& option : options) {
        auto& button = dialog.Add<RadioButton>(option.id, option.text).OnChange([this] { Notify(m_onChange); });
        m_group->addButton(static_cast<QRadioButton*>(&button.Widget()), Count());
        layout->addWidget(&button.Widget());
        m_buttons.push_back(&button);
    }
    SetIndex(0);
}

RadioGroup& RadioGroup::InRow() {
    static_cast<QBoxLayout*>(Widget().layout())->setDirection(QBoxLayout::LeftToRight);
    return *this;
}

CString RadioGroup::ItemText(int index) const {
    return index >= 0 && index < Count() ? m_buttons[index]->Text() : CString();
}

int RadioGroup::Index() const {
    return m_group->checkedId();
}

void RadioGroup::SetIndex(int index) {
    m_group->setExclusive(false);
    for (int i = 0; i < Count(); ++i)
        m_buttons[i]->SetChecked(i == index);
    m_group->setExclusive(true);
}

Tabs::Tabs(KyUiDialog& dialog, int id) : Chained(dialog, id, new QTabWidget) {
    QObject::connect(&As<QTabWidget>(), &QTabWidget::currentChanged, [this] { Notify(m_onChange); });
}

Tabs& Tabs::Page(const CString& title, const Item& content) {
    const QSignalBlocker quiet(Widget());
    auto* page = new QWidget;
    Fill(*page, content, kPageMargin);
    As<QTabWidget>().addTab(page, ToQString(title));
    return *this;
}

int Tabs::Count() const {
    return As<QTabWidget>().count();
}

CString Tabs::ItemText(int index) const {
    return ToCString(As<QTabWidget>().tabText(index));
}

int Tabs::Index() const {
    return As<QTabWidget>().currentIndex();
}

void Tabs::SetIndex(int index) {
    const QSignalBlocker quiet(Widget());
    As<QTabWidget>().setCurrentIndex(index);
}

}  // namespace ui
