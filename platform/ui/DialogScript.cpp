#include "platform/ui/DialogScript.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Screen.h"
#include "platform/ui/Questions.h"
#include "platform/view/Picture.h"

using Verb = ui::ControlAction::Verb;

namespace {

CString NoSuchControl(const CString& name) {
    return "没有控件 " + name;
}

}  // namespace

ui::Refusal DialogScript::Play(const CString& verb, const CString& arguments) {
    static const std::map<CString, Verb> kActions{{"set", Verb::Set},
                                                  {"click", Verb::Click},
                                                  {"dclick", Verb::DoubleClick},
                                                  {"row", Verb::Row},
                                                  {"cell", Verb::Cell}};
    DialogScript line(arguments);
    const bool afterMessage = TakeDismissedMessage();
    if (verb == "shot")
        return line.Shoot();
    if (verb == "answer")
        return line.Answer(afterMessage);
    if (verb == "file")
        return line.GiveFile();
    if (!line.m_dialog)
        return "没有打开的对话框";
    return verb == "get" ? line.Get() : line.Act(kActions.at(verb));
}

DialogScript::DialogScript(const CString& arguments) : m_rest(arguments), m_dialog(KyUiDialog::Topmost()) {}

CString DialogScript::NextWord() {
    m_rest.TrimLeft();
    const int end = m_rest.Contains(" ") ? m_rest.Find(u' ') : m_rest.GetLength();
    const CString word = m_rest.Left(end);
    m_rest = m_rest.Mid(end + 1);
    return word;
}

ui::Control* DialogScript::ControlNamed(const CString& name) const {
    if (const std::optional<int> id = ParseInt(name))
        return m_dialog->FindControl(*id);
    // Of several grids, as on tabs, the one that can be seen.
    ui::Control* found = nullptr;
    for (const auto& control : m_dialog->m_controls) {
        if (name != "grid" || !dynamic_cast<ui::Grid*>(control.get()))
            continue;
        if (control->Widget().isVisibleTo(m_dialog->m_window.get()))
            return control.get();
        found = found ? found : control.get();
    }
    return found;
}

ui::Refusal DialogScript::Act(Verb verb) {
    const CString name = NextWord();
    ui::ControlAction action{verb};
    if (verb == Verb::Row) {
        action.row = m_rest.Trimmed();
    } else if (verb != Verb::Set) {
        action.row = NextWord();
        action.column = NextWord();
    }
    action.value = m_rest;
    if ((verb == Verb::Row && action.row.IsEmpty()) || (verb == Verb::Cell && action.column.IsEmpty()))
        return "缺少行号或列号";

    if (ui::Control* control = ControlNamed(name))
        return control->Receive(action);
    if (verb == Verb::DoubleClick && name == "dialog") {
        m_dialog->Dispatch([&] { m_dialog->OnDoubleClick(); });
        return {};
    }
    const std::optional<int> id = ParseInt(name);
    if (verb != Verb::Click || (id != IDOK && id != IDCANCEL))
        return NoSuchControl(name);
    m_dialog->Dispatch([&] { m_dialog->Press(*id); });
    return {};
}

ui::Refusal DialogScript::Get() {
    const CString name = NextWord();
    const CString row = NextWord();
    const CString column = NextWord();
    std::optional<CString> value;
    if (name == "title")
        value = m_dialog->Title();
    else if (const ui::Control* control = ControlNamed(name))
        value = row.IsEmpty() ? control->ScriptValue() : control->CellText(row, column);
    else
        return NoSuchControl(name);
    if (!value)
        return Format("控件 %s 中没有 %s %s", name, row, column);
    PrintLine(name + " = " + *value);
    return {};
}

ui::Refusal DialogScript::Answer(bool afterMessage) {
    static const std::map<CString, int, LessNoCase> kAnswers{
        {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
    const auto answer = kAnswers.find(NextWord());
    if (answer == kAnswers.end())
        return "回答应为 yes、no、ok 或 cancel";
    if (auto* box = dynamic_cast<MessageBox*>(m_dialog))
        box->Reply(answer->second);
    else if (dynamic_cast<FileQuestion*>(m_dialog) && answer->second == IDCANCEL)
        m_dialog->EndDialog(IDCANCEL);
    else if (!afterMessage || answer->second != IDOK)
        return "没有等待回答的消息框";
    return {};
}

ui::Refusal DialogScript::GiveFile() {
    auto* question = dynamic_cast<FileQuestion*>(m_dialog);
    if (!question)
        return "没有打开的文件对话框";
    CString path = m_rest.Trimmed();
    if (!path.IsEmpty() && !question->m_extension.IsEmpty() && !FileNameOf(path).Contains("."))
        path += "." + question->m_extension;
    if (const auto refusal = question->m_saves ? WhyKeptForTheEnd(path) : std::nullopt)
        return *refusal;
    question->m_path = path;
    question->EndDialog(IDOK);
    return {};
}

ui::Refusal DialogScript::Shoot() const {
    const CString path = m_rest.Trimmed();
    if (const auto refusal = WhyNoPictureFormat(path))
        return *refusal;
    if (const auto refusal = WhyKeptForTheEnd(path))
        return *refusal;
    if (m_dialog) {
        // Qt lays out only a window that it takes to be shown.
        QWidget& window = *m_dialog->m_window;
        const KyUiDialog::State state = std::exchange(m_dialog->m_state, KyUiDialog::State::Hidden);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        m_dialog->FitToContent();
        QCoreApplication::sendPostedEvents();
        static_cast<void>(SavePicture(window.grab().toImage(), path));
        window.hide();
        m_dialog->m_state = state;
    } else {
        static_cast<void>(SavePicture(WorkingDatabase(), path));
    }
    // A picture that could not be saved is a failed save, told as it happens, which ends the run with its status;
    // the script goes on, as it does after any other.
    return ui::Refusal();
}
