/*
 * Rounds corners in two ways: plain curves through the editor's FILLET command, and a pipe's
 * course by geometry alone. For plain curves, joining and exploding replace the entities, so
 * callers must go on with the returned ids and drop their own. A loop is rounded half by half and
 * then where the halves meet, which needs the ids that the first two calls return. A course is
 * first brought back to sharp corners, so that a new radius does not build on old bends.
 */
#include "heating/floor/edit/CurveFillet.h"

#include "heating/floor/common/Corners.h"
#include "heating/floor/common/CurveEnds.h"
#include "kernel/network/Members.h"
#include "kernel/network/pipes/CoilCurves.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"

namespace {

AcDbObjectIdArray Exploded(const AcDbObjectIdArray& polylines) {
    AcDbObjectIdArray pieces;
    for (const AcDbObjectId id : polylines) {
        EntityList parts;
        // Exploding makes new parts that are not yet in the drawing. The polyline goes when this
        // has succeeded, and its parts are added below.
        if (const auto polyline = OpenForWrite<AcDbEntity>(id); polyline && polyline->explode(parts) == Acad::eOk)
            polyline->erase();
        for (auto& part : parts)
            pieces.push_back(AddToCurrentSpace(std::move(part)));
    }
    return pieces.empty() ? polylines : pieces;
}

bool RunsAlongAnAxis(AcDbObjectId id) {
    const auto curve = OpenForRead<AcDbCurve>(id);
    // Judged by the chord, so a quarter arc from (0,100) to (100,0) counts as slanted.
    const AcGeVector3d chord = curve->getEndPoint() - curve->getStartPoint();
    return chord.isParallelTo(AcGeVector3d::kXAxis) || chord.isParallelTo(AcGeVector3d::kYAxis);
}

// The first two curves at which the halves meet, and before them the neighbour of a slanted one.
AcDbObjectIdArray JointBetween(const AcDbObjectIdArray& first, const AcDbObjectIdArray& second) {
    // Places below first.size() belong to the first half. With three curves in each, a touch of 2
    // and 3 joins the halves; if 2 runs along an axis and 3 is slanted, the joint is 4, 2, 3. The
    // neighbour is taken by its place in the list, so both lists have to follow the course.
    AcDbObjectIdArray all = first;
    all.insert(all.end(), second.begin(), second.end());
    const CurveEnds ends(all);
    for (size_t i = 0; i < first.size(); ++i) {
        for (const size_t j : ends.Touching(i)) {
            if (j < first.size())
                continue;
            AcDbObjectIdArray joint = {all[i], all[j]};
            if (RunsAlongAnAxis(all[i])) {
                if (!RunsAlongAnAxis(all[j]) && j + 1 < all.size())
                    joint.insert(joint.begin(), all[j + 1]);
            } else if (i > 0) {
                joint.insert(joint.begin(), all[i - 1]);
            }
            return joint;
        }
    }
    return {};
}

// Each arc gives way to the corner of its tangents, or from a half circle up to its chord.
KyGePolyline2d Straightened(const KyGePolyline2d& course) {
    const CurvePath path = course.Path();
    KyGePolyline2d sharp;
    for (const CurveSegment& segment : path.segments) {
        sharp.Append(segment.start);
        const double sweep = std::abs(segment.sweep);
        // The corner lies radius × tan(sweep / 2) along the tangent: 100 for a quarter arc of
        // radius 100. Towards a half circle this grows without limit, hence the bound.
        if (segment.IsArc() && sweep < kPi - g_angleZero)
            sharp.Append(segment.start + segment.TangentAt(0) * (segment.Radius() * std::tan(sweep / 2)));
    }
    sharp.Append(path.EndPoint());
    sharp.RemoveDupPoint();

    KyGePolyline2d result;
    const auto& all = sharp.vertices;
    for (size_t i = 0; i < all.size(); ++i) {
        const bool inner = i > 0 && i + 1 < all.size();
        // Drops inner points on a straight run, such as (50,0) between (0,0) and (100,0), which
        // taking out a bend can leave behind. The two ends stay.
        if (!inner || !(all[i - 1].point - all[i].point).isParallelTo(all[i + 1].point - all[i].point, kMemberTol))
            result.Append(all[i].point);
    }
    return result;
}

// From the end backwards, so that a corner may use all that the next one has left of their leg.
KyGePolyline2d FilletPolylineCorners(const KyGePolyline2d& sharp, double radius) {
    const auto& all = sharp.vertices;
    KyGePolyline2d rounded;
    rounded.Append(all.back().point);
    for (auto i = std::ssize(all) - 2; i > 0; --i) {
        const Corner corner{all[i - 1].point, all[i].point, rounded.vertices.back().point};
        if (!corner.Turns()) {
            rounded.Append(corner.at);
            continue;
        }
        // The leg to the very end is halved; other legs were already shortened by the corner
        // rounded before, and what remains is free. If that corner took 100 of a leg of 300, this
        // one may use up to 200, though at most half of the leg before it.
        const double onward = corner.at.Distance2d(corner.to) / (i + 2 == std::ssize(all) ? 2 : 1);
        const CurveSegment arc =
            corner.TangentArc(std::min({corner.Setback(radius), corner.at.Distance2d(corner.from) / 2, onward}));
        // If the arc uses up the leg, its end is already the last point and would be doubled.
        if (!arc.end.Equal3d(corner.to))
            rounded.Append(arc.end);
        // The list is built backwards, so the sweep goes on the arc's start: after the reversal it
        // is the vertex from which the bend leads on.
        rounded.Append(arc.start, arc.sweep);
    }
    rounded.Append(all.front().point);
    std::ranges::reverse(rounded.vertices);
    return rounded;
}

}  // namespace

