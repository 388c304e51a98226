/*
 * Writes pipe codes in one of two forms: a single pipe whose code is dragged, or a whole selection
 * marked at once. Go repeats the form that m_single names until a turn returns false. S at a
 * selection prompt flips m_single and returns true, so the next turn runs the other form.
 */
#include "tools/label/marks/CNTMarkLabelJig.h"

#include "platform/editor/Editor.h"
#include "tools/label/common/LabelLayers.h"
#include "tools/label/marks/PlainMarks.h"

namespace {

constexpr char kSwitchKey[] = "S";

// Empty when the user gives none.
CString AskCode(const CString& prompt) {
    // The caller gets here only after finding a pipe without a code. A cancelled prompt and an
    // empty answer both come back as an empty string.
    acutPrintf("\n图层管理器中没有设置过代号默认值。");
    CString code;
    if (acedGetString(false, prompt, code) != RTNORM || code.IsEmpty())
        acutPrintf("取消管线代号设置。");
    return code;
}

}  // namespace

void CNTMarkLabelJig::Go() {
    while (m_single ? LabelSingle() : LabelMultiple()) {
    }
}

bool CNTMarkLabelJig::LabelSingle() {
    CString keyword;
    AcDbObjectId pipe;
    const SelectStatus status = OrvoSelect::GetInstance()->SingleSelectEntity(
        "\n选择需要标注的管线或 [多选(S)]", kSwitchKey, keyword, pipe, {{AcDb::kDxfStart, kAllPipeTypes}});
    if (status != SelectStatus::Normal)
        return SwitchFormOrEnd(status, keyword);
    CString code = GetPipeCode(pipe);
    if (code.IsEmpty())
        code = AskCode("\n请输入管线代号:");
    // Giving no code ends the command, because the false goes straight to the loop in Go.
    return !code.IsEmpty() && DragCode(pipe, code);
}

// A code has no direction, so S changes nothing. Enter ends the command, Esc only this label.
bool CNTMarkLabelJig::DragCode(AcDbObjectId id, const CString& code) {
    const auto pipe = CNTLabelPipe::Open(id);
    EntityList parts;
    // If the pipe could not be opened, the drag still runs, but it shows nothing and adds nothing.
    const auto update = [&] {
        if (pipe)
            parts = CNTMarkLabel{code}.Draw(pipe->GetSegment(m_point), m_point);
    };
    // Starts as the keyword status so that the loop is entered; each S then just resumes the drag.
    DragStatus status = kKW1;
    while (status == kKW1)
        status = Drag(kPlacePrompt, parts, update, kSwitchKey).status;
    if (status == kNormal && pipe)
        AddOnLayer(std::move(parts), LabelLayerOf(id));
    return status != kNull;
}

// When a code is missing, the answer stands for the whole selection.
bool CNTMarkLabelJig::LabelMultiple() {
    CString keyword;
    AcDbObjectIdArray ids;
    const SelectStatus status = OrvoSelect::GetInstance()->SelectEntity(
        "\n选择需要标注的管线或 [单选(S)]", kSwitchKey, keyword, ids, {{AcDb::kDxfStart, kAllPipeTypes}});
    if (status != SelectStatus::Normal)
        return SwitchFormOrEnd(status, keyword);
    // Stays empty when all selected pipes have a code, and each then keeps its own.
    CString commonCode;
    if (std::ranges::any_of(ids, [](AcDbObjectId id) { return GetPipeCode(id).IsEmpty(); })) {
        commonCode = AskCode("\n请输入同类管线代号:");
        if (commonCode.IsEmpty())
            return false;
    }
    for (const AcDbObjectId id : ids) {
        if (const auto pipe = CNTLabelPipe::Open(id)) {
            // With codes on two of three pipes, the answer given for the third replaces those two
            // as well.
            const CNTMarkLabel label{commonCode.IsEmpty() ? GetPipeCode(id) : commonCode};
            // There is no cursor point here, so the middle of the segment serves as base point.
            AddOnLayer(label.Draw(pipe->GetSegment(), pipe->GetSegment().Middle()), LabelLayerOf(id));
        }
    }
    return true;
}

// True only for S. A cancel, an empty selection and an error each print their message and end the
// command.
bool CNTMarkLabelJig::SwitchFormOrEnd(SelectStatus status, const CString& keyword) {
    if (status == SelectStatus::Keyword && keyword == kSwitchKey) {
        m_single = !m_single;
        return true;
    }
    acedPrompt(status == SelectStatus::Cancel ? "\n您取消了代号标注."
               : status == SelectStatus::None ? "\n您没有选取."
                                              : "\n选择实体出错,动作取消.");
    return false;
}
