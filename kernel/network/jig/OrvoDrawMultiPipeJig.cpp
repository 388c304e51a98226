/*
 * Drives the dragging of parallel pipes, from asking for a start to committing the last segment.
 * RunPass obtains a start, then DrawLine repeats straight or arc drags, and FinishDrag hands a
 * finished one to DoOK. Pipes move from m_lstCurPipe to m_lstLastPipe and from there into the
 * drawing, so the drawing lags one segment behind the picks. DoOK and UnDo must keep m_aryVertex,
 * m_arySegmentIds and the undo marks in step, since each step back takes one entry off each.
 */
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"

#include <utility>

#include "kernel/network/Members.h"
#include "kernel/network/Pipes.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/input/Keywords.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

void UpdateNetwork() {
    KyReactors::GetCurDocReactor()->Update();
}

// Runs when current pipes are made and again at each move of the cursor, so a record that changes
// during a drag shows at once in the current pipes, while the pending ones keep their old values.
void Apply(const SMultiPipeData& record, KyDbHvacPipe& pipe) {
    pipe.SetSystemId(record.m_nSysType);
    pipe.SetSysDrawingEnt(HVAC::IsHvacSysDiagramID(record.m_nSysType));
    pipe.SetDiameter(record.m_dDiameter);
    pipe.SetSystemName(record.m_strSysName);
    pipe.SetMaterial(record.m_strMaterial);
    record.m_entProp.SetTo(pipe);
    pipe.SetSideLineWidth(record.m_entProp.sideLineWidth);
}

