/*
 * Runs the drawing command on top of the multi-pipe jig: the panel supplies the pipe records, the
 * overrides choose where a path starts, and a finished path goes to CompleteCoil. FromAnyPoint and
 * FromPipePort note in m_startObject and m_attachedObjects what the path goes on from, and
 * DealAfterLayout consumes both. While the user is asked for a point or a pipe, the panel stays
 * live; a changed start mode or an edit ends the selection so that it can be asked anew. The grip
 * is global state that lasts until the jig is destroyed.
 */
#include "heating/floor/hand/OrvoFhHandDrawCoilsJig.h"

#include "heating/floor/hand/CoilCompletion.h"
#include "heating/floor/hand/PipeJoiner.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/members/PipeGrips.h"

namespace {

constexpr SystemId kSystem = SystemId::FloorHeating;
constexpr int kSnaps = SnapPoint::kEnd | SnapPoint::kNode | SnapPoint::kIntersection | SnapPoint::kPerpendicular;

// Accepts floor-heating pipes of the given system, or a coil of any system: the name and system
// tests sit inside the AND group, which covers pipes alone.
ResBufList JoinFilter(const CString& systemName) {
    return {{AcDb::kDxfOperator, "<OR"},
            {AcDb::kDxfOperator, "<AND"},
            {AcDb::kDxfStart, KyDbHvacPipe::kDxfName},
            {kFilterSystemId, static_cast<int>(kSystem)},
            {kFilterSystemName, systemName},
            {AcDb::kDxfOperator, "AND>"},
            {AcDb::kDxfStart, KyDbHvacCoilPipe::kDxfName},
            {AcDb::kDxfOperator, "OR>"}};
}

// Empty for a null id and for an entity that is not a pipe, so callers need no check of their own.
AcDbObjectIdArray AttachedTo(AcDbObjectId id) {
    const auto pipe = OpenForRead<KyDbHvacPipe>(id);
    return pipe ? pipe->GetAttachObjectId() : AcDbObjectIdArray();
}

// The nearest pipe of their loops that carries a label; null when there is none.
AcDbObjectId FindAttachedPipe(AcDbObjectIdArray pipes) {
    // Breadth-first search: nearest means the fewest connections, not the shortest length. The
    // list grows while it is read, hence the index instead of an iterator, and the visited set
    // ends the search in a closed loop. The given pipes are not tested for labels at the start;
    // TakeOverPipes has already looked at them.
    AcDbObjectIdSet visited(pipes.begin(), pipes.end());
    for (size_t next = 0; next < pipes.size(); ++next) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(pipes[next]);
        for (const AcDbObjectId id : pipe ? pipe->GetConnectEnt(KyDbHvacPipe::desc()) : AcDbObjectIdArray()) {
            if (!AttachedTo(id).empty())
                return id;
            if (visited.insert(id).second)
                pipes.push_back(id);
        }
    }
    return {};
}

}  // namespace

OrvoFhHandDrawCoilsJig::OrvoFhHandDrawCoilsJig(bool isDouble) : m_panel(isDouble) {
    m_bEnd = g_HvacGripInfo.active;
}

OrvoFhHandDrawCoilsJig::~OrvoFhHandDrawCoilsJig() {
    // Cleared so that the next command does not start from this grip.
    g_HvacGripInfo = {};
    KyHvacDrawSetManager::GetInstance().SaveToDict(kSystem);
}

void OrvoFhHandDrawCoilsJig::Initial() {
    NT::AddOSMODE(kSnaps);
    m_panel.Create();
    SetLayoutTypeFromPanel();
}