AcDbObjectIdArray FilletJoinedCurves(const AcDbObjectIdArray& curves, double radius) {
    if (acedSetVar("FILLETRAD", radius) != RTNORM)
        acutPrintf("\n设置FILLETRAD失败");
    // Has to be asked before the joining, after which all results are polylines.
    const bool hadPolyline =
        std::ranges::any_of(curves, [](AcDbObjectId id) { return bool(OpenForRead<AcDbPolyline>(id)); });
    AcDbObjectIdArray result = HVAC::LineToPLine(curves);
    if (result.empty()) {
        acutPrintf("倒角失败!");
        return result;
    }
    bool failed = false;
    // Lives until the function returns, so the commands below run without echo. FILLETRAD, by
    // contrast, keeps the new value.
    const KyPushSysVar quiet("CMDECHO", 0);
    for (const AcDbObjectId id : result)
        failed |= acedCommandS("FILLET", {"P", id}) != RTNORM;
    if (!hadPolyline)
        result = Exploded(result);
    if (failed)
        acutPrintf("\n部分倒角失败!");
    return result;
}

void FilletPlainLoops(const AcDbObjectIdArray& curves, double radius) {
    AcDbObjectIdArray first, second;
    CString firstLayer;
    for (const AcDbObjectId id : curves) {
        CString layer;
        NT::GetEntityLayer(id, layer);
        if (first.empty())
            firstLayer = layer;
        (layer == firstLayer ? first : second).push_back(id);
    }
    // A single curve has no corner of its own, so it joins the other half and its own list is
    // emptied below. Three supply curves and one return curve become one run of four, and no joint
    // is left to round.
    if (second.size() == 1)
        first.push_back(second.front());
    else if (first.size() == 1)
        second.push_back(first.front());

    for (AcDbObjectIdArray* half : {&first, &second})
        *half = half->size() > 1 ? FilletJoinedCurves(*half, radius) : AcDbObjectIdArray();
    if (second.empty())
        return;
    if (const AcDbObjectIdArray joint = JointBetween(first, second); !joint.empty())
        FilletJoinedCurves(joint, radius);
}

KyGePolyline2d Refilleted(const KyGePolyline2d& course, double radius) {
    // A course without bends skips the straightening, so its points on straight runs stay.
    const bool hasBends = std::ranges::any_of(course.vertices, [](const auto& vertex) { return vertex.sweep != 0; });
    const KyGePolyline2d sharp = hasBends ? Straightened(course) : course;
    return radius == 0 ? sharp : FilletPolylineCorners(sharp, radius);
}
