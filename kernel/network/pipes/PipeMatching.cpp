/*
 * Hands the properties of a picked pipe or coil on to other objects. A target of the source's own
 * class takes them over and keeps its course in plan, a plain line, arc or polyline is replaced by
 * new pipes, and a pipe matched with a coil is refused. A coil reaches plain curves by way of a
 * temporary pipe built from its data, so the new pipes are made in one place. Heights come from
 * the source, except that a vertical target pipe keeps its own.
 */
#include "kernel/network/pipes/PipeMatching.h"

#include "kernel/nt/CurveUtilities.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

AcDbObjectId AskSource() {
    for (;;) {
        ArxDbgSelSet selection;
        selection.setAllowSingleOnly(true);
        // Space and Enter can both end a selection with nothing in it, and the captured key tells
        // them apart. Enter or a cancel gives up; after a space or a pick that misses, the prompt
        // comes again.
        const HotKeyCapture capture(" \r");
        const auto status = selection.userSelect("\n选择源管道对象:", {{AcDb::kDxfStart, "ORVO_*PIPE"}});
        if (status == ArxDbgSelSet::kSelected)
            return selection.asArray().front();
        if (status == ArxDbgSelSet::kCanceled || OrvoSelect::GetInstance()->GetPressKeyInt() == '\r')
            return {};
    }
}

// What pipes and coils have in common. A value that the source lacks stays.
void TakeCoilData(KyDbPipeEntity& target, const KyDbHvacCoilPipe& source) {
    target.setPropertiesFrom(source);
    target.SetSideLineWidth(source.GetSideLineWidth());
    if (!source.GetMaterial().IsEmpty())
        target.SetMaterial(source.GetMaterial());
    // The value is optional, so a 0 in the source counts as a value and is handed on.
    if (const auto capacity = source.GetCapacity())
        target.SetCapacity(*capacity);
    if (const auto velocity = source.GetVelocity())
        target.SetVelocity(*velocity);
    if (const auto friction = source.GetBMZ())
        target.SetBMZ(*friction);
}

void MatchLabel(KyDbHvacPipeLabel& label, double level, const CString& code) {
    // A copy, for the label is emptied next. The items go back in their old order, and just the
    // text of the code changes, unless the source's layer yields none.
    const std::vector<KyHvacDuctLabelData> items = label.GetAllLabelData();
    label.RemoveALLLabelData();
    for (KyHvacDuctLabelData item : items) {
        if (item.name == LabelItem::kCode && !code.IsEmpty())
            item.value = code;
        label.AddLabelData(item);
    }
    label.SetPtAttach(label.GetPtAttach().atZ(level));
}

// A sloping source hands on its slope. A vertical one would slant the target, which lies at its start instead.
double EndLevelOf(const KyDbHvacPipe& source) {
    // A source from level 2800 to 2700 gives 2700; a vertical one from 0 to 3000 gives 0.
    return source.IsVertical() ? source.GetStartPoint().z : source.GetEndPoint().z;
}

template <class Source>
void MatchTarget(AcDbCurve& target, const Source& source) {
    // The source's own class is tested first, which leaves a pipe against a coil for the second
    // branch. Other KyDbEntity objects pass through all branches untouched; what remains is a
    // plain curve, erased once its pipes exist.
    if (Source* like = Source::cast(&target)) {
        HVAC::ChangeToPipe(*like, source);
    } else if (KyDbHvacPipe::cast(&target) || KyDbHvacCoilPipe::cast(&target)) {
        acutPrintf("\n不支持当前操作");
    } else if (!KyDbEntity::cast(&target)) {
        HVAC::ChangeToPipe(target, source);
        target.erase();
    }
}

}  // namespace

bool HVAC::PipeMatchProp() {
    const AcDbObjectId source = AskSource();
    if (!source)
        return false;
    ArxDbgSelSet targets;
    targets.userSelect("\n选择目标对象:", {{AcDb::kDxfStart, "LINE,ARC,POLYLINE,LWPOLYLINE,ORVO_*PIPE"}});

    // Opened after both selections, so the source is not held open while the user picks. The
    // pattern in the prompt for the source could match other classes, so neither may open.
    const auto pipe = OpenForRead<KyDbHvacPipe>(source);
    const auto coil = OpenForRead<KyDbHvacCoilPipe>(source);
    if (!pipe && !coil)
        return false;
    for (const AcDbObjectId id : targets.asArray()) {
        if (const auto target = OpenForWrite<AcDbCurve>(id))
            pipe ? MatchTarget(*target, *pipe) : MatchTarget(*target, *coil);
    }
    return true;
}

