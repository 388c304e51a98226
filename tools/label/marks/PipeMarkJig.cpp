/*
 * Drags a mark along one pipe and adds it to the drawing once it is placed. Both methods give
 * DragWithDirection an update that rebuilds the mark from m_point, so parts holds the latest build
 * until it is moved into the drawing.
 */
#include "tools/label/marks/PipeMarkJig.h"

#include "tools/label/common/LabelLayers.h"

namespace {

// To the left of a pipe that runs along Y counts as above it.
bool IsAbove(const AcGePoint3d& cursor, const AcGePoint3d& foot) {
    const AcGeVector3d offset = cursor - foot;
    // A cursor within g_distZero of the foot's height is decided by x: an offset of (-5, 0) is
    // above, (5, 0) is not, and neither is a cursor on the pipe itself.
    return offset.y > g_distZero || (offset.y >= -g_distZero && offset.x < -g_distZero);
}

std::unique_ptr<KyDbHvacPipeLabel> NewMark(const KyDbHvacPipe& pipe, PipeLabelType type, const PipeSegment& segment,
                                           const AcGePoint3d& cursor) {
    auto mark = NewPipeLabel(pipe, type, !HVAC::IsHvacSysDiagramID(pipe.GetSystemId()), pipe.GetSystemType());
    const AcGePoint3d foot = segment.Foot(cursor);
    mark->SetAngle(SlopeAngle(segment));
    mark->SetLineUp(IsAbove(cursor, foot));
    // The text is anchored at its edge next to the pipe, so it grows away from it.
    mark->SetTextAlign(mark->IsLineUp() ? LabelAlign::BottomLeft : LabelAlign::TopLeft);
    mark->SetPtAttach(foot);
    mark->SetLocation(foot);
    return mark;
}

}  // namespace

void PipeMarkJig::PlacePlainMark(AcDbObjectId id, const PlainLayout& layOut) {
    const auto pipe = CNTLabelPipe::Open(id);
    EntityList parts;
    // Local, so each plain mark starts along its pipe, whatever S did to the one before.
    bool reversed = false;
    const auto update = [&] {
        if (pipe)
            parts = layOut(pipe->GetSegment(m_point), reversed);
    };
    if (DragWithDirection(parts, update, reversed) && pipe)
        AddOnLayer(std::move(parts), LabelLayerOf(id));
}

void PipeMarkJig::PlaceCustomMark(AcDbObjectId id, PipeLabelType type, const CustomLayout& layOut) {
    EntityList parts;
    const auto update = [&] {
        // The pipe is opened anew for each update; if that fails, the last build stays in parts.
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        if (!pipe)
            return;
        const PipeSegment segment = CNTLabelPipe(*pipe).GetSegment(m_point);
        auto mark = NewMark(*pipe, type, segment, m_point);
        mark->SetRedirection(m_switched);
        // Runs last, so a layout can override what NewMark has set, as the grade does with the
        // location.
        layOut(*mark, *pipe, segment);
        parts = ListOf(std::move(mark));
    };
    if (DragWithDirection(parts, update, m_switched))
        AddCustomLabels(std::move(parts));
}
