/*
 * Plans the way from a port to a duct as one or two straight courses, and leaves the drawing
 * unchanged. A vertical lead has its own rule. For other leads the simplest way that fits wins:
 * straight on to a parallel duct, then straight into the side or end of a perpendicular one, then
 * an elbow and a second piece.
 */
#include "heating/fancoil/connect/DuctRoute.h"

#include "heating/equipment/mains/Branches.h"
#include "platform/catalog/DrawSettings.h"

namespace {

// A round section has one size, its diameter, which is kept in ductWidth.
double HeightOf(const DuctPort& port) {
    return port.shape == SectionShape::Round ? port.ductWidth : port.ductHeight;
}

// The stretch of duct that an elbow takes, when it turns a side of that size.
double ElbowRoom(const DuctPort& port, double size) {
    // At a radius ratio of 1.5, a side of 200 takes 300 of duct.
    return size * KyHvacDuctFitManager::GetInstance().Of(port.shape).elbow.radiusRatio;
}

// A duct that lies wholly ahead, in the lead's direction.
std::optional<DuctRoute> StraightOn(const CurveSegment& lead, const CurveSegment& main) {
    const AcGeVector3d direction = lead.TangentAt(0);
    // Measured to the nearer end of the duct, so a duct that begins behind the port does not count
    // as ahead.
    const double ahead =
        std::min(direction.dotProduct(main.start - lead.start), direction.dotProduct(main.end - lead.start));
    if (!direction.isParallelTo(main.TangentAt(0), g_fZero) || ahead <= g_distZero)
        return std::nullopt;
    // The lead grows to reach the duct but never falls below its shortest length: with a lead of
    // 200, a duct 500 ahead gives 500 and one 100 ahead still gives 200. An offset to the side is
    // not tested here.
    return DuctRoute{CurveSegment::Line(lead.start, lead.start + direction * std::max(ahead, lead.Length())), {}, true};
}

// For a foot past either end, the closest point on the duct is that end itself, so one comparison
// covers both cases.
bool IsAtOrBeyondEnd(const CurveSegment& main, const AcGePoint3d& foot) {
    const AcGePoint3d nearest = main.ClosestPoint(foot);
    return nearest.Equal3d(main.start) || nearest.Equal3d(main.end);
}

// Up or down to the duct's level, and across to it.
std::optional<DuctRoute> FromVerticalLead(const CurveSegment& lead, const CurveSegment& main) {
    const AcGePoint3d foot = FootOnMain(main, lead.start), corner = lead.start.atZ(foot.z);
    // The product is the height gained in the lead's own direction. A lead pointing down from 3000
    // gains 400 towards a duct at 2600, but -200 towards one at 3200, which it cannot reach
    // without turning back.
    if (lead.TangentAt(0).dotProduct(corner - lead.start) <= g_distZero)
        return std::nullopt;
    DuctRoute route{CurveSegment::Line(lead.start, corner), {}, IsAtOrBeyondEnd(main, foot)};
    // A port straight above or below the foot needs no second piece, and one without length would
    // have no direction.
    if (!corner.Equal3d(foot))
        route.piece = CurveSegment::Line(corner, foot);
    return route;
}

}  // namespace

std::optional<DuctRoute> PlanDuctRoute(const DuctPort& port, const CurveSegment& lead, const KyDbHvacDuct& duct) {
    const CurveSegment main = CurveSegment::Line(duct.GetStartPoint(), duct.GetEndPoint());
    if (lead.start.Equal2d(lead.end))
        return FromVerticalLead(lead, main);
    if (const auto route = StraightOn(lead, main))
        return route;

    const AcGeVector3d direction = lead.TangentAt(0);
    const bool square = direction.isPerpendicularTo(main.TangentAt(0), g_fZero);
    // The corner leaves room for the elbow after the shortest lead. Towards a perpendicular duct
    // the turn still to make is up or down and takes the section's height; otherwise the width is
    // turned.
    const AcGePoint3d corner = lead.end + direction * ElbowRoom(port, square ? HeightOf(port) : port.ductWidth);
    const AcGePoint3d foot = FootOnMain(main, corner);
    const bool toEnd = IsAtOrBeyondEnd(main, foot);
    // A tee takes a branch whose axis lies within the duct's height.
    const double tolerance = toEnd ? g_distZero : duct.GetSection().GetHeight() / 2;
    // On a duct 320 high, a branch 150 off the axis is still level, while at the duct's end the
    // same 150 is not.
    const bool level = std::abs(foot.z - corner.z) <= tolerance;
    // The lead ends at the port's own height, not at the duct's axis, so it does not slope within
    // that tolerance.
    if (square && level && direction.dotProduct(foot - lead.start) > g_distZero)
        return DuctRoute{CurveSegment::Line(lead.start, foot.atZ(lead.start.z)), {}, toEnd};

    const AcGePoint3d end = level ? foot.atZ(corner.z) : foot;
    // A piece at right angles to the lead gives 0 and passes; one that runs back towards the unit
    // gives a negative value and is refused.
    if (direction.dotProduct(end - corner) < -g_distZero || end.Equal3d(corner))
        return std::nullopt;
    // Unless it is vertical, the piece starts at the height of its end and so runs level. With the
    // corner at 3000 and the end at 2800 it starts at 2800, and the step has to be bridged when
    // lead and piece are joined.
    const AcGePoint3d start = corner.Equal2d(end) ? corner : corner.atZ(end.z);
    return DuctRoute{CurveSegment::Line(lead.start, corner), CurveSegment::Line(start, end), toEnd};
}
