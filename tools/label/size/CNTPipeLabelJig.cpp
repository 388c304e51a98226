/*
 * Runs the labelling command as a loop of turns, each in the mode that the panel shows when the
 * turn begins. A turn selects pipes, tells custom pipes from plain curves that carry a diameter,
 * and either labels one pipe at the picked point or drags a group of labels and commits it. The
 * group is redrawn from the panel's live settings during the drag, so an edit there shows at the
 * next update. A turn returns true to go on; false ends the command unless a change of mode caused
 * it.
 */
#include "tools/label/size/CNTPipeLabelJig.h"

#include "companions/pipekeeper/PlainKeys.h"
#include "kernel/nt/NT.h"
#include "platform/base/Wildcard.h"
#include "platform/editor/Editor.h"
#include "tools/label/size/CNTPipeLabelAutoUpdator.h"
#include "tools/label/size/CNTPipeLabelDialog.h"
#include "tools/label/size/CNTPipeLabelLeadGroup.h"
#include "tools/label/size/KyHvacKtPipeLabel.h"
#include "tools/res/KyUtPushResource.h"

namespace {

constexpr char kChangeKeyword[] = "Change";  // asks again

// Tells a plain curve that stands for a pipe from ordinary linework: such a pipe carries its
// diameter as extended data.
bool HasDiameter(AcDbObjectId curve) {
    CString diameter;
    return NT::GetXdata(curve, plain::kDiameter, diameter);
}

// A plain polyline is as long as its first segment, where its label stands.
AcDbObjectIdArray WorthLabelling(AcDbObjectIdArray pipes, double minLength) {
    std::erase_if(pipes, [&](AcDbObjectId id) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        // A custom pipe is measured straight from end to end, height included. With a minimum of
        // 500, one of 499 is dropped and one of exactly 500 stays.
        if (const auto* custom = KyDbHvacPipe::cast(curve.get()))
            return custom->GetStartPoint().distanceTo(custom->GetEndPoint()) < minLength;
        // The order of the tests matters: the null check guards the dereference, and the segment
        // is asked for only once the curve is known to have a diameter.
        return !curve || !HasDiameter(id) || CNTLabelPipe(*curve).GetSegment().Length() < minLength;
    });
    return pipes;
}

// Custom pipes are of one kind by their system name, plain ones by their layer.
ResBufList FilterForKindOf(AcDbObjectId id) {
    // Opening fails for an entity of another class, which leads on to the filter for plain pipes.
    // Names are escaped because selection filters match text as wildcard patterns: unescaped, a
    // layer A#1 would match A21 but not itself.
    if (const auto pipe = OpenForRead<KyDbHvacPipe>(id))
        return {{AcDb::kDxfStart, KyDbHvacPipe::kDxfName}, {kFilterSystemName, EscapeWildcards(pipe->GetSystemName())}};
    CString layer;
    NT::GetEntityLayer(id, layer);
    return {{AcDb::kDxfStart, kPlainPipeTypes}, {AcDb::kDxfLayerName, EscapeWildcards(layer)}};
}

// The picked pipe and further ones of its kind; none when the user cancels.
AcDbObjectIdArray SelectSameKind(AcDbObjectId picked) {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    const ResBufList filter = FilterForKindOf(picked);
    CString keyword;
    AcDbObjectIdArray pipes;
    NT::Highlight(picked);
    const SelectStatus status = select.SelectEntity("\n继续选取管线或 [全选(Q)]", "Q", keyword, pipes, filter);
    // Comes before the status is looked at, so that a cancelled selection does not leave the pipe
    // highlighted.
    NT::EntityRedraw(picked, RedrawMode::Unhighlight);
    if (status == SelectStatus::Cancel)
        return {};
    if (status == SelectStatus::Keyword || select.GetPressKey() == "Q")
        select.AllSelectEntity(pipes, filter);
    // The picked pipe may have been selected again. Taking it out and putting it in front leaves
    // it in the list once and makes it the first, whose label follows the cursor in a plain group.
    std::erase(pipes, picked);
    pipes.insert(pipes.begin(), picked);
    return pipes;
}

