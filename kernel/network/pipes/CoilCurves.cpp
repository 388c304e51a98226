/*
 * Gathers, joins and measures the curves of which heating loops are made. The gathering spreads
 * from the given curves through shared end points, looked up in a box index, until no new curve
 * turns up. Joining is left to the PEDIT command, and its results are told apart by comparing the
 * drawing's polylines before and after. Measuring picks a straight piece near the cursor and looks
 * square to it for the nearest parallel piece, with -1 for no spacing found.
 */
#include "kernel/network/pipes/CoilCurves.h"

#include "kernel/nt/NT.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/geometry/BoxIndex.h"

namespace {

constexpr double kJoinTolerance = 1e-4;
constexpr double kNoSpacing = -1;
constexpr int kLightweightPolylines = 2;

using Ends = std::array<AcGePoint3d, 2>;

// A coil's curve runs from its inlet to its outlet.
std::optional<Ends> EndsOf(AcDbObjectId id) {
    const auto curve = OpenForRead<AcDbCurve>(id);
    const CurvePath course = curve ? curve->path() : CurvePath();
    return course.IsEmpty() ? std::nullopt : std::optional(Ends{course.StartPoint(), course.EndPoint()});
}

AcDbObjectIdArray AllPolylines() {
    return SelectAll({{AcDb::kDxfStart, "LWPOLYLINE,ACDBPOLYLINE"}});
}

// The segment that ends at the first vertex beyond the parameter.
size_t SegmentBefore(double param) {
    // The tolerance lets a parameter a hair short of a vertex count as on it: just below 2 gives
    // segment 2, while 1.4 gives segment 1. A negative parameter is lifted to 0 before the cast,
    // since size_t cannot hold it.
    return static_cast<size_t>(std::max(param + NT::kTolerance, 0.0));
}

// A polyline yields the straight segment at the cursor or the next one after it; the search does
// not go back, nor on to a closing side. An arc entity yields nothing.
std::optional<CurveSegment> MeasuredSegment(AcDbObjectId id, const AcGePoint3d& cursor) {
    if (const auto line = OpenForRead<AcDbLine>(id))
        return line->path().segments.front();
    if (const auto polyline = OpenForRead<AcDbPolyline>(id)) {
        const CurvePath course = polyline->path();
        const size_t first = SegmentBefore(course.InPlan().ClosestParam(cursor.inPlan()));
        for (size_t i = first; i + 1 < polyline->vertices().size(); ++i) {
            if (!course.segments[i].IsArc())
                return course.segments[i];
        }
    }
    return std::nullopt;
}

double SpacingFrom(const CurveSegment& measured, const AcDbObjectIdArray& curves) {
    const AcGePoint3d middle = measured.PointAt(0.5);
    const AcGeVector3d along = measured.TangentAt(0);
    // Its length does not matter, because kExtendArg stretches this line alone. A parallel piece
    // therefore counts only where the perpendicular through the middle really hits it.
    const CurveSegment across = CurveSegment::Line(middle, middle + along.perpVector());
    const AcGeTol tolerance(AcGeContext::gTol.equalVector * NT::GetDrawingScale());
    double spacing = kNoSpacing;
    for (const AcDbObjectId id : curves) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        for (const CurveSegment& segment : curve ? curve->path().segments : std::vector<CurveSegment>()) {
            if (segment.IsArc() || !segment.TangentAt(0).isParallelTo(along, tolerance))
                continue;
            for (const AcGePoint3d& point : Intersect(segment, across, AcDb::kExtendArg)) {
                const double distance = point.distanceTo(middle);
                // A zero distance is the measured piece itself, which may be among the curves. The
                // first hit needs its own test, because -1 is below any real distance. Hits at 200
                // on one side and 150 on the other give 150.
                if (distance > g_distZero && (spacing == kNoSpacing || NT::Less(distance, spacing)))
                    spacing = distance;
            }
        }
    }
    return spacing;
}

}  // namespace

