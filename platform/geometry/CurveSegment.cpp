/*
 * Builds straight pieces and arcs and answers questions about them by one parameter, the fraction
 * of the way from start to end. A sweep of 0 marks a straight piece, and the methods branch on
 * that. When the ends of an arc differ along its normal, it is a helix: the climb is spread evenly
 * over the fraction and the centre stays level with the start. Tangents, parts and samples are
 * derived from PointAt, so a change there reaches them too.
 */
#include "platform/geometry/CurveSegment.h"

namespace {

// Below this an arc's centre is too far away to be computed well, and it is straight to the eye.
constexpr double kFlatSweep = 1e-7;

// How far an arc climbs along its normal.
AcGeVector3d Rise(const CurveSegment& arc) {
    return arc.normal * (arc.end - arc.start).dotProduct(arc.normal);
}

// The fraction at which the arc's circle points along `radial`, counted on from the start: 0 to 2 pi / |sweep|.
double FractionTowards(const CurveSegment& arc, const AcGeVector3d& radial) {
    // Turning the axis over for a clockwise arc makes the angle grow in the direction of travel
    // for both signs of the sweep.
    const AcGeVector3d axis = arc.sweep > 0 ? arc.normal : -arc.normal;
    return (arc.start - arc.center).angleTo(radial.orthoProject(axis), axis) / std::abs(arc.sweep);
}

}  // namespace

CurveSegment CurveSegment::Between(const AcGePoint3d& start, const AcGePoint3d& end, double sweep,
                                   const AcGeVector3d& normal) {
    // The chord without its climb, so that the centre comes out level with the start.
    const AcGeVector3d chord = (end - start).orthoProject(normal);
    const double size = std::abs(sweep);
    // Written as a negated range so that a NaN sweep also ends up as a line. A full turn is
    // refused because its centre can't be found from two equal ends.
    if (!(size > kFlatSweep && size < kTwoPi) || chord.isZeroLength())
        return Line(start, end);
    const AcGeVector3d unit = normal.normal();
    // From the chord's middle the centre lies half a chord / tan(sweep / 2) to the left. From
    // (0,0) to (2,0) with pi/2, the tangent is 1 and the centre is (1,1). Past pi the tangent is
    // negative and the centre changes sides.
    return {start, end, sweep, start + chord / 2 + unit.crossProduct(chord) / (2 * std::tan(sweep / 2)), unit};
}

CurveSegment CurveSegment::Arc(const AcGePoint3d& center, double radius, double startAngle, double sweep,
                               const AcGeVector3d& normal) {
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(normal);
    // Angles count from the X axis that planeToWorld picks for this normal, which need not be the
    // world's.
    const auto at = [&](double angle) { return center + plane * AcGeVector3d::FromAngle(angle) * radius; };
    const AcGePoint3d start = at(startAngle);
    // A full turn reuses the start, so both ends are equal to the last bit. A zero radius drops
    // the sweep and leaves a piece without length.
    return {start, std::abs(sweep) < kTwoPi ? at(startAngle + sweep) : start, radius != 0 ? sweep : 0, center,
            plane.zAxis};
}

CurveSegment CurveSegment::Through(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end) {
    const AcGeVector3d in = (via - start).inPlan(), out = (end - via).inPlan();
    if (in.isZeroLength() || out.isZeroLength() || in.isParallelTo(out))
        return Line(start, end);
    // The turn between the two chords is half the sweep. Over (0,0), (1,1), (2,0) the cross
    // product is -2 and the dot product 0, so the turn is -pi/2 and the sweep -pi.
    return Between(start, end, 2 * std::atan2(in.cross2d(out), in.dotProduct(out)));
}

double CurveSegment::Length() const {
    // Unrolled, a helix is the long side of a right triangle: an arc of 3 that climbs 4 is 5 long.
    return IsArc() ? std::hypot(Radius() * sweep, Rise(*this).length()) : start.distanceTo(end);
}

AcGePoint3d CurveSegment::PointAt(double fraction) const {
    // The stored ends are returned untouched, so rounding in the rotation can't open a gap between
    // neighbouring pieces.
    if (fraction == 0 || fraction == 1)
        return fraction == 0 ? start : end;
    if (!IsArc())
        return Lerp(start, end, fraction);
    return center + (start - center).rotatedBy(sweep * fraction, normal) + Rise(*this) * fraction;
}

AcGeVector3d CurveSegment::TangentAt(double fraction) const {
    if (!IsArc())
        return (end - start).normal();
    // The derivative of PointAt by the fraction. The signed sweep makes the tangent of a clockwise
    // arc point forwards.
    return (normal.crossProduct(PointAt(fraction) - center) * sweep + Rise(*this)).normal();
}

