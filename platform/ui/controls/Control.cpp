#include "platform/ui/controls/Control.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/editor/Input.h"
#include "platform/editor/Screen.h"
#include "platform/ui/Frame.h"
#include "platform/ui/KyUiDialog.h"
#include "platform/ui/Widgets.h"

namespace ui {

namespace {

// Marks a widget that the dialog hid, as opposed to one that is on another tab or in a window that is not shown.
constexpr const char* kHiddenProperty = "hiddenByDialog";
constexpr int kBoundDecimals = 6;

bool IsSpace(const QEvent& event) {
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Space;
}

}  // namespace

std::optional<bool> ParseTick(const CString& value) {
    const std::optional<int> number = ParseInt(value);
    return number == 0 || number == 1 ? std::optional(number == 1) : std::nullopt;
}

Control::Control(KyUiDialog& dialog, int id, QWidget* widget) : m_dialog(dialog), m_id(id), m_widget(widget) {
    widget->setParent(dialog.m_unplaced);
    WatchEvents(*widget, [this](QEvent& event) {
        if (event.type() == QEvent::FocusIn)
            m_hasFocus = true;
        else if (event.type() == QEvent::FocusOut && m_hasFocus &&
                 static_cast<QFocusEvent&>(event).reason() != Qt::PopupFocusReason)
            LoseFocus();
        // A Space pressed straight after the hot key that opened the dialog belongs to the keyword, as its Enter does:
        // it is neither typed into the focused control nor presses it.
        return m_dialog.m_modal && IsSpace(event) && EndsHotKeywordAtOnce();
    });
}

void Control::Enable(bool enabled) {
    m_widget->setEnabled(enabled);
    if (m_caption)
        m_caption->setEnabled(enabled);
}

void Control::Show(bool shown) {
    if (m_widget->property(kHiddenProperty).toBool() != shown)
        return;
    m_widget->setProperty(kHiddenProperty, !shown);
    m_widget->setVisible(shown);
    if (m_caption)
        m_caption->setVisible(shown);
}

bool Control::IsEnabled() const {
    return m_widget->isEnabled();
}

bool Control::IsShown() const {
    for (const QWidget* widget = m_widget; widget; widget = widget->parentWidget()) {
        if (widget->property(kHiddenProperty).toBool())
            return false;
    }
    return true;
}

void Control::SetFocus() {
    if (m_widget->isVisible())
        m_widget->activateWindow();
    m_widget->setFocus();
}

Refusal Control::Receive(const ControlAction& action) {
    if (IsEnabled() && IsShown())
        return Play(action);
    ReportLocked();
    return {};
}

Refusal Control::Play(const ControlAction& action) {
    if (action.verb == ControlAction::Verb::DoubleClick)
        Notify(m_onDoubleClick);
    else if (action.verb != ControlAction::Verb::Click)
        return Format("控件 %d 不接受此操作", m_id);
    return {};
}

void Control::SetCaptionWidget(QWidget* caption) {
    m_caption = caption;
    caption->setEnabled(IsEnabled());
    if (!IsShown())
        caption->hide();
}

void Control::UpdateData(bool fromControl) {
    if (m_load && (!fromControl || HasValidValue()))
        (fromControl ? m_store : m_load)();
}

void Control::FinishEditing() {
    if (m_edited)
        LoseFocus();
}

double Control::Number() const {
    return LeadingDouble(Text());
}

void Control::SetNumber(double value) {
    SetText(NT::ftoa(value, kBoundDecimals));
}

int Control::State() const {
    return RoundToInt(Number());
}

void Control::Notify(const Handler& handler) {
    m_dialog.Dispatch([&] {
        UpdateData(true);
        if (handler)
            handler();
    });
}

void Control::NotifyClick(const Handler& handler) {
    EndHotKeyword();
    if (!m_dialog.m_modal)
        FocusCommandLine();
    m_dialog.FinishEditing();
    Notify(handler);
}

void Control::NotifyTyped(const Handler& handler) {
    EndHotKeyword();
    m_edited = m_hasFocus = true;
    Notify(handler);
}

void Control::LoseFocus() {
    // Cleared first: a message box of the handler takes the focus once more.
    m_hasFocus = false;
    const bool edited = std::exchange(m_edited, false);
    m_dialog.Dispatch([&] {
        Settle();
        if (edited)
            UpdateData(true);
        if (m_onKillFocus)
            m_onKillFocus();
    });
}

void Control::SetTip(const CString& tip) {
    m_widget->setToolTip(ToQString(tip));
}

void Control::SetSize(int width, int height) {
    m_widget->setMinimumSize(width, height ? height : m_widget->minimumHeight());
}

void Control::ReportLocked() const {
    PrintLine(Format("控件 %d 当前不可用。", m_id));
}

}  // namespace ui
