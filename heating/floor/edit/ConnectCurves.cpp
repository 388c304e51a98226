/*
 * Pairs source curves with targets on the same layer by crossing their extended lines, and draws
 * the missing stretches as new polylines, leaving the curves themselves as they are. A source
 * takes its partner out of a shared list of unused targets, so the order of both lists decides the
 * pairs. The new polylines are gathered over all sources and rounded together in one call at the
 * end.
 */
#include "heating/floor/edit/ConnectCurves.h"

#include "heating/floor/common/CoilSelection.h"
#include "heating/floor/edit/CurveFillet.h"
#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"

namespace {

// The lines along which a curve may be lengthened: its chord, or a polyline's first and last segment.
std::vector<CurveSegment> EndLinesOf(const AcDbCurve& curve) {
    const auto* polyline = AcDbPolyline::cast(&curve);
    if (!polyline)
        return {CurveSegment::Line(curve.getStartPoint(), curve.getEndPoint())};
    const auto line = [&](int from, int to) {
        return CurveSegment::Line(polyline->getPointAt(from), polyline->getPointAt(to));
    };
    const int last = polyline->numVerts() - 1;
    // With two vertices the first segment is also the last, so it is given once.
    if (last < 2)
        return {line(0, last)};
    return {line(0, 1), last == 2 ? line(2, 1) : line(last - 1, last)};
}

CurveSegment ExtensionOf(const CurveSegment& line, const AcGePoint3d& to) {
    // The result runs from the nearer end to the meeting point, and ExtensionsFor relies on that
    // order when it reads `end`. Line (0,0)-(10,0) and point (20,0) give (10,0)-(20,0).
    const AcGePoint3d& from = line.start.distanceTo(to) < line.end.distanceTo(to) ? line.start : line.end;
    return CurveSegment::Line(from, to);
}

// From the target to where it meets the line.
std::optional<CurveSegment> ExtendTargetCurve(const AcDbCurve& target, const CurveSegment& line) {
    for (const AcGePoint3d& point : Intersect(target.path(), line, AcDb::kExtendBoth, AcGePlane::kXYPlane)) {
        for (const CurveSegment& end : EndLinesOf(target)) {
            // A line or an arc takes the first crossing. A polyline's crossing must lie at its
            // first or last segment; one on an inner segment is passed over.
            if (!AcDbPolyline::cast(&target) || end.DistanceTo(point, true) <= g_distZero)
                return ExtensionOf(end, point);
        }
    }
    return std::nullopt;
}

// The extensions of the first target that the source meets, which leaves the list, and of the source.
std::vector<CurveSegment> ExtensionsFor(const AcDbCurve& source, AcDbObjectIdArray& targets) {
    for (const CurveSegment& line : EndLinesOf(source)) {
        for (auto id = targets.begin(); id != targets.end(); ++id) {
            const auto target = OpenForRead<AcDbCurve>(*id);
            if (!target || target->layer() != source.layer())
                continue;
            if (const auto extension = ExtendTargetCurve(*target, line)) {
                // Erasing makes the iterator invalid, so the function has to return here and not
                // go on with the loop.
                targets.erase(id);
                return {*extension, ExtensionOf(line, extension->end)};
            }
        }
    }
    return {};
}

}  // namespace

bool ConnectCoilCurves(const AcDbObjectIdArray& sources, const AcDbObjectIdArray& targets, double radius) {
    AcDbObjectIdArray unused, created;
    std::ranges::copy_if(targets, std::back_inserter(unused), IsPlainCurve);
    bool connected = false;
    for (const AcDbObjectId id : sources) {
        const auto source = IsPlainCurve(id) ? OpenForWrite<AcDbCurve>(id) : Opened<AcDbCurve>();
        if (!source)
            continue;
        const std::vector<CurveSegment> extensions = ExtensionsFor(*source, unused);
        if (extensions.empty())
            break;
        connected = true;
        for (const CurveSegment& extension : extensions) {
            // The curve already reaches the meeting point. It still counts as connected, but adds
            // nothing to round.
            if (extension.start.Equal2d(extension.end))
                continue;
            auto polyline = std::make_unique<AcDbPolyline>(AcGePoint3dArray{extension.start, extension.end});
            polyline->setLayer(source->layer());
            created.push_back(AddToCurrentSpace(std::move(polyline)));
        }
    }
    if (radius != 0 && created.size() > 1)
        FilletJoinedCurves(created, radius);
    return connected;
}