// A pipe whose layer the scheme does not know is labelled too, untagged on the layer the label was drawn on.
void LabelAlongCurve(AcDbObjectId curve, const AcGePoint3d& point, const PipeLabelSettings& settings) {
    for (const CNTPipeLabel& label : CNTPipeLabel::ForPipes({curve}))
        label.Create(label.Draw(point, settings, LabelFont(LabelFont::kWestern)));
}

}  // namespace

void CNTPipeLabelJig::Go() {
    // Declared before the panel and so released after it: the resources stay in place until the
    // panel is destroyed.
    const KyUtPushResource resources;
    CNTPipeLabelDialog panel;
    m_panel = &panel;
    panel.Create();
    // A false turn with the flag set starts again in the new mode; a false turn without it ends
    // the loop. The flag is cleared after each turn that goes on, so an old change of mode cannot
    // keep a later cancel from ending the command.
    while (LabelInMode() || panel.m_bModeSwitched)
        panel.m_bModeSwitched = false;
    m_panel = nullptr;
    acedPrompt("\n您取消了管径标注");
}

bool CNTPipeLabelJig::LabelInMode() {
    switch (m_panel->m_nMode) {
        using enum CNTPipeLabelDialog::Mode;
        case AlongLine: return LabelAlongLine();
        case Automatic: return LabelAutomatic();
        case Leader: return LabelLeader();
        default: return LabelWindow();
    }
}

bool CNTPipeLabelJig::LabelAlongLine() {
    AcDbObjectId pipe;
    AcGePoint3d point;
    const SelectStatus status = OrvoSelect::GetInstance()->PointSelectEntity(
        "\n沿线标注-请选择要标注的管线", pipe, point, {{AcDb::kDxfStart, "ORVO_PIPE,LINE,LWPOLYLINE"}}, m_lastPick);
    // Anything but a cancel counts as a finished turn, so the prompt comes back.
    if (status != SelectStatus::Normal)
        return status != SelectStatus::Cancel;
    m_lastPick = point;
    if (IsHvacPipe(pipe))
        KyHvacKtPipeLabel::LabelAlongHvacPipe(pipe, point, *m_panel);
    else if (HasDiameter(pipe))
        LabelAlongCurve(pipe, point, *m_panel);
    return true;
}

bool CNTPipeLabelJig::LabelAutomatic() {
    ArxDbgUiPrEntity pick("自动标注-点选同类型的某一管线", kChangeKeyword);
    for (const AcRxClass* type : {AcDbLine::desc(), AcDbPolyline::desc(), AcDbArc::desc(), KyDbHvacPipe::desc()})
        pick.addAllowedClass(type);
    if (const auto status = pick.go(); status != ArxDbgUiPrBase::kOk)
        return status != ArxDbgUiPrBase::kCancel;
    const bool custom = IsHvacPipe(pick.objectId());
    // A plain curve without a diameter is no pipe; the user is asked to pick again.
    if (!custom && !HasDiameter(pick.objectId()))
        return true;
    const AcDbObjectIdArray pipes = SelectSameKind(pick.objectId());
    if (pipes.empty() && (custom || m_panel->m_bModeSwitched))
        return false;
    return LabelTogether(WorthLabelling(pipes, m_panel->m_dMinLength), custom, "\n确定标注位置 [标注到管线中间(G)]:");
}

