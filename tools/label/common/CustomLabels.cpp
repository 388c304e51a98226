/*
 * Prepares labels for custom pipes, ties them to their pipe and adds them to the drawing. The
 * caller of NewPipeLabel still has to set text and place, and the attach point must be set before
 * AttachLabelToPipe is called, as it is read from the label.
 */
#include "tools/label/common/CustomLabels.h"

#include "platform/catalog/LabelStyles.h"
#include "platform/catalog/SystemLayers.h"
#include "tools/label/common/LabelLayers.h"

std::unique_ptr<KyDbHvacPipeLabel> NewPipeLabel(const KyDbHvacPipe& pipe, PipeLabelType type, bool plan,
                                                SystemId system) {
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetLabelType(LabelType::Pipe);
    label->SetPipeLabelType(type);
    label->SetSystemId(pipe.GetSystemId());
    label->SetSystemName(pipe.GetSystemName());
    HVAC::SetLabelStyles(*label);
    HVAC::SetHvacEntLayer(*label, pipe.GetSystemName(), plan, system);
    return label;
}

double SlopeAngle(const PipeSegment& segment) {
    const AcGeVector3d course = segment.end - segment.start;
    // Dividing drops the direction of travel, so a course of (-1000, -1000) gives 45 degrees like
    // its reverse. A course straight up in plan divides by zero, and the arc tangent of infinity
    // is 90 degrees.
    return segment.start.Equal2d(segment.end) ? 0 : std::atan(course.y / course.x) + 0.0;  // never -0
}

bool AttachLabelToPipe(KyDbHvacPipeLabel& label, const CNTLabelPipe& pipe) {
    const AcGePoint3d point = label.GetPtAttach();
    // Tests against chords, so a point on the bulge of an arc does not count as on the pipe.
    const bool onPipe = std::ranges::any_of(pipe.Path().segments, [&](const CurveSegment& segment) {
        return PipeSegment{segment.start, segment.end}.Holds(point, g_fZero);
    });
    if (onPipe)
        label.Attach(pipe.Id(), point);
    return onPipe;
}

void AddCustomLabels(EntityList labels) {
    // An empty layer name makes AddOnLayer leave the layer that each label already has.
    AddOnLayer(std::move(labels), {});
    KyReactors::GetCurDocReactor()->Update();
}
