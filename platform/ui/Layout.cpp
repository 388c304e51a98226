/*
 * Turns nested lists of items into Qt layouts, so that a window is described as rows, columns,
 * forms and groups. Each arrangement gives back an Item with a layout or a widget in it, which the
 * next one outwards takes in, until Fill sets the outermost on a widget. Captions are linked while
 * a line is still a plain list; the tab order is read afterwards from the finished layouts.
 */
#include "platform/ui/Layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <vector>

#include "platform/ui/Widgets.h"

namespace ui {

namespace {

constexpr int kSpacing = 6;
constexpr int kGroupMargin = 8;

Item Box(QBoxLayout::Direction direction, const Items& items) {
    auto* box = new QBoxLayout(direction);
    box->setSpacing(kSpacing);
    for (const Item& item : items) {
        // An item with neither widget nor layout is the empty one, and becomes a stretch.
        if (item.widget)
            box->addWidget(item.widget);
        else if (item.layout)
            box->addLayout(item.layout);
        else
            box->addStretch();
    }
    return Item(box);
}

// What cannot grow stays together at the top, and is not spread over the height.
Item PackedAtTop(QLayout* layout) {
    // One part that can grow without limit, such as a stretch, brings the height to the maximum;
    // the layout then stays unaligned and that part takes the spare room.
    if (layout->maximumSize().height() < QLAYOUTSIZE_MAX)
        layout->setAlignment(Qt::AlignTop);
    return Item(layout);
}

// A plain text directly before a control is its caption.
void LinkCaptions(const Items& line) {
    // In {text, combo, button} the text goes to the combo; the button follows a control and gets
    // no caption.
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i].control && !line[i - 1].control && qobject_cast<QLabel*>(line[i - 1].widget))
            line[i].control->SetCaptionWidget(line[i - 1].widget);
    }
}

// Declared ahead because the two overloads call each other.
void CollectTabStops(QWidget& widget, std::vector<QWidget*>& stops);

void CollectTabStops(const QLayout& layout, std::vector<QWidget*>& stops) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget())
            CollectTabStops(*item->widget(), stops);
        else if (item->layout())
            CollectTabStops(*item->layout(), stops);
    }
}

void CollectTabStops(QWidget& widget, std::vector<QWidget*>& stops) {
    // A widget that hands its focus to a part of itself, as tabs do to their bar, is reached through that part.
    if (QWidget* proxy = widget.focusProxy(); proxy && widget.isAncestorOf(proxy))
        stops.push_back(proxy);
    else if (widget.focusPolicy() & Qt::TabFocus)
        stops.push_back(&widget);
    // Pages are visited in the order of their tabs, hidden ones too.
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        for (int page = 0; page < tabs->count(); ++page)
            CollectTabStops(*tabs->widget(page), stops);
    } else if (widget.layout()) {
        CollectTabStops(*widget.layout(), stops);
    }
}

QWidget* NewPane(const CString& title, const Item& content) {
    QWidget* pane = title.IsEmpty() ? new QWidget : new QGroupBox(ToQString(title));
    // Without a frame there is no margin, so the content lines up with what surrounds the pane.
    Fill(*pane, content, title.IsEmpty() ? 0 : kGroupMargin);
    return pane;
}

}  // namespace

Item::Item(const CString& text) : widget(NewLabel(text)) {}

Item Row(const Items& items) {
    LinkCaptions(items);
    return Box(QBoxLayout::LeftToRight, items);
}

Item Column(const Items& items) {
    return PackedAtTop(Box(QBoxLayout::TopToBottom, items).layout);
}

Item Form(const std::vector<Items>& lines) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    for (int row = 0; const Items& line : lines) {
        LinkCaptions(line);
        // A span of -1 reaches to the last column of the grid, however many the other lines fill.
        const int span = line.size() == 1 ? -1 : 1;
        for (int column = 0; const Item& item : line) {
            if (item.widget)
                grid->addWidget(item.widget, row, column, 1, span);
            else if (item.layout)
                grid->addLayout(item.layout, row, column, 1, span);
            // Counted for an empty item too, which so leaves its cell free.
            ++column;
        }
        ++row;
    }
    return PackedAtTop(grid);
}

Item Group(const CString& title, const Item& content) {
    return Item(NewPane(title, content));
}

Item ButtonRow(const Items& buttons) {
    Items items{Stretch()};
    items.insert(items.end(), buttons.begin(), buttons.end());
    return Row(items);
}

Pane::Pane(KyUiDialog& dialog, int id, const CString& title, const Item& content)
    : Control(dialog, id, NewPane(title, content)) {}

CString Pane::Text() const {
    return ToCString(Widget().property("title").toString());
}

void Pane::SetText(const CString& title) {
    // A group box draws this property as its title; a bare widget merely keeps it as a dynamic
    // property.
    Widget().setProperty("title", ToQString(title));
}

void Fill(QWidget& widget, const Item& content, int margin) {
    // The column gives even a single widget a layout on which margins can be set.
    QLayout* layout = Column({content}).layout;
    layout->setContentsMargins(margin, margin, margin, margin);
    widget.setLayout(layout);
}

void OrderTabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    if (window.layout())
        CollectTabStops(*window.layout(), stops);
    // Stops a, b, c are linked as (a, b), then (b, c). Qt wants both of a pair in one window, so
    // the content must be in place before.
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace ui
