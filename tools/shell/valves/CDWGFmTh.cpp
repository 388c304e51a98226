#include "tools/shell/valves/CDWGFmTh.h"

#include <ranges>

#include "companions/pipekeeper/PlainRecord.h"
#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/res/KyUtPushResource.h"
#include "tools/shell/crossings/BreakLine.h"
#include "tools/shell/crossings/CurveCutting.h"
#include "tools/shell/valves/CNTLayoutValveDlg.h"
#include "tools/shell/valves/DiagramShear.h"
#include "tools/shell/valves/SymbolLibrary.h"

namespace {

constexpr double kRowHeight = 300;
constexpr double kExtentsMargin = 1;
constexpr double kSymbolLength = 4;

double EstimateScale(const AcDbBlockReference& valve) {
    const std::unique_ptr<AcDbBlockReference> level = valve.clone();
    level->setRotation(0);
    const double length = level->getGeomExtents().size().x;
    return NT::Greater(length, 0) ? length / kSymbolLength : NT::GetOutDwgScale();
}

bool IsOnValve(const AcDbCurve& curve, const AcGePoint3d& centre, const AcDbExtents& box) {
    const CurvePath path = curve.path().InPlan();
    return CanCut(curve) && !OpenForRead<AcDbLayerTableRecord>(curve.layerId())->isFrozen() &&
           path.ClosestPoint(centre.inPlan(), true).Equal2d(centre) &&
           !Intersect(path, ClosedPathThrough(box.corners2d()), AcDb::kOnBothOperands, AcGePlane::kXYPlane).empty();
}

// Lets the pipes that were cut around a valve grow back to its centre. Returns them, and those that run through.
AcDbObjectIdArray CloseOpening(const AcGePoint3d& centre, const AcDbExtents& box) {
    AcDbObjectIdArray pipes;
    for (const AcDbObjectId id : WorkingDatabase().entitiesInBox(box)) {
        const auto pipe = OpenForRead<AcDbCurve>(id);
        if (!pipe || !IsOnValve(*pipe, centre, box) || pipe->upgradeOpen() != Acad::eOk)
            continue;
        pipes.push_back(id);
        const bool atEnd = pipe->getStartPoint().distanceTo(centre) > pipe->getEndPoint().distanceTo(centre);
        if (box.contains2d(atEnd ? pipe->getEndPoint() : pipe->getStartPoint()))
            (atEnd ? NT::ChangeCurveEnd : NT::ChangeCurveStart)(pipe.get(), centre);
    }
    return pipes;
}

void TakeOver(AcDbObjectId id, const AcDbBlockReference& old) {
    const Opened<AcDbBlockReference> valve(id, AcDb::kForWriteOnAnyLayer);
    valve->setXData(old.xData());
    valve->setLayer(old.layer());
    const PlainRecord record(id);
    if (double angle = 0, scale = 0;
        record.GetNumber(plain::kObliqueAngle, angle) && record.GetNumber(plain::kObliqueScale, scale))
        NT::TransValveToSys(*valve, angle, scale);
    valve->setRotation(old.rotation());
}

// Returns the valve that stands there afterwards.
AcDbObjectId Replace(AcDbObjectId oldId, const ValveSymbol& symbol) {
    AcDbObjectId groupId;
    NT::GetGroupID(oldId, groupId);
    const auto old = OpenForWrite<AcDbBlockReference>(oldId);
    if (!old)
        return oldId;
    double storedScale = 0;
    PlainRecord(oldId).GetNumber(plain::kSymbolScale, storedScale);
    const double scale = storedScale != 0 ? storedScale : EstimateScale(*old);
    AcDbObjectId id;
    if (NT::InsertDwgFile(symbol.path, kAnonymousBlockName, old->position(), scale, 0, id) != RTNORM)
        return oldId;

    TakeOver(id, *old);
    if (storedScale == 0)
        NT::SetXdata(id, plain::kSymbolScale, NT::ftoa(scale));
    NT::SetXdata(id, plain::kValveName, symbol.name);
    if (const auto group = OpenForWrite<AcDbGroup>(groupId))
        group->append(id);

    const AcDbExtents box = old->getGeomExtents().expandedBy(kExtentsMargin);
    old->erase();
    EraseAnonymousBlockIfUnused(old->blockTableRecord());
    for (const AcDbObjectId pipe : CloseOpening(old->position(), box))
        NT::BreakLine(pipe, id, true, 0);
    return id;
}

}  // namespace

void CDWGFmTh::Go() {
    const ResBufList filter = {{AcDb::kDxfStart, "INSERT"}, {AcDb::kDxfRegAppName, plain::kValveName}};
    ArxDbgSelSet selection;
    if (selection.userSelect("\n请选择需要编辑的阀门:", filter) != ArxDbgSelSet::kSelected)
        return;
    m_valves = selection.asArray();
    SortByPosition();
    Modify();
}

void CDWGFmTh::SortByPosition() {
    std::ranges::stable_sort(m_valves, {}, [](AcDbObjectId id) {
        const AcGePoint3d position = OpenForRead<AcDbBlockReference>(id)->position();
        return std::pair(-std::trunc(position.y / kRowHeight), position.x);
    });
}

void CDWGFmTh::Modify() {
    while (!m_valves.empty()) {
        const std::optional<CString> key = AskKey();
        if (!key || (key->IsEmpty() && m_together))
            return;
        if (key->IsEmpty())
            m_valves.erase(m_valves.begin());
        else if (*key == "Z")
            m_together = !m_together;
        else if (*key == "T")
            ReplaceValves();
        else
            Mirror(*key == "S" ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis);
    }
}

AcDbObjectIdArray CDWGFmTh::Current() const {
    return m_together ? m_valves : AcDbObjectIdArray{m_valves.front()};
}

std::optional<CString> CDWGFmTh::AskKey() const {
    ArxDbgUiPrKeyWord prompt(m_together ? "\n修改确认[上下换向(S)/左右换向(D)/阀门替换(T)/逐个修改(Z)]"
                                        : "\n修改确认[上下换向(S)/左右换向(D)/阀门替换(T)/集体修改(Z)]",
                             "S D Z T");
    prompt.setAllowNone(true);
    NT::EntityRedraw(Current(), RedrawMode::Highlight);
    const HotKeyCapture capture("SDZT");
    const ArxDbgUiPrBase::Status status = prompt.go();
    NT::EntityRedraw(Current(), RedrawMode::Unhighlight);
    if (status == ArxDbgUiPrBase::kCancel)
        return std::nullopt;
    return status == ArxDbgUiPrBase::kKeyWord ? prompt.keyWordPicked() : OrvoSelect::GetInstance()->GetPressKey();
}

void CDWGFmTh::Mirror(const AcGeVector3d& axis) {
    for (const AcDbObjectId id : Current()) {
        if (const auto valve = OpenForWrite<AcDbBlockReference>(id))
            valve->transformBy(AcGeMatrix3d::mirroring(valve->position(), axis));
        else
            std::erase(m_valves, id);
    }
}

void CDWGFmTh::ReplaceValves() {
    const KyUtPushResource resources;
    CNTLayoutValveDlg dialog(CNTLayoutValveDlg::Purpose::Replace);
    if (dialog.DoModal() != IDOK)
        return;
    for (AcDbObjectId& id : m_valves | std::views::take(Current().size()))
        id = Replace(id, dialog.Settings().chosen);
}
