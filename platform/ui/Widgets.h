#pragma once

#include <QEvent>
#include <QWidget>

#include "platform/base/QtString.h"

// Small tools for those who work with the widgets themselves.

namespace ui {

// A widget that asks for no more room than its minimum size, so that dialogs stay compact.
template <class Base>
class Compact : public Base {
public:
    explicit Compact(int width, int height = 0) { this->setMinimumSize(width, height); }

    QSize sizeHint() const override {
        return {this->minimumWidth(), this->minimumHeight() ? this->minimumHeight() : Base::sizeHint().height()};
    }
};

// Shows `watch` each event of the object first, for as long as the object lives. True swallows the event.
void WatchEvents(QObject& object, std::function<bool(QEvent&)> watch);

// Plain text, whatever it holds, and no higher than it must be.
QWidget* NewLabel(const CString& text);

QStringList ToQStringList(const CStringArray& texts);

}  // namespace ui
