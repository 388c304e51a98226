/*
 * Turns a picked entity into a flat axis with a width, and finds places beside that axis.
 * SelectWallGuide repeats the pick until ReadWallGeometry gives a usable axis. Follow then maps a
 * cursor to a point off the face, and remembers the side between calls.
 */
#include "heating/common/WallGuide.h"

#include "platform/drawing/Entities.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/building/KyDbWall.h"
#include "platform/hvac/members/KyDbHvacPipe.h"

namespace {

// The chord of the picked segment. The segment that closes a polyline gives none.
std::optional<WallGuide> GuideOfPolyline(const PolylineCurve& polyline, const AcGePoint3d& pick) {
    // The whole part of the parameter is the index of the vertex where the segment starts: 2.7
    // gives the segment from vertex 2 to vertex 3. With 4 vertices, 3 or more has no next vertex
    // to run to, so there is no guide.
    const int from = static_cast<int>(polyline.path().InPlan().ClosestParam(pick.inPlan()));
    if (from + 1 >= polyline.numVerts())
        return std::nullopt;
    return WallGuide(CurveSegment::Line(polyline.getPointAt(from), polyline.getPointAt(from + 1)), 0);
}

// Only a wall has a width. For the other kinds it is 0, so distances count from the axis itself.
std::optional<WallGuide> ReadWallGeometry(AcDbObjectId id, const AcGePoint3d& pick) {
    const auto curve = OpenForRead<AcDbCurve>(id);
    if (const auto* polyline = dynamic_cast<const PolylineCurve*>(curve.get()))
        return GuideOfPolyline(*polyline, pick);
    if (const KyDbWall* wall = KyDbWall::cast(curve.get()))
        return WallGuide(wall->GetCentreLine(), wall->GetWidth());
    if (const KyDbHvacPipe* pipe = KyDbHvacPipe::cast(curve.get()))
        return WallGuide(CurveSegment::Line(pipe->GetStartPoint(), pipe->GetEndPoint()), 0);
    if (AcDbLine::cast(curve.get()) || AcDbArc::cast(curve.get()))
        return WallGuide(curve->path().segments.front(), 0);
    return std::nullopt;
}

}  // namespace

WallGuide::Place WallGuide::Follow(const AcGePoint3d& cursor, double distanceFromFace) {
    const double fraction = m_axis.ClosestFraction(cursor.inPlan(), true);
    const AcGePoint3d foot = m_axis.PointAt(fraction);
    const AcGeVector3d left = m_axis.TangentAt(fraction).perpVector();
    // The tolerance keeps the side from flickering while the cursor is on the axis, where the sign
    // of the offset means nothing.
    if (const double offset = left.dotProduct(cursor - foot); std::abs(offset) > g_distZero)
        m_onLeft = offset > 0;
    const AcGeVector3d away = m_onLeft ? left : -left;
    // Half the width leads from the axis to the face: a wall 240 wide and a distance of 50 put the
    // point 170 from the axis.
    return {foot + away * (m_width / 2 + distanceFromFace), away};
}

SelectStatus SelectWallGuide(CString& keyword, WallGuide& guide) {
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d pick;
        const SelectStatus status = OrvoSelect::GetInstance()->SingleSelectEntity(
            "\n指定墙或 [任意(E)/窗中(C)]", "E C I", keyword, id, pick,
            {{AcDb::kDxfStart, "LINE,ARC,PELK_WALL,ACDBPOLYLINE,LWPOLYLINE,POLYLINE,ORVO_PIPE"}});
        if (status != SelectStatus::Normal)
            return status;
        // An axis without length has no direction, and so no sides to tell apart. It counts as a
        // failed pick, and the user is asked again.
        if (const auto found = ReadWallGeometry(id, pick); found && found->Axis().Length() > g_distZero) {
            guide = *found;
            return status;
        }
        acutPrintf("\n获取墙体数据失败!");
    }
}