double CurveSegment::ClosestFraction(const AcGePoint3d& point, bool extend) const {
    if (!IsArc()) {
        const AcGeVector3d along = end - start;
        const double square = along.dotProduct(along);
        const double fraction = square > 0 ? (point - start).dotProduct(along) / square : 0;
        return extend ? fraction : std::clamp(fraction, 0.0, 1.0);
    }
    const double fraction = FractionTowards(*this, point - center);
    if (fraction <= 1)
        return fraction;
    // The same direction counted backwards from the start. With a sweep of pi/2 the circle is 4
    // fractions long, so 3.5 is also -0.5: nearer the start (0.5 away) than the end (2.5 away).
    const double beforeStart = fraction - kTwoPi / std::abs(sweep);
    const bool nearerTheEnd = fraction - 1 < -beforeStart;
    if (extend)
        return nearerTheEnd ? fraction : beforeStart;
    return nearerTheEnd ? 1 : 0;
}

CurveSegment CurveSegment::Part(double fromFraction, double toFraction) const {
    // The centre climbs along, to stay level with the new start. Adding 0.0 turns the -0 of a
    // reversed line into 0.
    return {PointAt(fromFraction), PointAt(toFraction), sweep * (toFraction - fromFraction) + 0.0,
            center + Rise(*this) * fromFraction, normal};
}

std::optional<CurveSegment> CurveSegment::Offset(double distance) const {
    // Left of a counter-clockwise arc is its inside: radius 5 moved by 5 gives nothing, moved by
    // -5 gives radius 10.
    if (IsArc() && (sweep > 0 ? distance : -distance) >= Radius())
        return std::nullopt;
    CurveSegment moved = *this;
    // On a helix the cross product with the sloping tangent is shorter than 1, hence the second
    // normal().
    moved.start += normal.crossProduct(TangentAt(0)).normal() * distance;
    moved.end += normal.crossProduct(TangentAt(1)).normal() * distance;
    return moved;
}

CurveSegment CurveSegment::InPlan() const {
    if (!IsArc() || !normal.isParallelTo(AcGeVector3d::kZAxis, g_fZero))
        return Line(start.inPlan(), end.inPlan());
    // The result has +Z as its normal, so an arc whose normal points down changes the sign of its
    // sweep.
    return {start.inPlan(), end.inPlan(), normal.z > 0 ? sweep : -sweep, center.inPlan()};
}

void CurveSegment::TransformInto(const AcGeMatrix3d& matrix, std::vector<CurveSegment>& out) const {
    if (!IsArc()) {
        out.push_back(Line(matrix * start, matrix * end));
    } else if (matrix.keepsCircles(normal)) {
        out.push_back({matrix * start, matrix * end, matrix.isMirroring() ? -sweep : sweep, matrix * center,
                       matrix.mapNormal(normal)});
    } else {
        const AcGePoint3dArray points = Sample();
        for (size_t i = 1; i < points.size(); ++i)
            out.push_back(Line(matrix * points[i - 1], matrix * points[i]));
    }
}

AcDbExtents CurveSegment::Extents() const {
    AcDbExtents box(start, end);
    if (!IsArc())
        return box;
    const double radius = Radius();
    for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis}) {
        // The circle reaches farthest along an axis where the axis, laid into the circle's plane,
        // points. Those spots count if the arc passes them: a quarter from +X to +Y has -X at
        // fraction 2 and -Y at 3, so neither is added.
        const AcGeVector3d outward = axis.orthoProject(normal);
        if (outward.isZeroLength())
            continue;
        for (const AcGeVector3d& side : {outward, -outward}) {
            if (FractionTowards(*this, side) <= 1)
                box.addPoint(center + side.normal() * radius);
        }
    }
    return box;
}

AcGePoint3dArray CurveSegment::Sample(double maxSweep) const {
    constexpr double kMostSteps = 4096;
    const double wanted = std::ceil(std::abs(sweep) / maxSweep);
    // The cap comes before the cast, so an infinite count from a `maxSweep` of 0 still fits an
    // int. A straight piece gets one step, thus two points; a quarter circle at pi/32 gets 16
    // steps and 17 points.
    const int steps = wanted > 1 ? static_cast<int>(std::min(wanted, kMostSteps)) : 1;
    AcGePoint3dArray points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points.push_back(PointAt(static_cast<double>(i) / steps));
    return points;
}
