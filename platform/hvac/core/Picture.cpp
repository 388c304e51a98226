/*
 * Builds the simple parts of a picture and appends them to the caller's list, which takes
 * ownership. Lines and paths come together in AddPath, which chooses between one wide polyline and
 * separate curves; wide parts get their width in AddWide, and Add gives them their looks.
 */
#include "platform/hvac/core/Picture.h"

#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Entities.h"

namespace Picture {
namespace {

// Without a layer the looks are skipped as a whole, colour and linetype included, so the default
// looks leave a part as it was created.
void Add(EntityList& parts, std::unique_ptr<AcDbEntity> part, const KyHvacEntProperty& looks) {
    if (!looks.layer.IsEmpty())
        looks.SetTo(*part);
    parts.push_back(std::move(part));
}

void AddWide(EntityList& parts, std::unique_ptr<AcDbPolyline> polyline, double width, const KyHvacEntProperty& looks) {
    polyline->setConstantWidth(width);
    Add(parts, std::move(polyline), looks);
}

}  // namespace

void AddPath(EntityList& parts, const CurvePath& path, double width, const KyHvacEntProperty& looks) {
    CurvePath seen = path;
    // A vertical pipe shrinks to a point in plan. Such segments go from a copy, and a path made up
    // of nothing else adds no part.
    std::erase_if(seen.segments, [](const CurveSegment& s) { return s.InPlan().Length() <= g_distZero; });
    if (seen.IsEmpty())
        return;
    if (width > 0)
        return AddWide(parts, std::make_unique<AcDbPolyline>(KyGePolyline2d::FromPath(seen)), width, looks);
    for (const CurveSegment& segment : seen.segments)
        Add(parts, MakeCurve(segment), looks);
}

void AddLine(EntityList& parts, const AcGePoint3d& from, const AcGePoint3d& to, double width,
             const KyHvacEntProperty& looks) {
    AddPath(parts, CurveSegment::Line(from, to), width, looks);
}

void AddCrossLine(EntityList& parts, const AcGePoint3d& point, const AcGeVector3d& direction, double length,
                  const KyHvacEntProperty& looks) {
    const AcGeVector3d half = direction.inPlan().perpVector() * (length / 2);
    AddLine(parts, point - half, point + half, 0, looks);
}

void AddPolygon(EntityList& parts, const AcGePoint3dArray& corners, double width) {
    AddWide(parts, std::make_unique<AcDbPolyline>(corners, true), width, {});
}

void AddCircle(EntityList& parts, const AcGePoint3d& center, double radius, double width) {
    if (!(radius > 0))
        return;
    if (!(width > 0))
        return parts.push_back(std::make_unique<AcDbCircle>(center, radius));
    // The circle above is made without a width, so a wide ring is a closed polyline of two
    // half-turn arcs between opposite points.
    const AcGeVector3d across(radius, 0);
    const KyGePolyline2d ring{{{center - across, kPi}, {center + across, kPi}}, true};
    AddWide(parts, std::make_unique<AcDbPolyline>(ring), width, {});
}

std::vector<CurvePath> Edges(const CurvePath& axis, double width) {
    std::vector<CurvePath> edges;
    for (const CurveSegment& segment : axis.segments) {
        for (double side : {width / 2, -width / 2}) {
            // A segment that has no offset on one side gives no edge there, so callers can't count
            // on two edges per segment.
            if (const auto edge = segment.Offset(side))
                edges.emplace_back(*edge);
        }
    }
    return edges;
}

AcGePoint3dArray Rectangle(const AcGePoint3d& center, const AcGeVector3d& along, double length, double width) {
    const AcGeVector3d x = along * (length / 2), y = along.perpVector() * (width / 2);
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

bool AddFittedBlock(EntityList& parts, AcDbObjectId block, const AcGePoint3d& center, double angle, double length,
                    double width, bool mirrored) {
    const auto* definition = Peek<AcDbBlockTableRecord>(block);
    const AcDbExtents box = definition ? definition->getGeomExtents() : AcDbExtents();
    const AcGeVector3d size = box.size();
    // A missing block ends here too, with its default extents, which keeps the use of the
    // definition below from meeting null.
    if (size.x <= g_distZero)
        return false;
    const double scaleX = length > 0 ? length / size.x : 1;
    // A block of 200 by 100 fitted to length 400 gets scaleX 2; width 300 then gives scaleY 3,
    // width 0 gives 2, and mirroring negates either.
    const double scaleY = (width > 0 && size.y > g_distZero ? width / size.y : scaleX) * (mirrored ? -1 : 1);
    // The block is inserted by its origin, not its middle, so the scaled and turned offset between
    // them is taken off the centre. With the middle 50 to the right, scaleX 2 and no rotation, it
    // is inserted 100 to the left.
    const AcGeVector3d middle = box.center() - definition->origin();
    auto reference = std::make_unique<AcDbBlockReference>(
        center - AcGeVector3d(middle.x * scaleX, middle.y * scaleY).rotatedBy(angle), block);
    reference->setRotation(angle);
    reference->setScaleFactors({scaleX, scaleY, 1});
    parts.push_back(std::move(reference));
    return true;
}

}  // namespace Picture