void OrvoFhHandDrawCoilsJig::RefreshMultiPipeData() {
    // The records are rebuilt from the panel on each call, otherwise the distance to the line
    // would add up.
    m_aryPipeData.RemoveAll();
    m_panel.AddPipeData(m_aryPipeData, kSystem);
    if (!m_panel.GetRecord().alongLine || m_aryPipeData.IsEmpty())
        return;
    // With offsets 0 and 200 and a line distance of 100 the records get 100 and 200; on the other
    // side they become -100 and -200.
    m_aryPipeData[0].m_dOffset += std::abs(m_panel.GetRecord().lineDistance);
    if (m_otherSide) {
        for (SMultiPipeData& record : m_aryPipeData)
            record.m_dOffset = -record.m_dOffset;
    }
}

void OrvoFhHandDrawCoilsJig::DealAfterLayout() {
    // The start and its labels are taken out even if nothing was drawn, so that the next path
    // cannot inherit them.
    DrawnPath path{.start = std::exchange(m_startObject, {}), .labels = std::exchange(m_attachedObjects, {})};
    // DrawnPath allows no empty segments.
    std::ranges::copy_if(m_arySegmentIds, std::back_inserter(path.segments), std::not_fn(&AcDbObjectIdArray::empty));
    if (path.segments.empty())
        return;
    // The question comes up only if the last segment has two pipes to join; no answer counts as
    // no.
    const bool closes = m_arySegmentIds.Last().size() == 2 && KyPtAskYesNo("\n是否闭合盘管", false).value_or(false);
    CompleteCoil(path, {.closes = closes, .diameter = m_panel.Diameter(), .radius = m_panel.GetRecord().radius});
    KyReactors::GetCurDocReactor()->Update();
}

bool OrvoFhHandDrawCoilsJig::SetLayoutTypeFromPanel() {
    const bool fromEnd = m_panel.GetRecord().startMode == CoilStartMode::FromPipeEnd;
    const LayoutType type = fromEnd ? LayoutType::PipePort : LayoutType::AnyPoint;
    return std::exchange(m_nLayoutType, type) != type;
}

SelectStatus OrvoFhHandDrawCoilsJig::FromAnyPoint() {
    if (const KyDbHvacCreateByGripInfo& grip = g_HvacGripInfo; grip.active) {
        m_startObject = grip.entity;
        // A lead is noted only for a pipe, with a flag that tells whether the grip sits at its end
        // rather than its start. A coil is kept as the start object alone.
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(grip.entity))
            m_aryLeads.Append({grip.entity, grip.startPoint.Equal3d(pipe->GetEndPoint())});
        return StartAt(grip.startPoint);
    }
    AcGePoint3d point;
    const SelectStatus status = OrvoSelect::GetInstance()->SelectPoint("\n请选取第一点", point);
    if (status == SelectStatus::Normal)
        return StartAt(point);
    // The prompt may have been ended by a new start mode in the panel, so that mode is taken over
    // before the next prompt.
    SetLayoutTypeFromPanel();
    return status;
}

SelectStatus OrvoFhHandDrawCoilsJig::FromPipePort() {
    AcDbObjectIdArray picked;
    AcGePoint3dArray points;
    if (const SelectStatus status = SelectCoilsToJoin({}, picked, points); status != SelectStatus::Normal)
        return status;
    // A coil picked first brings its own settings, and the path starts at its enter port. With
    // nothing picked, the null id falls through to the pipes.
    if (const auto coil = OpenForRead<KyDbHvacCoilPipe>(picked.empty() ? AcDbObjectId() : picked.front())) {
        m_startObject = coil->objectId();
        m_panel.ContinueFrom(*coil);
        return StartAt(coil->GetPortEnter());
    }
    TakeOverPipes(picked);
    // The pair may have brought a new spacing, so the records must be renewed before the path
    // starts.
    RefreshMultiPipeData();
    return StartAtPorts(picked, points);
}

