/*
 * Reduces a pipe to a path of segments and finds the stretch that a label refers to. The path is
 * copied on construction, so the pipe need not stay open and later changes to it are not seen.
 * Segments are chosen in plan, while heights are carried along.
 */
#include "tools/label/common/CNTLabelPipe.h"

#include "platform/drawing/Entities.h"
#include "platform/editor/ArxDbg.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

AcGePoint3d PipeSegment::Foot(const AcGePoint3d& point) const {
    // Without a length in plan the division below would be by zero.
    if (start.Equal2d(end))
        return start;
    const double distance = (point - start).dotProduct(Along());
    // Height grows evenly along the line, also beyond its ends. From (0,0,0) to (1000,0,100), a
    // point at x = 250 gets 25 and one at x = 1500 gets 150.
    return (start + Along() * distance).atZ(start.z + (end.z - start.z) * distance / start.Distance2d(end));
}

CNTLabelPipe::CNTLabelPipe(const AcDbCurve& curve)
    : m_id(curve.objectId()),
      m_path(curve.path()),
      m_isPolyline(m_path.segments.size() > 1 || dynamic_cast<const PolylineCurve*>(&curve)) {}

std::optional<CNTLabelPipe> CNTLabelPipe::Open(AcDbObjectId id) {
    const auto curve = OpenForRead<AcDbCurve>(id);
    const auto layer = OpenForRead<AcDbLayerTableRecord>(curve ? curve->layerId() : AcDbObjectId());
    if (curve && !(layer && layer->isLocked()))
        return CNTLabelPipe(*curve);
    ArxDbgUtils::rxErrorMsg(curve ? Acad::eOnLockedLayer : curve.status());
    return std::nullopt;
}

PipeSegment CNTLabelPipe::GetSegment(const AcGePoint3d& near) const {
    if (m_path.IsEmpty())
        return {};
    const CurveSegment& first = m_path.segments.front();
    if (!m_isPolyline || near.isEqualTo(AcGePoint3d::kOrigin))
        return {first.start, first.end};
    const double param = m_path.InPlan().ClosestParam(near.inPlan());
    if (param <= 0)
        return {first.end, first.start};
    // Parameters count segments: 1.2 rounds up to 2 and gives index 1, while exactly 1 gives index
    // 0, the segment that ends at that vertex.
    const CurveSegment& segment = m_path.segments[static_cast<size_t>(std::ceil(param)) - 1];
    return {segment.start, segment.end};
}

bool IsHvacPipe(AcDbObjectId id) {
    return static_cast<bool>(OpenForRead<KyDbHvacPipe>(id));
}
