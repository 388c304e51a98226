/*
 * Turns a cursor position into an exact point in two independent ways. FindSnap gathers candidates
 * from the entities around the cursor, drops those of a kind that OSMODE lacks or that lie outside
 * the aperture, and chooses among the rest. PlaceInUcs looks at no entity and uses only the UCS,
 * ORTHOMODE and the base.
 */
#include "platform/editor/picking/Snap.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Screen.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/picking/Queries.h"

namespace {

constexpr double kAperturePixels = 10;
// Zoomed far out, half the plan lies under the cursor, and nobody aims at one line of it.
constexpr size_t kMaxEntities = 100;
// Each segment is intersected with all those before it, so 40 of them already make 780 pairs.
constexpr size_t kMaxSegments = 40;

// The fraction is found in plan but applied to the segment itself, which gives the point its
// height: half way along a line rising from 0 to 10 it is 5.
AcGePoint3d ClosestInPlan(const CurveSegment& segment, const AcGePoint3d& point) {
    return segment.PointAt(segment.InPlan().ClosestFraction(point.inPlan()));
}

void AddPerpendicular(const CurveSegment& segment, const AcGePoint3d& base, std::vector<SnapPoint>& points) {
    // The foot is sought on the extended segment, so one beyond the ends shows as a fraction
    // outside 0 to 1 and is refused, not moved to an end where nothing is perpendicular. A base on
    // the segment would be its own foot.
    const double fraction = segment.InPlan().ClosestFraction(base.inPlan(), true);
    if (fraction >= 0 && fraction <= 1 && !segment.PointAt(fraction).Equal2d(base))
        points.push_back({SnapPoint::kPerpendicular, segment.PointAt(fraction)});
}

std::vector<SnapPoint> CandidatesIn(const AcDbExtents& aperture, const std::optional<AcGePoint3d>& base) {
    AcDbObjectIdArray ids = WorkingDatabase().entitiesInBox(aperture);
    // Keeps the end of the list: of 250 ids the first 150 go. Entities that are not on screen
    // still count towards the limit.
    ids.erase(ids.begin(), ids.end() - std::min(ids.size(), kMaxEntities));

    std::vector<SnapPoint> points;
    std::vector<CurveSegment> segments;
    for (const AcDbObjectId id : ids) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        if (!IsOnScreen(entity))
            continue;
        entity.getOsnapPoints(points);
        for (const CurvePath& path : entity.intersectionPaths()) {
            std::ranges::copy_if(path.segments, std::back_inserter(segments),
                                 [&](const CurveSegment& segment) { return MeetsBox2d(segment, aperture); });
        }
    }
    segments.resize(std::min(segments.size(), kMaxSegments));

    for (size_t i = 0; i < segments.size(); ++i) {
        points.push_back({SnapPoint::kNearest, ClosestInPlan(segments[i], aperture.center())});
        if (base)
            AddPerpendicular(segments[i], *base, points);
        for (size_t k = 0; k < i; ++k) {
            for (const AcGePoint3d& point :
                 Intersect(segments[i], segments[k], AcDb::kOnBothOperands, AcGePlane::kXYPlane))
                points.push_back({SnapPoint::kIntersection, point});
        }
    }
    return points;
}

}  // namespace

std::optional<SnapPoint> FindSnap(const AcGePoint3d& cursor, const std::optional<AcGePoint3d>& base) {
    const int modes = KyPtGetVar("OSMODE");
    if (modes == 0 || (modes & kSnapsOff))
        return std::nullopt;
    const AcDbExtents aperture = AcDbExtents::Around(cursor, kAperturePixels * CurrentScreen().view.pixelSize);
    std::vector<SnapPoint> points = CandidatesIn(aperture, base);
    std::erase_if(points,
                  [&](const SnapPoint& snap) { return !(modes & snap.kind) || !aperture.contains2d(snap.point); });
    if (points.empty())
        return std::nullopt;
    // The nearest point is always the nearest, so any other kind goes first.
    return std::ranges::min(points, {}, [&](const SnapPoint& snap) {
        // False sorts before true, so an intersection 8 units away beats a nearest point at
        // distance 0.
        return std::pair(snap.kind == SnapPoint::kNearest, snap.point.Distance2d(cursor));
    });
}

AcGePoint3d PlaceInUcs(const AcGePoint3d& cursor, const std::optional<AcGePoint3d>& base) {
    const AcGeMatrix3d ucs = UcsToWcsMatrix();
    if (!base || KyPtGetVar("ORTHOMODE") == 0)
        return cursor.atZ(ucs.origin.z);
    const AcGeVector3d offset = (cursor - *base).inPlan();
    const double alongX = offset.dotProduct(ucs.xAxis);
    const double alongY = offset.dotProduct(ucs.yAxis);
    // With world axes, an offset of (3, -5) becomes (0, -5). Equal lengths go along X.
    return *base + (std::abs(alongX) >= std::abs(alongY) ? ucs.xAxis * alongX : ucs.yAxis * alongY);
}
