/*
 * Builds single pipes in memory and hands each to the caller as a unique_ptr. A new pipe is made
 * from two points; the others are clones whose course, type or material is then overridden.
 * LevelChangeLike and LinkLike both start from PieceLike, so a change there reaches all copied
 * pipes.
 */
#include "heating/floor/common/CoilPipes.h"

#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"

void PutInSystem(KyDbHvacPipe& pipe, const CString& name, SystemId system) {
    pipe.SetSystemId(system);
    pipe.SetSystemName(name);
    HVAC::SetHvacEntLayer(pipe, name, true, system);
}

std::unique_ptr<KyDbHvacPipe> NewCoilPipe(const AcGePoint3d& start, const AcGePoint3d& end, const CString& systemName,
                                          const CString& material) {
    auto pipe = std::make_unique<KyDbHvacPipe>(start, end);
    pipe->SetMaterial(material);
    PutInSystem(*pipe, systemName);
    return pipe;
}

std::unique_ptr<KyDbHvacPipe> PieceLike(const KyDbHvacPipe& pipe, const CurveSegment& course) {
    auto piece = pipe.clone();
    // The clone of a polyline pipe brings the old course along, so that is replaced before the
    // type becomes Ordinary.
    if (pipe.GetPipeType() == PipeType::Polyline)
        piece->SetBasePoly(KyGePolyline2d::FromPath(course));
    piece->SetPipeType(PipeType::Ordinary);
    piece->SetStartPoint(course.start);
    piece->SetEndPoint(course.end);
    piece->SetSweepAngle(course.sweep);
    return piece;
}

std::unique_ptr<KyDbHvacPipe> LevelChangeLike(const KyDbHvacPipe& pipe, const AcGePoint3d& from,
                                              const AcGePoint3d& to) {
    auto piece = PieceLike(pipe, CurveSegment::Line(from, to));
    const SHvacDrawSetData& settings = DrawSettingsOf(pipe.GetSystemType());
    // Must come after PieceLike, which has set the type to Ordinary.
    piece->SetPipeType(PipeType::LevelChange);
    piece->SetVertPipeType(settings.vertPipeType);
    piece->SetRiserPlanDiameter(settings.riserPlanDiameter);
    PutInSystem(*piece, pipe.GetSystemName(), pipe.GetSystemType());
    return piece;
}

std::unique_ptr<KyDbHvacPipe> LinkLike(const KyDbHvacPipe& pipe, const CurveSegment& course) {
    auto link = PieceLike(pipe, course);
    link->SetMaterial(kLinkMaterial);
    // The system is passed explicitly, as the default argument would move the link to FloorHeating
    // whatever system the pipe is in.
    PutInSystem(*link, pipe.GetSystemName(), pipe.GetSystemType());
    return link;
}
