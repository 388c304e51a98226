#include "platform/ui/controls/Buttons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/base/Numbers.h"
#include "platform/ui/Widgets.h"

namespace ui {

namespace {

constexpr int kSymbolButtonWidth = 30;
constexpr QSize kArrowSize(18, 12);

QWidget* NewPushButton(const CString& text) {
    const bool isSymbol = text.GetLength() <= 1 || text == "..." || text == ">>" || text == "<<";
    QPushButton* button = isSymbol ? new Compact<QPushButton>(kSymbolButtonWidth) : new QPushButton;
    if (isSymbol)
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Label::Label(KyUiDialog& dialog, int id, const CString& text) : Chained(dialog, id, NewLabel(text)) {}

CString Label::Text() const {
    return ToCString(As<QLabel>().text());
}

void Label::SetText(const CString& text) {
    As<QLabel>().setText(ToQString(text));
}

AnyButton::AnyButton(KyUiDialog& dialog, int id, QWidget* button, const CString& text) : Control(dialog, id, button) {
    AnyButton::SetText(text);
    QObject::connect(&As<QAbstractButton>(), &QAbstractButton::clicked, [this] { NotifyClick(m_onChange); });
}

CString AnyButton::Text() const {
    return ToCString(As<QAbstractButton>().text());
}

void AnyButton::SetText(const CString& text) {
    As<QAbstractButton>().setText(ToQString(text));
}

bool AnyButton::IsChecked() const {
    return As<QAbstractButton>().isChecked();
}

void AnyButton::SetChecked(bool checked) {
    As<QAbstractButton>().setChecked(checked);
}

Refusal AnyButton::Play(const ControlAction& action) {
    using enum ControlAction::Verb;
    QAbstractButton& button = As<QAbstractButton>();
    const std::optional<bool> tick =
        action.verb == Set && button.isCheckable() ? ParseTick(action.value) : std::nullopt;
    if (!tick && action.verb != Click && action.verb != DoubleClick)
        return Control::Play(action);
    // A radio button goes off only when another is chosen.
    if (!tick || (button.group() ? *tick : *tick != IsChecked()))
        button.click();
    return {};
}

CString AnyButton::ScriptValue() const {
    return As<QAbstractButton>().isCheckable() ? NT::itoa(IsChecked()) : Text();
}

Button::Button(KyUiDialog& dialog, int id, const CString& text, Handler onClick)
    : Chained(dialog, id, NewPushButton(text), text) {
    OnChange(std::move(onClick));
}

CheckBox::CheckBox(KyUiDialog& dialog, int id, const CString& text) : Chained(dialog, id, new QCheckBox, text) {}

Spin::Spin(KyUiDialog& dialog, int id, std::function<void(int)> onStep)
    : Chained(dialog, id, new QWidget), m_onStep(std::move(onStep)) {
    auto* arrows = new QVBoxLayout(&Widget());
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    arrows->setSizeConstraint(QLayout::SetFixedSize);
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(kArrowSize);
        arrow->setFocusPolicy(Qt::ClickFocus);
        QObject::connect(arrow, &QToolButton::clicked, [this, step] { Step(step); });
        arrows->addWidget(arrow);
    }
}

Refusal Spin::Play(const ControlAction& action) {
    const std::optional<int> step = action.verb == ControlAction::Verb::Click ? 1 : ParseInt(action.value);
    if (step != 1 && step != -1)
        return Control::Play(action);
    Step(*step);
    return {};
}

void Spin::Step(int step) {
    NotifyClick([&] { m_onStep(step); });
}

}  // namespace ui
