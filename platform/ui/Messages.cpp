#include "platform/ui/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "platform/editor/Screen.h"
#include "platform/ui/Questions.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kTextMargin = 8;
constexpr int kMostTextWidth = 560;  // pixels, with the margins
constexpr MessageBox::Answer kOk{IDOK, "确定"}, kCancel{IDCANCEL, "取消"}, kYes{IDYES, "是"}, kNo{IDNO, "否"};

bool g_messageDismissed = false;

CString WithPlainLineEnds(CString text) {
    text.Replace("\r\n", "\n");
    return text;
}

void Print(const CString& text, const CString& caption) {
    PrintLine(Format("[%s] %s", caption, WithPlainLineEnds(text)));
}

int Ask(const CString& text, const CString& caption, std::vector<MessageBox::Answer> answers) {
    if (!HasEditorWindow())
        Print(text, caption);
    return MessageBox(text, caption, std::move(answers)).DoModal();
}

}  // namespace

MessageBox::MessageBox(const CString& text, const CString& caption, std::vector<Answer> answers)
    : KyUiDialog(caption), m_answers(std::move(answers)) {
    auto* icon = new QLabel;
    const auto kind = m_answers.size() > 1 ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
    icon->setPixmap(QApplication::style()->standardIcon(kind).pixmap(kIconSize));
    auto* message = static_cast<QLabel*>(ui::NewLabel(WithPlainLineEnds(text)));
    message->setContentsMargins(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
    // A window is never made wider than part of the screen, so a long line, such as a cause with a path, is wrapped
    // rather than cut off at the box's edge.
    if (message->sizeHint().width() > kMostTextWidth) {
        message->setWordWrap(true);
        message->setFixedWidth(kMostTextWidth);
    }

    constexpr int kButtonWidth = 80;
    ui::Items buttons;
    for (const Answer& answer : m_answers)
        buttons.push_back(AddButton(answer.id, answer.text).Size(kButtonWidth));
    SetLayout({ui::Row({ui::Item(icon), ui::Item(message), ui::Stretch()}), ui::ButtonRow(buttons)});
}

void MessageBox::Reply(int id) {
    if (FindControl(id))
        EndDialog(id);
    else if (id == IDOK || id == IDYES)
        OnOK();
    else
        OnCancel();
}

bool TakeDismissedMessage() {
    return std::exchange(g_messageDismissed, false);
}

void ShowMessage(const CString& text, const CString& caption) {
    if (HasEditorWindow()) {
        Ask(text, caption, {kOk});
        return;
    }
    Print(text, caption);
    g_messageDismissed = true;
}

bool AskOkCancel(const CString& text, const CString& caption) {
    return Ask(text, caption, {kOk, kCancel}) == IDOK;
}

bool AskYesNo(const CString& text, const CString& caption) {
    return Ask(text, caption, {kYes, kNo}) == IDYES;
}

int AskYesNoCancel(const CString& text, const CString& caption) {
    return Ask(text, caption, {kYes, kNo, kCancel});
}
