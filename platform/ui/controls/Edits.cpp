#include "platform/ui/controls/Edits.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "platform/base/Numbers.h"
#include "platform/ui/Widgets.h"

namespace ui {

namespace {

constexpr int kEditWidth = 110;
constexpr int kNumberWidth = 72;
constexpr int kTextBoxWidth = 220;
constexpr int kTextBoxHeight = 72;

// A letter is no part of a number. It goes on to the dialog, so that hot keys work while a panel's edit has the focus.
class LetterFilter : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.text().isEmpty() || !key.text().front().isLetter() || key.modifiers().testFlag(Qt::ControlModifier))
            return false;
        event->ignore();
        return true;
    }
};

}  // namespace

LineEdit::LineEdit(KyUiDialog& dialog, int id) : Control(dialog, id, new Compact<QLineEdit>(kEditWidth)) {
    QObject::connect(&As<QLineEdit>(), &QLineEdit::textEdited, [this] { NotifyTyped(m_onChange); });
}

CString LineEdit::Text() const {
    return ToCString(As<QLineEdit>().text());
}

void LineEdit::SetText(const CString& text) {
    // The same text again would move the caret of a user who is typing.
    if (text != Text())
        As<QLineEdit>().setText(ToQString(text));
}

void LineEdit::SetReadOnly(bool readOnly) {
    As<QLineEdit>().setReadOnly(readOnly);
    QPalette colors;
    if (readOnly)
        colors.setBrush(QPalette::Base, colors.window());
    Widget().setPalette(colors);
}

void LineEdit::SetCaret(int position) {
    As<QLineEdit>().setCursorPosition(position);
    m_lastSelection = {position, position};
}

Refusal LineEdit::Play(const ControlAction& action) {
    if (action.verb != ControlAction::Verb::Set)
        return Control::Play(action);
    if (As<QLineEdit>().isReadOnly()) {
        ReportLocked();
        return {};
    }
    As<QLineEdit>().setText(ToQString(action.value));
    NotifyTyped(m_onChange);
    LoseFocus();
    return {};
}

void LineEdit::Settle() {
    const QLineEdit& edit = As<QLineEdit>();
    const int caret = edit.cursorPosition();
    m_lastSelection =
        edit.hasSelectedText() ? std::pair(edit.selectionStart(), edit.selectionEnd()) : std::pair(caret, caret);
}

Edit& Edit::ReadOnly() {
    SetReadOnly();
    return *this;
}

NumberEdit::NumberEdit(KyUiDialog& dialog, int id, const NumberRange& range) : Chained(dialog, id), m_range(range) {
    Size(kNumberWidth).Tip(range.Tip());
    Widget().installEventFilter(new LetterFilter(&Widget()));
}

NumberEdit& NumberEdit::Decimals(int decimals, bool trimZeros) {
    m_format = {decimals, trimZeros};
    UpdateData(false);
    return *this;
}

void NumberEdit::SetDoubleValue(double value, int decimals, bool trimZeros) {
    SetText(NT::ftoa(value, decimals, trimZeros));
}

void NumberEdit::SetText(const CString& text) {
    m_accepted = text;
    LineEdit::SetText(text);
}

void NumberEdit::SetNumber(double value) {
    if (m_format)
        SetDoubleValue(value, m_format->first, m_format->second);
    else
        LineEdit::SetNumber(value);
}

void NumberEdit::Settle() {
    SetText(HasValidValue() ? Text() : m_accepted);
}

TextBox::TextBox(KyUiDialog& dialog, int id)
    : Chained(dialog, id, new Compact<QPlainTextEdit>(kTextBoxWidth, kTextBoxHeight)) {
    As<QPlainTextEdit>().setTabChangesFocus(true);
    QObject::connect(&As<QPlainTextEdit>(), &QPlainTextEdit::textChanged, [this] { NotifyTyped(m_onChange); });
}

CString TextBox::Text() const {
    return ToCString(As<QPlainTextEdit>().toPlainText());
}

void TextBox::SetText(const CString& text) {
    const QSignalBlocker quiet(Widget());
    if (text != Text())
        As<QPlainTextEdit>().setPlainText(ToQString(text));
}

Refusal TextBox::Play(const ControlAction& action) {
    if (action.verb != ControlAction::Verb::Set)
        return Control::Play(action);
    SetText(Join(action.value.Split("\\n"), "\n"));
    NotifyTyped(m_onChange);
    LoseFocus();
    return {};
}

Slider::Slider(KyUiDialog& dialog, int id, int min, int max) : Chained(dialog, id, new QSlider(Qt::Horizontal)) {
    As<QSlider>().setRange(min, max);
    QObject::connect(&As<QSlider>(), &QSlider::valueChanged, [this] { Notify(m_onChange); });
}

int Slider::Position() const {
    return As<QSlider>().value();
}

void Slider::SetPosition(int position) {
    const QSignalBlocker quiet(Widget());
    As<QSlider>().setValue(position);
}

CString Slider::Text() const {
    return NT::itoa(Position());
}

void Slider::SetText(const CString& text) {
    SetPosition(RoundToInt(LeadingDouble(text)));
}

Refusal Slider::Play(const ControlAction& action) {
    if (action.verb != ControlAction::Verb::Set || !ParseDouble(action.value))
        return Control::Play(action);
    SetText(action.value);
    Notify(m_onChange);
    return {};
}

}  // namespace ui
