/*
 * Replaces a pipe by its two remaining parts and three straight pieces that lead round the section
 * between two picks. Go asks for the picks and the elevation, and Prepare turns the picks into
 * m_section. The drag then moves m_cursor, from which Course derives the corners for both the
 * preview and the result. Apply does the replacing, after an accepted drag.
 */
#include "tools/shell/drafting/CNTEditGXRLJig.h"

#include "companions/pipekeeper/CNTPipe.h"
#include "companions/pipekeeper/NTKwCl.h"
#include "kernel/nt/NT.h"
#include "kernel/nt/PlanSettings.h"
#include "platform/editor/Editor.h"
#include "tools/res/KeyedDrag.h"
#include "tools/shell/crossings/CurveCutting.h"

namespace {

SRHSPlanSettings HeatingSettings() {
    SRHSPlanSettings settings;
    CRHSSystemSettings::GetInstance()->GetPlanSettingsData(settings, false);
    return settings;
}

NTKwCl BuckleBendTool(AcDbObjectId pipe) {
    SKTPlanSettings settings = HeatingSettings();
    // Pipes on layers with this prefix take their bend settings from CKTPlanSettings; for the
    // others the heating settings stand.
    if (CString layerId; CNTMainPipe(pipe).GetLayerId(layerId) && layerId.StartsWith("空调-"))
        CKTPlanSettings::GetInstance()->GetPlanSettingsData(settings, false);
    return {settings.buckleBendForm == "弧形", NT::GetOutDwgScale() * settings.buckleBendSize / 2};
}

// Enter and Esc both keep the present one.
CString AskElevation(AcDbObjectId pipe) {
    double elevation = NT::GetElevation(pipe);
    acedGetReal(Format("\n输入新标高<%.3f>m:", elevation), elevation);
    return NT::ftoa(elevation);
}

AcDbObjectId AddStraightPiece(const AcDbCurve& pipe, const AcGePoint3d& start, const AcGePoint3d& end,
                              const CString& elevation) {
    std::unique_ptr<AcDbCurve> piece;
    if (HeatingSettings().straightLinetype)
        piece = std::make_unique<AcDbLine>(start, end);
    else
        piece = std::make_unique<AcDbPolyline>(AcGePoint3dArray{start.inPlan(), end.inPlan()});
    piece->setLayer(pipe.layer());
    piece->setXData(pipe.xData());
    // Has to follow setXData, which would otherwise put the pipe's own data over the new
    // elevation.
    NT::SetXdata(piece.get(), plain::kElevation, elevation);
    const AcDbObjectId id = AddToCurrentSpace(std::move(piece));
    NT::SetPolyLineWidth(id);
    return id;
}

}  // namespace

void CNTEditGXRLJig::Go() {
    ArxDbgUiPrEntity first("请选择第一点"), second("请选择第二点");
    if (first.go() != ArxDbgUiPrBase::kOk)
        return;
    m_pipe = first.objectId();
    for (;;) {
        if (second.go() != ArxDbgUiPrBase::kOk)
            return;
        if (second.objectId() == m_pipe)
            break;
        acutPrintf("\n请选择同一条管线！");
    }
    const CString elevation = AskElevation(m_pipe);
    const Acad::ErrorStatus status = Prepare(UcsToWcs(first.pickPoint()), UcsToWcs(second.pickPoint()));
    if (status != Acad::eOk)
        return ArxDbgUtils::rxErrorMsg(status);
    if (DragWithKeys(*this, "\n确定位置[按ESC退出]:", "Setup").status == kNormal)
        Apply(elevation);
}

Acad::ErrorStatus CNTEditGXRLJig::Prepare(const AcGePoint3d& firstPick, const AcGePoint3d& secondPick) {
    // Opened for writing although nothing is changed yet, so that a pipe that cannot be written is
    // reported before the drag.
    const auto pipe = OpenForWrite<AcDbCurve>(m_pipe);
    if (!pipe)
        return pipe.status();
    if (!CanCut(*pipe))
        return Acad::eNullObjectId;
    m_section = CurveSegment::Line(pipe->getClosestPointTo(firstPick), pipe->getClosestPointTo(secondPick));
    // Apply keeps what lies before the start and after the end, so the picks are put in the pipe's
    // order: picks at 7 and 2 become 2 and 7.
    if (DistanceAlong(*pipe, m_section.end) < DistanceAlong(*pipe, m_section.start))
        std::swap(m_section.start, m_section.end);
    return m_section.Length() > g_distZero ? Acad::eOk : Acad::eInvalidInput;
}

void CNTEditGXRLJig::Apply(const CString& elevation) {
    // The layer is read here while the pipe still exists and before it is opened for writing.
    const NTKwCl bends = BuckleBendTool(m_pipe);
    const auto pipe = OpenForWrite<AcDbCurve>(m_pipe);
    const AcGePoint3dArray course = Course();
    // The pieces take their shape and data from the pipe, so it is erased only after them. Both
    // legs run from the pipe outwards.
    const AcDbObjectIdArray pieces = {
        AddToCurrentSpace(PieceOf(*pipe, 0, DistanceAlong(*pipe, m_section.start))),
        AddToCurrentSpace(PieceOf(*pipe, DistanceAlong(*pipe, m_section.end), pipe->getLength())),
        AddStraightPiece(*pipe, course[0], course[1], elevation),
        AddStraightPiece(*pipe, course[3], course[2], elevation),
        AddStraightPiece(*pipe, course[1], course[2], elevation)};
    pipe->erase();
    bends.AddKw(pieces);
}

AcGePoint3dArray CNTEditGXRLJig::Course() const {
    // The offset is square to the extended section: for 0,0 to 10,0 and a cursor at 14,3 it is
    // 0,3, and the corners are 0,0, then 0,3, then 10,3 and 10,0.
    const AcGeVector3d aside = m_cursor - m_section.ClosestPoint(m_cursor, true);
    return {m_section.start, m_section.start + aside, m_section.end + aside, m_section.end};
}

bool CNTEditGXRLJig::update() {
    m_preview = std::make_unique<AcDbPolyline>(Course());
    m_preview->setPropertiesFrom(*OpenForRead<AcDbEntity>(m_pipe));
    return true;
}
