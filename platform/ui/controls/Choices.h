#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/NumberRange.h"

class QButtonGroup;
class QTreeWidgetItem;

namespace ui {

// A control in which one of several items is chosen. An index of -1 is none.
class Choice : public Control {
public:
    using Control::Control;

    virtual int Count() const = 0;
    virtual CString ItemText(int index) const = 0;  // empty for an index that is not there
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;

    int Find(const CString& text) const;          // the first equal item, letter case apart
    int FindPrefix(const CString& prefix) const;  // the first that begins so, letter case apart
    bool Select(const CString& text);             // changes nothing when the item is not there

    CString Text() const override { return ItemText(Index()); }
    void SetText(const CString& text) override { Select(text); }
    Refusal Play(const ControlAction& action) override;
    std::optional<CString> CellText(const CString& row, const CString& column) const override;

protected:
    int State() const override { return Index(); }
    void SetState(int state) override { SetIndex(state); }
    // "#2", an item's text, or the same number written otherwise.
    int IndexOfValue(const CString& value) const;
    int IndexOfRow(const CString& row) const;
};

// A drop-down list. New items select the first one, unless the text can be typed: then the text stays.
class Combo : public Chained<Combo, Choice> {
public:
    Combo(KyUiDialog& dialog, int id, const CStringArray& items = {});

    Combo& Editable();
    Combo& Numeric(const NumberRange& range = {});  // editable, and checked like a NumberEdit
    Combo& OnEdit(Handler handler) { return With(m_onEdit, std::move(handler)); }  // each keystroke

    void SetItems(const CStringArray& items);
    void AddItem(const CString& text);
    double GetDoubleValue() const { return Number(); }

    int Count() const override;
    CString ItemText(int index) const override;
    int Index() const override;
    void SetIndex(int index) override;
    CString Text() const override;
    void SetText(const CString& text) override;
    Refusal Play(const ControlAction& action) override;

protected:
    bool HasValidValue() const override { return !m_range || m_range->Accepts(Text()); }
    void Settle() override;

private:
    Handler m_onEdit;
    std::optional<NumberRange> m_range;
    CString m_accepted;
};

// New items leave nothing selected.
class ListBox : public Chained<ListBox, Choice> {
public:
    ListBox(KyUiDialog& dialog, int id, const CStringArray& items = {});

    void SetItems(const CStringArray& items);

    int Count() const override;
    CString ItemText(int index) const override;
    int Index() const override;
    void SetIndex(int index) override;
};

// Its items are numbered in the order of adding.
class Tree : public Chained<Tree, Choice> {
public:
    static constexpr int kRoot = -1;

    Tree(KyUiDialog& dialog, int id);

    int AddItem(const CString& text, int parent = kRoot);
    void Clear();
    void Expand(int index);
    void ExpandAll();
    int ParentOf(int index) const;
    std::vector<int> ChildrenOf(int index) const;

    int Count() const override { return static_cast<int>(m_items.size()); }
    CString ItemText(int index) const override;
    int Index() const override;
    void SetIndex(int index) override;

private:
    QTreeWidgetItem* ItemAt(int index) const;
    static int IndexOf(const QTreeWidgetItem* item);

    std::vector<QTreeWidgetItem*> m_items;
};

// Radio buttons, one below the other unless they are put in a row or placed one by one. OnChange runs at every click,
// also on the button that is already chosen.
class RadioGroup : public Chained<RadioGroup, Choice> {
public:
    struct Option {
        int id;
        CString text;
    };

    RadioGroup(KyUiDialog& dialog, int id, const std::vector<Option>& options);

    RadioGroup& InRow();
    Control& operator[](int index) const { return *m_buttons.at(index); }

    int Count() const override { return static_cast<int>(m_buttons.size()); }
    CString ItemText(int index) const override;
    int Index() const override;
    void SetIndex(int index) override;

private:
    QButtonGroup* m_group;
    std::vector<AnyButton*> m_buttons;
};

class Tabs : public Chained<Tabs, Choice> {
public:
    Tabs(KyUiDialog& dialog, int id);

    Tabs& Page(const CString& title, const Item& content);

    int Count() const override;
    CString ItemText(int index) const override;
    int Index() const override;
    void SetIndex(int index) override;
};

}  // namespace ui