void OrvoFhHandDrawCoilsJig::TakeOverPipes(const AcDbObjectIdArray& pipes) {
    // Labels of all the given pipes are gathered, and the start object is the last pipe that has
    // one. A null id adds nothing.
    const auto takeLabelsOf = [this](AcDbObjectId id) {
        for (const AcDbObjectId label : AttachedTo(id)) {
            m_startObject = id;
            m_attachedObjects.push_back(label);
        }
    };
    std::ranges::for_each(pipes, takeLabelsOf);
    // The wider search runs only if no picked pipe has a label.
    if (!m_startObject)
        takeLabelsOf(FindAttachedPipe(pipes));

    if (const auto second = OpenForRead<KyDbHvacPipe>(pipes.size() > 1 ? pipes[1] : AcDbObjectId())) {
        // The first pick must be a pipe here; FromPipePort has already handled a coil in that
        // place.
        const AcGePoint3d first = OpenForRead<KyDbHvacPipe>(pipes[0])->GetLocation();
        const CurveSegment line = CurveSegment::Line(second->GetStartPoint(), second->GetEndPoint());
        m_panel.ContinueFromPair(*second, line.DistanceTo(first, true));
    }
}

SelectStatus OrvoFhHandDrawCoilsJig::SelectCoilsToJoin(const AcDbObjectIdArray& own, AcDbObjectIdArray& picked,
                                                       AcGePoint3dArray& points) {
    // Drops edits made earlier, so that only those made during this selection interrupt it.
    m_panel.TakeChanged();
    for (const SMultiPipeData& record : m_aryPipeData) {
        AcDbObjectIdArray marked;
        std::ranges::copy_if(own, std::back_inserter(marked), [&](AcDbObjectId id) {
            return OpenForRead<KyDbHvacPipe>(id)->GetSystemName() == record.m_strSysName;
        });
        NT::EntityRedraw(marked, RedrawMode::Highlight);
        const SelectStatus status = SelectCoilToJoin(record.m_strSysName, picked, points);
        // The highlight is removed before the status is looked at, so it does not remain after a
        // cancel.
        NT::EntityRedraw(marked, RedrawMode::Unhighlight);
        if (status != SelectStatus::Normal)
            return status;
        // One coil stands for both loops, so the remaining records need no pick.
        if (OpenForRead<KyDbHvacCoilPipe>(picked.back()))
            break;
    }
    return SelectStatus::Normal;
}

SelectStatus OrvoFhHandDrawCoilsJig::SelectCoilToJoin(const CString& systemName, AcDbObjectIdArray& picked,
                                                      AcGePoint3dArray& points) {
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d point;
        const SelectStatus status = OrvoSelect::GetInstance()->SingleSelectEntity("\n请选择" + systemName + "盘管", id,
                                                                                  point, JoinFilter(systemName));
        if (status == SelectStatus::Cancel)
            return status;
        if (status != SelectStatus::Normal) {
            // Ending the prompt from the panel looks like a missed pick. A new mode or an edit
            // returns Keyword to the caller; a real miss asks again.
            if (SetLayoutTypeFromPanel() || m_panel.TakeChanged())
                return SelectStatus::Keyword;
            acutPrintf("\n未选择到%s盘管", systemName);
        } else if (std::ranges::count(picked, id) > 0) {
            acutPrintf("\n该盘管已经被选择,请重新选择其他盘管!");
        } else {
            // Both arrays grow together, so that a pipe and its picked point share an index.
            picked.push_back(id);
            points.push_back(point);
            return status;
        }
    }
}

SelectStatus OrvoFhHandDrawCoilsJig::DrawLine() {
    m_panel.SetDrawing(true);
    const SelectStatus status = OrvoDrawMultiPipeJig::DrawLine();
    m_panel.SetDrawing(false);
    return status;
}

// The path goes on at the height to which a vertical segment has led.
SelectStatus OrvoFhHandDrawCoilsJig::DragLine() {
    // Read before the base call, which moves the start point on.
    const AcGePoint3d from = GetPtStart();
    const SelectStatus status = OrvoDrawMultiPipeJig::DragLine();
    if (status == SelectStatus::Normal && (GetPtStart() - from).isParallelTo(AcGeVector3d::kZAxis, HVAC::GetGeTol()))
        m_panel.ShowElevation(GetPtStart().z / kMmPerMetre);
    return status;
}

