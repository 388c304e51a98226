#pragma once

#include "platform/ui/controls/Control.h"

class QLayout;

namespace ui {

// Something to be placed, once: a control, a text, or an arrangement of further items.
struct Item {
    Item(Control& control) : widget(&control.Widget()), control(&control) {}
    Item(const CString& text);
    Item(const char* text) : Item(CString(text)) {}
    explicit Item(QWidget* widget) : widget(widget) {}
    explicit Item(QLayout* layout) : layout(layout) {}
    Item() = default;  // an empty place in a form; in a row or column it takes the spare room

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    Control* control = nullptr;
};

using Items = std::vector<Item>;

Item Row(const Items& items);
Item Column(const Items& items);
// Lines whose items stand in columns: {"管径：", combo, button}, {"标高：", edit, "m"}. A single item spans its line.
Item Form(const std::vector<Items>& lines);
Item Group(const CString& title, const Item& content);
// Buttons at the right end of a row.
Item ButtonRow(const Items& buttons);

inline Item Stretch() {
    return {};
}

// A group, or without a title a bare area, that has an id and is shown or enabled as a whole.
class Pane : public Control {
public:
    Pane(KyUiDialog& dialog, int id, const CString& title, const Item& content);

    CString Text() const override;
    void SetText(const CString& title) override;
};

// Makes the item the whole content of a widget.
void Fill(QWidget& widget, const Item& content, int margin);

// Tab goes through the controls of a window in the order in which they are laid out, whatever order they were made in.
void OrderTabStops(QWidget& window);

}  // namespace ui