AcDbObjectIdArray Joined(AcDbObjectIdArray first, const AcDbObjectIdArray& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

void OrvoDrawMultiPipeJig::Go() {
    const KyPushSysVar quiet("CMDECHO", 0);
    Initial();
    // m_bEnd is tested after a pass, so one pass runs even if Initial has set it.
    while (RunPass() && !m_bEnd) {
    }
}

// False when the command is to end.
bool OrvoDrawMultiPipeJig::RunPass() {
    m_aryVertex.clear();
    m_arySegmentIds.RemoveAll();
    m_aryClone.RemoveAll();
    m_aryLeads.RemoveAll();
    m_pMultiPipe = std::make_unique<KyHvacMultiPipe>();

    const ScopedUndoGroup group;
    for (;;) {
        RefreshMultiPipeData();
        const SelectStatus start = DealLayoutType();
        if (start == SelectStatus::Cancel)
            return false;
        if (start != SelectStatus::Normal)
            continue;
        const SelectStatus drawn = DrawLine();
        // A derived DrawLine may cancel after segments were drawn. Go then carries on with another
        // pass, but DealAfterLayout is skipped.
        if (drawn == SelectStatus::Cancel)
            return !IsFirst();
        if (drawn == SelectStatus::Normal) {
            DealAfterLayout();
            return true;
        }
    }
}

SelectStatus OrvoDrawMultiPipeJig::DrawLine() {
    do {
        // Repeated before each drag because the dial sits at the last vertex, which the previous
        // drag may have moved.
        SetScalePan();
    } while ((IsDrawArc() ? DragArc() : DragLine()) != SelectStatus::Cancel);
    UpdateNetwork();
    // The vertices decide, not the last status: Enter and Esc both end the loop with Cancel, also
    // after a successful pass.
    return IsFirst() ? SelectStatus::Cancel : SelectStatus::Normal;
}

SelectStatus OrvoDrawMultiPipeJig::DragLine() {
    const DragStatus status = DragWithHotKeys();
    CString key;
    return GetDragPresskey(status, key) ? DealDragKeyword(key) : FinishDrag(status);
}

SelectStatus OrvoDrawMultiPipeJig::DragArc() {
    // Set anew on each call, so an arc interrupted by a dialog message or a key starts again with
    // its end point.
    m_nArcStep = ArcStep::End;
    DragStatus status = DragWithHotKeys();
    if (DealDlgMessage() != SelectStatus::None)
        return SelectStatus::Keyword;
    if (CString key; GetDragPresskey(status, key))
        return DealDragKeyword(key);
    if (status != kNormal)
        return FinishDrag(status);

    m_nArcStep = ArcStep::PointOnArc;
    setDispPrompt("\n指定弧线上一点:");
    status = drag();
    if (DealDlgMessage() != SelectStatus::None)
        return SelectStatus::Keyword;
    // The second drag left the point on the arc in m_ptCur. DoOK takes m_ptCur as the next vertex,
    // so the arc's end must be put back first.
    m_ptCur = m_ptArcEnd;
    // An arc holds for one segment; the next one is straight unless it is chosen again.
    SetDrawArc(false);
    return FinishDrag(status);
}

AcEdJig::DragStatus OrvoDrawMultiPipeJig::DragWithHotKeys() {
    setDispPrompt(GetDragPrompt());
    // Must live until drag returns. The second step of an arc calls drag directly and so has no
    // hot keys.
    const HotKeyCapture capture(GetDragPresskeyWords());
    return drag();
}

SelectStatus OrvoDrawMultiPipeJig::FinishDrag(DragStatus status) {
    // A pick on the start itself commits nothing and the drag is repeated, which keeps out
    // segments without length.
    if (status == kNormal && !m_ptCur.Equal3d(GetPtStart()))
        DoOK();
    if (status != kCancel && status != kNull)
        return SelectStatus::Normal;
    if (!IsFirst()) {
        // The extra pieces belong to a corner with a segment that is now given up. They must go
        // before DoOK, which would commit them; EndDraw then undoes what the corner did to the
        // pending ends.
        m_pMultiPipe->m_lstExtraEnt.clear();
        EndDraw();
        DoOK();
    }
    return SelectStatus::Cancel;
}

bool OrvoDrawMultiPipeJig::OffersArc() const {
    // A first segment that leaves a riser or taps a pipe has to be straight.
    return !IsFirst() || (m_nLayoutType != LayoutType::Riser && m_nLayoutType != LayoutType::OnPipe);
}

CString OrvoDrawMultiPipeJig::GetDragPrompt() const {
    if (IsDrawArc())
        return "\n指定弧线另一端点或 [直线(L)/撤销(U)]:";
    return OffersArc() ? "\n指定下一点或 [弧线(A)/撤销(U)]:" : "\n指定下一点或 [撤销(U)]:";
}

CString OrvoDrawMultiPipeJig::GetDragKeyWordsList() const {
    if (IsDrawArc())
        return "L U";
    return OffersArc() ? "A U" : "U";
}

CString OrvoDrawMultiPipeJig::GetDragPresskeyWords() const {
    CString keys;
    for (const CString& keyword : GetDragKeyWordsList().SplitSkippingEmpty(" "))
        keys += CapitalsOf(keyword);
    return keys;
}

bool OrvoDrawMultiPipeJig::GetDragPresskey(DragStatus status, CString& key) const {
    key = OrvoSelect::GetInstance()->GetPressKey();
    // The status numbers the keywords from kKW1, so with "A U" the keys are "AU" and kKW1 + 1
    // gives "U". This needs exactly one capital in each keyword.
    if (key.IsEmpty() && status >= kKW1)
        key = GetDragPresskeyWords().Mid(status - kKW1, 1);
    return !key.IsEmpty();
}

void OrvoDrawMultiPipeJig::SetScalePan() {
    AimScalePan(IsFirst() ? AcGeVector3d() : m_aryVertex.back() - m_aryVertex[m_aryVertex.size() - 2]);
}

void OrvoDrawMultiPipeJig::AimScalePan(const AcGeVector3d& direction) {
    if (!IsUseScalePan() || m_aryPipeData.IsEmpty())
        return m_pMultiPipe->UnlockDial();
    const SHvacDrawSetData& settings = DrawSettingsOf(m_aryPipeData[0].m_nSysType);
    // A vertical direction has no length in plan either and falls back to the X axis too.
    const AcGeVector3d zero = direction.inPlan().isZeroLength(kMemberTol) ? UcsToWcs(AcGeVector3d::kXAxis) : direction;
    m_pMultiPipe->LockDial({GetPtStart(), zero, settings.dialStep, settings.dialTextStep});
}

AcEdJig::DragStatus OrvoDrawMultiPipeJig::sampler() {
    setUserInputControls(kNullResponseAccepted | kAccept3dCoordinates);
    setKeywordList(GetDragKeyWordsList());
    // The point on the arc is taken without a base point and without snapping to the dial.
    const bool free = IsDrawArc() && m_nArcStep == ArcStep::PointOnArc;
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, free ? std::nullopt : std::optional(GetPtStart()));
    if (status != kNormal)
        return status;
    if (!free && IsUseScalePan())
        point = m_pMultiPipe->SnapToDial(point);
    return std::exchange(m_ptCur, point).isEqualTo(point) ? kNoChange : kNormal;
}

