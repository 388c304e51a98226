#pragma once

#include <functional>
#include <optional>

#include "platform/base/CString.h"

class KyUiDialog;
class QWidget;

namespace ui {

inline constexpr int kNoId = -1;

// Runs for what the user or a script does, never for what the program sets.
using Handler = std::function<void()>;

// A script's line for a control.
struct ControlAction {
    enum class Verb { Set, Click, DoubleClick, Row, Cell };

    Verb verb;
    CString row;     // a number from 0, or the row's text; may be empty
    CString column;  // likewise
    CString value;
};

// Why a script's line is wrong; nothing when it was carried out.
using Refusal = std::optional<CString>;

// The tick that a script's value means.
std::optional<bool> ParseTick(const CString& value);

// A part of a dialog, which owns it and its widget.
class Control {
public:
    Control(KyUiDialog& dialog, int id, QWidget* widget);
    Control(const Control&) = delete;
    virtual ~Control() = default;

    int Id() const { return m_id; }
    QWidget& Widget() const { return *m_widget; }

    // The text before it in a form follows these two.
    void Enable(bool enabled = true);
    void Show(bool shown = true);
    bool IsEnabled() const;
    bool IsShown() const;
    void SetFocus();

    virtual CString Text() const { return {}; }
    virtual void SetText(const CString&) {}

    // For the dialog, its layout and scripts.
    virtual Refusal Play(const ControlAction& action);
    virtual std::optional<CString> CellText(const CString& /*row*/, const CString& /*column*/) const { return {}; }
    virtual CString ScriptValue() const { return Text(); }
    void SetCaptionWidget(QWidget* caption);
    void UpdateData(bool fromControl);
    virtual void FinishEditing();
    // Plays a script's line unless the user could not reach the control.
    Refusal Receive(const ControlAction& action);

protected:
    template <class T>
    T& As() const {
        return static_cast<T&>(*m_widget);
    }

    // What a bound double is, and what a bound int, bool or enum.
    virtual double Number() const;
    virtual void SetNumber(double value);
    virtual int State() const;
    virtual void SetState(int state) { SetNumber(state); }
    virtual bool HasValidValue() const { return true; }
    // Called as the focus leaves, before the handler.
    virtual void Settle() {}

    // Stores the value into the bound variable, then runs the handler.
    void Notify(const Handler& handler);
    // The same for a click, after which a panel gives the keyboard back to the command line.
    void NotifyClick(const Handler& handler);
    void NotifyTyped(const Handler& handler);
    void LoseFocus();
    void SetTip(const CString& tip);
    void SetSize(int width, int height);
    void ReportLocked() const;

    KyUiDialog& m_dialog;
    Handler m_onChange;
    Handler m_onKillFocus;
    Handler m_onDoubleClick;
    Handler m_load;
    Handler m_store;

private:
    int m_id;
    QWidget* m_widget;
    QWidget* m_caption = nullptr;
    bool m_hasFocus = false;
    bool m_edited = false;
};

// Gives a control class the settings that can be chained where it is made.
template <class Self, class Base = Control>
class Chained : public Base {
public:
    using Base::Base;

    // Shows the variable now and at UpdateData(false), and stores each valid change by the user in it at once. A
    // CString is the text, a double the text as a number; an int, bool or enum is the index, the tick or the number.
    template <class T>
    Self& Bind(T& variable) {
        if constexpr (std::is_same_v<T, CString>) {
            this->m_load = [this, &variable] { this->SetText(variable); };
            this->m_store = [this, &variable] { variable = this->Text(); };
        } else if constexpr (std::is_floating_point_v<T>) {
            this->m_load = [this, &variable] { this->SetNumber(variable); };
            this->m_store = [this, &variable] { variable = this->Number(); };
        } else {
            this->m_load = [this, &variable] { this->SetState(static_cast<int>(variable)); };
            this->m_store = [this, &variable] { variable = static_cast<T>(this->State()); };
        }
        this->m_load();
        return self();
    }

    // A keystroke in an edit, a choice in a list, a click on a check box or radio button, a moved slider.
    Self& OnChange(Handler handler) { return With(this->m_onChange, std::move(handler)); }
    Self& OnKillFocus(Handler handler) { return With(this->m_onKillFocus, std::move(handler)); }
    Self& OnDoubleClick(Handler handler) { return With(this->m_onDoubleClick, std::move(handler)); }

    Self& Tip(const CString& tip) {
        this->SetTip(tip);
        return self();
    }
    // The least size in pixels; a height of 0 stays as it is.
    Self& Size(int width, int height = 0) {
        this->SetSize(width, height);
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    template <class T>
    Self& With(T& member, T value) {
        member = std::move(value);
        return self();
    }
};

}  // namespace ui