// A polyline's pipes run from its first vertex to its last: a closed one's closing side is not a pipe.
void HVAC::ChangeToPipe(const AcDbCurve& curve, const KyDbHvacPipe& source) {
    const bool single = AcDbLine::cast(&curve) || AcDbArc::cast(&curve);
    // Along a polyline the slope is dropped. If its pieces each ran from the start level to the
    // end level, there would be a step at every inner vertex.
    const double startLevel = source.GetStartPoint().z, endLevel = single ? EndLevelOf(source) : startLevel;
    std::vector<CurveSegment> segments = curve.path().InPlan().segments;
    if (const auto* polyline = dynamic_cast<const PolylineCurve*>(&curve);
        polyline && polyline->isClosed() && polyline->numVerts() > 1)
        segments.pop_back();
    for (const CurveSegment& segment : segments) {
        // Repeated vertices give segments without length, which would become pipes without length.
        if (segment.Length() <= g_distZero)
            continue;
        auto pipe = source.clone();
        pipe->SetPipeType(PipeType::Ordinary);
        pipe->SetStartPoint(segment.start.atZ(startLevel));
        pipe->SetEndPoint(segment.end.atZ(endLevel));
        // Gives the turn as seen from above: a sweep of 90 degrees about a normal that points down
        // (z = -1) becomes -90 degrees.
        const double sweep = segment.sweep * segment.normal.z;
        pipe->SetSweepAngle(single ? sweep : NT::BugleChangToSweepAngle(SweepToBulge(sweep)));
        AddToCurrentSpace(std::move(pipe));
    }
}

void HVAC::ChangeToPipe(const AcDbCurve& curve, const KyDbHvacCoilPipe& source) {
    // The elevation is in metres and levels are in millimetres, so 0.05 becomes 50. Both ends of
    // the model lie there, which leaves no slope to hand on. The model itself never enters the
    // drawing; it is cloned for each segment.
    const AcGePoint3d level(0, 0, source.GetElevation() * kMmPerMetre);
    KyDbHvacPipe model(level, level);
    model.SetSystemId(SystemId::FloorHeating);
    model.SetSystemName("供水");
    model.SetDiameter(source.GetDiameter());
    TakeCoilData(model, source);
    ChangeToPipe(curve, model);
}

void HVAC::ChangeToPipe(KyDbHvacPipe& target, const KyDbHvacPipe& source) {
    // Taken before copyFrom, so that the target's type, base, sweep and place can be put back
    // afterwards. A target from (0, 0, 0) to (1000, 0, 0) and a source from level 2800 to 2700
    // give (0, 0, 2800) to (1000, 0, 2700).
    const auto former = target.clone();
    const bool keepsHeights = former->IsVertical();
    target.copyFrom(source);
    target.SetPipeType(former->GetPipeType());
    target.SetBasePoly(former->GetBasePoly());
    target.SetSweepAngle(former->GetSweepAngle());
    const AcGePoint3d start = former->GetStartPoint(), end = former->GetEndPoint();
    target.SetStartPoint(keepsHeights ? start : start.atZ(source.GetStartPoint().z));
    target.SetEndPoint(keepsHeights ? end : end.atZ(EndLevelOf(source)));

    const CString code =
        KyHvacDuctLayerManager::GetLayerComment(KyHvacDuctLayerManager::TransUserLayerToSys(source.layer()));
    for (const AcDbObjectId id : target.GetAttachObjectId()) {
        // Labels move with the pipe to the source's start level, also on a sloping pipe; on a
        // vertical one they stay at their height.
        if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(id))
            MatchLabel(*label, keepsHeights ? label->GetPtAttach().z : source.GetStartPoint().z, code);
    }
    KyReactors::GetCurDocReactor()->Update();
}

void HVAC::ChangeToPipe(KyDbHvacCoilPipe& target, const KyDbHvacCoilPipe& source) {
    TakeCoilData(target, source);
    target.SetPropBackPipe(source.GetPropBackPipe());
    // The draw type goes over only between two polygon coils; any other target keeps its own.
    if (target.GetCoilPipeType() == CoilPipeType::Polygon && source.GetCoilPipeType() == CoilPipeType::Polygon)
        target.SetCoilsDrawType(source.GetCoilsDrawType());
    target.SetElevation(source.GetElevation());
    target.SetRadius(source.GetRadius());
    target.SetSpaceToWall(source.GetSpaceToWall());
    target.SetCoilsDist(source.GetCoilsDist());
    target.SetDiameter(source.GetDiameter());
}