bool OrvoDrawMultiPipeJig::Update() {
    RefreshMultiPipeData();
    SetPipeExtendData(*m_pMultiPipe);
    m_pMultiPipe->m_centerLine = CurveSegment::Line(GetPtStart(), m_ptCur);
    for (int i = 0; i < PipeCount(); ++i) {
        Apply(m_aryPipeData[i], m_pMultiPipe->m_lstCurPipe[i]);
        // The centre line is shown just while no pipe runs on the path itself: offsets -150 and
        // 150 keep it, -200, 0 and 200 remove it.
        if (std::abs(m_aryPipeData[i].m_dOffset) <= g_fZero)
            m_pMultiPipe->m_centerLine.reset();
    }

    if (!IsDrawArc()) {
        CalculatePipe(m_ptCur);
        return true;
    }
    if (m_nArcStep == ArcStep::End)
        m_ptArcEnd = m_ptCur;
    CalculatePipe(m_ptArcEnd, m_ptCur);
    return true;
}

// The records may grow or shrink during a drag, while the current pipes are made anew only with
// the next segment.
int OrvoDrawMultiPipeJig::PipeCount() const {
    return std::min<int>(m_aryPipeData.Length(), m_pMultiPipe->m_lstCurPipe.size());
}

void OrvoDrawMultiPipeJig::CreateNewCurPipe() {
    RefreshMultiPipeData();
    // Overwrites the pending pipes, so DoOK must have committed them before.
    m_pMultiPipe->m_lstLastPipe = std::exchange(m_pMultiPipe->m_lstCurPipe, {});
    for (const SMultiPipeData& record : m_aryPipeData) {
        KyDbHvacPipe& pipe = m_pMultiPipe->m_lstCurPipe.emplace_back(GetPtStart(), GetPtStart());
        HVAC::SetHvacEntLayer(pipe, record.m_strSysName, !HVAC::IsHvacSysDiagramID(record.m_nSysType),
                              record.m_nSysType);
        Apply(record, pipe);
    }
}

void OrvoDrawMultiPipeJig::DoOK() {
    // One mark for each DoOK, set before any change, is what UnDo goes back to.
    NT::UndoCommand(UndoStep::Mark);
    // With the first segment the leads themselves are cut or extended; until now the preview
    // joined clones of them.
    if (IsFirst() && !m_aryLeads.IsEmpty()) {
        m_pMultiPipe->m_lstExtraEnt.clear();
        CalLeadsFromPipe(true);
    }
    AcDbObjectIdArray pipes, extras;
    m_pMultiPipe->CommitPending(pipes, extras);
    MergeCommitted(pipes, extras);
    // Added even when empty. Picks P1 and P2 after start P0 give two entries, none and the pipes
    // P0-P1, while P1-P2 are still pending; Enter commits those as a third.
    m_arySegmentIds.Append(pipes);
    CreateNewCurPipe();
    m_aryVertex.push_back(m_ptCur);
}