bool HVAC::SelectConnectPipecoil(AcDbObjectIdArray& ids, const ResBufList& filter) {
    std::vector<std::pair<AcDbObjectId, Ends>> candidates;
    std::vector<BoxIndex::Entry> boxes;
    for (const AcDbObjectId id : SelectAll(filter)) {
        if (const std::optional<Ends> ends = EndsOf(id)) {
            for (const AcGePoint3d& end : *ends)
                boxes.emplace_back(AcDbExtents(end, end), candidates.size());
            candidates.emplace_back(id, *ends);
        }
    }
    const BoxIndex index(boxes);

    AcDbObjectIdSet taken(ids.begin(), ids.end());
    AcGePoint3dArray frontier;
    for (const AcDbObjectId id : ids) {
        if (const std::optional<Ends> ends = EndsOf(id))
            frontier.insert(frontier.end(), ends->begin(), ends->end());
    }
    for (size_t i = 0; i < frontier.size(); ++i) {
        // A copy, since push_back below may move the array's elements.
        const AcGePoint3d point = frontier[i];
        const std::vector<BoxIndex::Key> near = index.Find(AcDbExtents::Around(point, kJoinTolerance));
        for (const size_t side : {0, 1}) {
            for (const BoxIndex::Key key : near) {
                const auto& [id, ends] = candidates[key];
                // The box only preselects; this test decides, and tells which end touches. The set
                // refuses the given curves and those already found, so a ring of curves ends the
                // search instead of running for ever.
                if (ends[side].Equal3d(point, kJoinTolerance) && taken.insert(id).second) {
                    ids.push_back(id);
                    frontier.push_back(ends[1 - side]);
                }
            }
        }
    }
    return true;
}

AcDbObjectIdArray HVAC::LineToPLine(const AcDbObjectIdArray& ids) {
    const KyPushSysVar quiet("CMDECHO", 0);
    // AllPolylines filters for lightweight polylines, so results of the older kind would be missed
    // below.
    KyPtSetVar("PLINETYPE", kLightweightPolylines);
    if (ids.size() == 1 && OpenForRead<AcDbPolyline>(ids.front()))
        return ids;

    const AcDbObjectIdArray before = AllPolylines();
    // Given polylines are struck from this set, because PEDIT may keep one of them as the result.
    // What lies outside the set afterwards has come from the join.
    AcDbObjectIdSet uninvolved(before.begin(), before.end());
    for (const AcDbObjectId id : ids)
        uninvolved.erase(id);
    // The answers follow the prompts: several objects, the selection and its end, convert lines
    // and arcs, join, the default fuzz distance, finish.
    if (acedCommandS("PEDIT", {"M", ids, "", "Y", "J", "", ""}) != RTNORM)
        return {};
    AcDbObjectIdArray joined = AllPolylines();
    std::erase_if(joined, [&](AcDbObjectId id) { return uninvolved.contains(id); });
    return joined;
}

void HVAC::CountLineLengthAndSpace(AcDbObjectId& id, const AcDbObjectIdArray& curves, double& length, double& spacing) {
    const AcGePoint3d cursor = UcsToWcs(NT::GetCursorPosToAcGePoint());
    const auto measure = [&](AcDbObjectId curve) {
        const std::optional<CurveSegment> segment = MeasuredSegment(curve, cursor);
        return segment ? SpacingFrom(*segment, curves) : kNoSpacing;
    };
    spacing = measure(id);
    const size_t count = curves.size(), start = std::ranges::find(curves, id) - curves.begin();
    // Steps backwards and wraps round: from index 1 of 4 the order is 0, 3, 2. An `id` that is not
    // among the curves gives start == count, and no other curve is tried.
    for (size_t back = 1; spacing == kNoSpacing && start < count && back < count; ++back)
        spacing = measure(curves[(start + count - back) % count]);

    length = 0;
    NT::EntityRedraw(curves, RedrawMode::Highlight);
    for (const AcDbObjectId each : curves) {
        if (const auto curve = OpenForRead<AcDbCurve>(each))
            length += curve->getLength();
        id = each;
    }
}