CString OrvoFhHandDrawCoilsJig::GetDragPrompt() const {
    if (IsDrawArc())
        return OrvoDrawMultiPipeJig::GetDragPrompt();
    const CString swap = m_panel.IsDouble() ? "/交换管线(S)" : "/切换供回(S)";
    // The letters must agree with GetDragKeyWordsList and DealDragKeyword. An arc and a join are
    // not offered before the first segment.
    const CString options = IsFirst() ? "撤销(U)" + swap : "弧线(A)/撤销(U)" + swap + "/连接到管线(E)";
    return "\n指定下一点或 [" + options + (m_panel.GetRecord().alongLine ? "/改变墙内外(R)" : "") +
           (IsUseScalePan() ? "/关闭刻度盘(X)" : "/打开刻度盘(X)") + "]:";
}

CString OrvoFhHandDrawCoilsJig::GetDragKeyWordsList() const {
    if (IsDrawArc())
        return OrvoDrawMultiPipeJig::GetDragKeyWordsList();
    // At the first point with pipes along a line this gives "U S R X", later "A U S E R X".
    return CString(IsFirst() ? "U S" : "A U S E") + (m_panel.GetRecord().alongLine ? " R X" : " X");
}

SelectStatus OrvoFhHandDrawCoilsJig::DealDragKeyword(const CString& key) {
    switch (key[0]) {
        case 'A':
        case 'L': SetDrawArc(!IsDrawArc()); break;
        case 'U': UnDo(); break;
        case 'S': m_panel.SwapLoops(); break;
        case 'R': m_otherSide = !m_otherSide; break;
        case 'X': DrawSettingsOf(kSystem).showAngleDial = !IsUseScalePan(); break;
        // Joining ends the path, so this returns Cancel even if the selection was broken off; the
        // other keys lead back to the prompt.
        case 'E': ConnectToPipe(); return SelectStatus::Cancel;
    }
    return SelectStatus::Keyword;
}

bool OrvoFhHandDrawCoilsJig::IsUseScalePan() const {
    return DrawSettingsOf(kSystem).showAngleDial;
}

void OrvoFhHandDrawCoilsJig::SetScalePan() {
    // Before the first segment there is no earlier direction, so the dial is aimed along that of
    // the grip.
    if (g_HvacGripInfo.active && IsFirst())
        AimScalePan(g_HvacGripInfo.direction);
    else
        OrvoDrawMultiPipeJig::SetScalePan();
}

void OrvoFhHandDrawCoilsJig::ConnectToPipe() {
    m_pMultiPipe->m_lstExtraEnt.clear();
    EndDraw();
    // The pipes must be committed first, since they are highlighted and opened by id below. They
    // stay in the drawing if the selection is broken off.
    const AcDbObjectIdArray own = m_pMultiPipe->CommitPendingPipes();
    AcDbObjectIdArray targets;
    AcGePoint3dArray points;
    if (SelectCoilsToJoin(own, targets, points) != SelectStatus::Normal)
        return;

    const bool isPair = m_aryPipeData.Length() > 1;
    PipeJoiner joiner(isPair ? std::abs(m_aryPipeData[1].m_dOffset - m_aryPipeData[0].m_dOffset) : 0);
    // Own pipes and targets are matched by index, so both must follow the order of the records. A
    // coil does not open as a pipe, and its pair is skipped.
    for (size_t i = 0; i < std::min(own.size(), targets.size()); ++i) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(own[i]), target = OpenForWrite<KyDbHvacPipe>(targets[i]);
        if (const auto link = pipe && target ? joiner.Join(*pipe, *target) : nullptr)
            m_pMultiPipe->m_lstLastPipe.push_back(*link);
    }
    KyReactors::GetCurDocReactor()->Update();
    DoOK();
}
