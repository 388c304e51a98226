#pragma once

#include "platform/ui/controls/Control.h"

namespace ui {

class Label : public Chained<Label> {
public:
    Label(KyUiDialog& dialog, int id, const CString& text);

    CString Text() const override;
    void SetText(const CString& text) override;
};

// What push buttons, check boxes and radio buttons share. The text is the caption.
class AnyButton : public Control {
public:
    AnyButton(KyUiDialog& dialog, int id, QWidget* button, const CString& text);

    CString Text() const override;
    void SetText(const CString& text) override;
    bool IsChecked() const;
    void SetChecked(bool checked);
    Refusal Play(const ControlAction& action) override;
    CString ScriptValue() const override;

protected:
    int State() const override { return IsChecked(); }
    void SetState(int state) override { SetChecked(state != 0); }
};

// One whose text is a symbol or "..." is small.
class Button : public Chained<Button, AnyButton> {
public:
    Button(KyUiDialog& dialog, int id, const CString& text, Handler onClick);
};

class CheckBox : public Chained<CheckBox, AnyButton> {
public:
    CheckBox(KyUiDialog& dialog, int id, const CString& text);
};

// Arrows beside an edit. The step is 1 for up and -1 for down; a script's :click is up, and :set gives the step.
class Spin : public Chained<Spin> {
public:
    Spin(KyUiDialog& dialog, int id, std::function<void(int step)> onStep);

    Refusal Play(const ControlAction& action) override;

private:
    void Step(int step);

    std::function<void(int)> m_onStep;
};

}  // namespace ui
