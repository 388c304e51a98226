/*
 * Rounds the corner at which two pipes share an end. CornerBetween finds the corner, the setback
 * methods tell how far to cut back, and OpenCorner cuts both pipes and returns the arc for the
 * gap, which the caller has to lay. The arithmetic of Corner relies on Turns being true, since it
 * normalises both legs and divides by a tangent.
 */
#include "heating/floor/common/Corners.h"

#include "kernel/network/Members.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "platform/geometry/PathType.h"

namespace {

bool IsPolyline(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Polyline;
}

// The far end of the straight stretch with which the pipe leaves that end of its own.
std::optional<AcGePoint3d> LegEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& end) {
    if (pipe.IsVertical() || pipe.GetPipeType() == PipeType::LevelChange)
        return std::nullopt;
    const CurvePath course = pipe.path();
    // Reversed where needed, so that the leg runs away from the shared end whichever way the pipe
    // was drawn.
    const CurveSegment leg = IsEndNearer(pipe, end) ? course.segments.back().Reversed() : course.segments.front();
    return std::abs(leg.sweep) <= g_fZero ? std::optional(leg.end) : std::nullopt;
}

double SignedByTurn(const Corner& corner, double sweep) {
    // A clockwise turn has a negative sweep.
    return GetPathType(corner.from, corner.at, corner.to) == kClockwisePath ? -sweep : sweep;
}

void Lay(KyDbHvacPipe& pipe, const AcGePoint3d& start, const AcGePoint3d& end) {
    pipe.SetStartPoint(start);
    pipe.SetEndPoint(end);
}

}  // namespace

bool Corner::Turns() const {
    return !from.Equal3d(at) && !to.Equal3d(at) && !(from - at).isParallelTo(to - at, g_angleZero);
}

double Corner::Setback(double radius) const {
    // Half the angle between the legs decides. At a right angle the tangent is 1 and the setback
    // equals the radius; at 60 degrees a radius of 100 needs about 173.
    return std::abs(radius / std::tan((from - at).angleTo(to - at) / 2));
}

double Corner::SetbackWithinHalves(double radius) const {
    // With legs of 300 and 100 at a right angle, a radius of 80 gives the least of 80, 150 and 50,
    // so 50.
    return std::min({Setback(radius), from.distanceTo(at) / 2, to.distanceTo(at) / 2});
}

CurveSegment Corner::TangentArc(double setback) const {
    const AcGeVector3d back = (from - at).normal(), on = (to - at).normal();
    // The arc sweeps by what the course turns: legs 120 degrees apart give a sweep of 60.
    return CurveSegment::Between(at + back * setback, at + on * setback, SignedByTurn(*this, kPi - back.angleTo(on)));
}

std::optional<Corner> CornerBetween(const KyDbHvacPipe& first, const KyDbHvacPipe& second) {
    // The start of the first pipe is preferred, so two pipes that share both ends get their corner
    // there.
    const AcGePoint3d& at = EndOf(first, !second.EndsAt(first.GetStartPoint()));
    if (!second.EndsAt(at))
        return std::nullopt;
    const std::optional<AcGePoint3d> from = LegEnd(first, at), to = LegEnd(second, at);
    if (!from || !to)
        return std::nullopt;
    const Corner corner{*from, at, *to};
    return corner.Turns() ? std::optional(corner) : std::nullopt;
}

CurveSegment OpenCorner(KyDbHvacPipe& first, KyDbHvacPipe& second, const Corner& corner, double setback,
                        double radius) {
    const CurveSegment tangent = corner.TangentArc(setback);
    // A polyline pipe has more segments than its leg, so only its near end is moved. One such pipe
    // is enough for both to be treated this way.
    if (IsPolyline(first) || IsPolyline(second)) {
        MoveNearerEnd(first, corner.at, tangent.start);
        MoveNearerEnd(second, corner.at, tangent.end);
    } else {
        Lay(first, tangent.start, corner.from);
        Lay(second, corner.to, tangent.end);
    }
    // Half the chord over the radius is the sine of half the sweep: a chord of 100 with radius 100
    // gives 60 degrees. The cap keeps asin defined where the radius is less than half the chord;
    // the result is then a half circle.
    const double sine = std::min(tangent.start.distanceTo(tangent.end) / (2 * std::abs(radius)), 1.0);
    return CurveSegment::Between(tangent.start, tangent.end, SignedByTurn(corner, 2 * std::asin(sine)));
}

void MoveNearerEnd(KyDbHvacPipe& pipe, const AcGePoint3d& near, const AcGePoint3d& to) {
    const bool atEnd = IsEndNearer(pipe, near);
    if (!IsPolyline(pipe))
        HVAC::ChangePipePort(pipe, atEnd, to);
    else if (atEnd)
        pipe.SetEndPoint(to);
    else
        pipe.SetStartPoint(to);
}
