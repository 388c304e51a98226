#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/NumberRange.h"

namespace ui {

class LineEdit : public Control {
public:
    LineEdit(KyUiDialog& dialog, int id);

    CString Text() const override;
    void SetText(const CString& text) override;
    void SetReadOnly(bool readOnly = true);
    // Start and end as they were when the edit last lost the focus; nothing before that.
    std::optional<std::pair<int, int>> LastSelection() const { return m_lastSelection; }
    void SetCaret(int position);
    Refusal Play(const ControlAction& action) override;

protected:
    void Settle() override;

private:
    std::optional<std::pair<int, int>> m_lastSelection;
};

class Edit : public Chained<Edit, LineEdit> {
public:
    using Chained::Chained;

    Edit& ReadOnly();
};

// When the focus leaves a text that the range refuses, the former one comes back before OnKillFocus runs.
class NumberEdit : public Chained<NumberEdit, LineEdit> {
public:
    NumberEdit(KyUiDialog& dialog, int id, const NumberRange& range = {});

    // How a bound variable is shown.
    NumberEdit& Decimals(int decimals, bool trimZeros = true);

    double GetDoubleValue() const { return Number(); }
    int GetIntValue() const { return State(); }
    void SetDoubleValue(double value, int decimals = 2, bool trimZeros = true);
    void SetText(const CString& text) override;

protected:
    void SetNumber(double value) override;
    bool HasValidValue() const override { return m_range.Accepts(Text()); }
    void Settle() override;

private:
    NumberRange m_range;
    CString m_accepted;
    std::optional<std::pair<int, bool>> m_format;
};

// Several lines. In a script's value "\n" starts a new one.
class TextBox : public Chained<TextBox> {
public:
    TextBox(KyUiDialog& dialog, int id);

    CString Text() const override;
    void SetText(const CString& text) override;
    Refusal Play(const ControlAction& action) override;
};

class Slider : public Chained<Slider> {
public:
    Slider(KyUiDialog& dialog, int id, int min, int max);

    int Position() const;
    void SetPosition(int position);
    CString Text() const override;
    void SetText(const CString& text) override;
    Refusal Play(const ControlAction& action) override;
};

}  // namespace ui
