/*
 * Offers grips at the free ends of floor-heating pipes and turns a click on one into a command.
 * OnGripClicked fills g_HvacGripInfo before it returns the command's name, so the command can read
 * where to go on, in which direction and with what diameter.
 */
#include "platform/hvac/members/PipeGrips.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

KyDbHvacCreateByGripInfo g_HvacGripInfo;
CString g_floorPipeGripCommand;

namespace {

constexpr double kTipLength = 1;

// Connections are recorded for whole entities, so the neighbours are asked about the tip alone.
bool IsFreeEnd(const KyDbHvacPipe& pipe, bool atEnd) {
    const CurvePath course = atEnd ? pipe.path().Reversed() : pipe.path();
    const auto tip = pipe.clone();
    // As an ordinary pipe without sweep, the tip follows its two end points instead of the course
    // copied from a polyline or an arc.
    tip->SetPipeType(PipeType::Ordinary);
    tip->SetSweepAngle(0);
    tip->SetStartPoint(course.StartPoint());
    tip->SetEndPoint(course.PointAt(course.ParamAtDistance(kTipLength)));
    return std::ranges::none_of(pipe.GetConnectEnt(), [&](AcDbObjectId id) {
        const auto& other = *Peek<KyDbPipeEntity>(id);
        // Asked both ways, because ConnectsTo tests only the ends of the member it is called on.
        return other.ConnectsTo(*tip) || tip->ConnectsTo(other);
    });
}

}  // namespace

AcGePoint3dArray KyDbHvacPipe::GetGripPoints() const {
    AcGePoint3dArray grips;
    if (GetSystemId() != SystemId::FloorHeating || g_floorPipeGripCommand.IsEmpty())
        return grips;
    for (const bool atEnd : {false, true}) {
        if (IsFreeEnd(*this, atEnd))
            grips.push_back(atEnd ? GetEndPoint() : GetStartPoint());
    }
    return grips;
}

CString KyDbHvacPipe::OnGripClicked(int index) const {
    // An index counts free ends only: if the start is taken, index 0 is the end point.
    const AcGePoint3dArray grips = GetGripPoints();
    if (index >= std::ssize(grips))
        return {};
    const AcGePoint3d& point = grips[index];
    const AcGeVector3d tangent = GetTangentAtPt(point);
    g_HvacGripInfo = {true, objectId(), point, point == GetEndPoint() ? tangent : -tangent, m_diameter};
    return g_floorPipeGripCommand;
}