// Joins the new pipes to the network, and keeps a copy of each one that this changes.
void OrvoDrawMultiPipeJig::MergeCommitted(const AcDbObjectIdArray& pipes, const AcDbObjectIdArray& extras) {
    // Copied before the joining below, which can move a pipe's ends or merge it into another. UnDo
    // needs the pipe as it was laid.
    std::vector<SMultiPipeClone> copies;
    for (const AcDbObjectId id : pipes)
        copies.push_back({OpenForRead<KyDbHvacPipe>(id)->clone(), id});

    const AcDbObjectIdArray all = Joined(pipes, extras);
    DealIntersectPipe(all);
    UpdateNetwork();
    if (m_bAutoMerge) {
        for (const AcDbObjectId id : all) {
            if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
                HVAC::AutoMergePipe(*pipe, true, true);
        }
        UpdateNetwork();
    }

    for (const SMultiPipeClone& copy : copies) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(copy.m_idPipe);
        if (!pipe || !pipe->GetStartPoint().Equal3d(copy.m_pClone->GetStartPoint()) ||
            !pipe->GetEndPoint().Equal3d(copy.m_pClone->GetEndPoint()))
            m_aryClone.Append(copy);
    }
}

void OrvoDrawMultiPipeJig::UnDo() {
    if (IsFirst())
        return;
    std::vector<KyDbHvacPipe>& pending = m_pMultiPipe->m_lstLastPipe;
    // Everything moves back one stage: the pending pipes become current and the last committed
    // ones pending. With vertices P0, P1 and P2, the segment P0-P1 is pending again and P1 is the
    // last vertex.
    m_pMultiPipe->m_lstCurPipe = std::exchange(pending, {});
    for (const AcDbObjectId id : m_arySegmentIds.Last()) {
        if (const auto saved = std::ranges::find(m_aryClone, id, &SMultiPipeClone::m_idPipe); saved != m_aryClone.end())
            pending.push_back(*saved->m_pClone);
        else if (const auto pipe = OpenForRead<KyDbHvacPipe>(id))
            pending.push_back(*pipe->clone());
    }
    m_arySegmentIds.RemoveAt(m_arySegmentIds.Length() - 1);
    m_aryVertex.pop_back();
    // Comes last, because the pipes read above leave the drawing with it.
    NT::UndoCommand(UndoStep::Back);
}

void OrvoDrawMultiPipeJig::EndDraw() {
    std::vector<KyDbHvacPipe>& pending = m_pMultiPipe->m_lstLastPipe;
    if (pending.empty())
        return;
    // The preview of the next corner has moved the ends, so an arc's direction is taken abreast of the vertex.
    const CurveSegment course = pending.front().path().segments.front();
    const AcGeVector3d direction = course.TangentAt(course.ClosestFraction(GetPtStart(), true));
    for (KyDbHvacPipe& pipe : pending) {
        // Each end keeps its own level. If a corner at (1000,0) had stretched a pipe at offset 200
        // to (1200,200), it goes back to (1000,200).
        if (const auto end = PointAbreast(pipe, GetPtStart(), direction))
            HVAC::ChangePipeEnd(pipe, end->atZ(pipe.GetEndPoint().z));
    }
}

void OrvoDrawMultiPipeJig::DealIntersectPipe(const AcDbObjectIdArray& pipes) {
    HVAC::DealIntersectPipe(pipes);
}

AcDbObjectIdArray OrvoDrawMultiPipeJig::CommittedPipes() const {
    AcDbObjectIdArray pipes;
    for (const AcDbObjectIdArray& segment : m_arySegmentIds)
        pipes = Joined(std::move(pipes), segment);
    return pipes;
}

AcDbObjectIdArray OrvoDrawMultiPipeJig::AddBendBridge() {
    return HVAC::BridgeNewerPipes(CommittedPipes());
}

void OrvoDrawMultiPipeJig::UpdatePipeModify() {
    AcDbObjectIdArray pipes = Joined(CommittedPipes(), m_pMultiPipe->m_idsExtra);
    for (const SMultiPipeLeadsPipeData& lead : m_aryLeads)
        pipes.push_back(lead.m_idPipe);
    for (const AcDbObjectId id : pipes) {
        // Marks the pipe as modified without changing it, which is enough for the reactor to be
        // notified.
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
            pipe->assertWriteEnabled();
    }
    UpdateNetwork();
}