bool CNTPipeLabelJig::LabelWindow() {
    bool changed = false;
    ArxDbgSelSet selection;
    // The keyword does not end the selection by itself. The space sent to the command line does,
    // and the changed flag then makes the turn return true, so that the selection starts afresh.
    selection.setKeywordCallback(kChangeKeyword, [&](const CString&) {
        changed = true;
        NT::SendMessageToAcad(" ", true);
    });
    const auto status = selection.userSelect("\n选择需要标注的管线:", {{AcDb::kDxfStart, kAllPipeTypes}});
    if (changed || status != ArxDbgSelSet::kSelected)
        return changed;
    const bool custom = IsHvacPipe(selection.asArray().front());
    // The first entity sets the kind, and one of the other kind is enough to refuse: with three
    // plain pipes and then a custom one, custom is false and the count is 1.
    if (std::ranges::count(selection.asArray(), !custom, IsHvacPipe) > 0) {
        acutPrintf("不能同时标注二维和三维管线！");
        return true;
    }
    const AcDbObjectIdArray pipes = WorthLabelling(selection.asArray(), m_panel->m_dMinLength);
    // When no plain pipe is long enough, the turn ends as done without a drag and the selection is
    // asked for again.
    return (pipes.empty() && !custom) || LabelTogether(pipes, custom, "\n确定标注位置 [标注在管线中间(G)]:");
}

bool CNTPipeLabelJig::LabelTogether(const AcDbObjectIdArray& pipes, bool custom, const CString& atCursorPrompt) {
    std::unique_ptr<SizeLabelGroup> group;
    if (custom)
        group = std::make_unique<KyHvacKtPipeLabel>(pipes, PipeLabelType::AlongLine);
    else
        group = std::make_unique<CNTPipeLabelAutoUpdator>(pipes);
    // The step of the loop is reached only after G, as any other answer returns. The same group is
    // dragged again with its labels moved between the cursor and the middles.
    for (;; group->m_atMiddle = !group->m_atMiddle) {
        const CString prompt = group->m_atMiddle ? "\n标注在管线中间 [改变标注位置(G)]:" : atCursorPrompt;
        if (const KeyedDrag answer = DragGroup(*group, prompt, "G"); answer.key != "G")
            return answer.status == kNormal && group->Commit();
    }
}

// Custom pipes come first: where the line crosses any, the plain ones are left alone.
bool CNTPipeLabelJig::LabelLeader() {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    AcGePoint3d from, to;
    SelectStatus status = select.SelectPoint("\n引线标注-选择引线第一个点", from);
    if (status == SelectStatus::Normal)
        status = select.SelectPoint("\n引线标注-选择引线第二个点", to, from);
    if (status != SelectStatus::Normal)
        return status == SelectStatus::None;

    if (AcDbObjectIdArray pipes = KyHvacKtPipeLabel::FindCrossedHvacPipes(from, to); !pipes.empty()) {
        KyHvacKtPipeLabel group(std::move(pipes), PipeLabelType::Leader);
        // The direction is handed to the new group and taken back after the drag, even a cancelled
        // one, so the next custom leader starts with the side last chosen.
        group.m_reversed = m_switched;
        const bool placed = DragLeader(group);
        m_switched = group.m_reversed;
        return placed;
    }
    // The group needs at least one lead, hence the check before it is built.
    if (auto leads = CNTPipeLabel::ForPipes(CNTPipeLabelLeadGroup::SelectByLine(from, to)); !leads.empty()) {
        CNTPipeLabelLeadGroup group(std::move(leads));
        return DragLeader(group);
    }
    return true;
}

// Whatever ends the drag but a point or S ends the command, as at any other prompt.
bool CNTPipeLabelJig::DragLeader(SizeLabelGroup& group) {
    for (;;) {
        const KeyedDrag answer = DragGroup(group, "\n确定标注位置或 [改变方向(S)] <确定>");
        if (answer.key == "S")
            group.m_reversed = !group.m_reversed;
        else if (answer.status != kNormal)
            return false;
        else if (group.Commit())
            return true;
    }
}

KeyedDrag CNTPipeLabelJig::DragGroup(SizeLabelGroup& group, const CString& prompt, const CString& hotKeys) {
    return Drag(
        prompt, group.Parts(), [&] { group.Update(*m_panel, m_point); }, "S G", hotKeys);
}
