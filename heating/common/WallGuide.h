#pragma once

#include "kernel/select/OrvoSelect.h"
#include "platform/geometry/CurveSegment.h"

// What equipment slides along: a wall, a line, an arc, one side of a polyline, or a pipe.
class WallGuide {
public:
    WallGuide() = default;
    WallGuide(const CurveSegment& axis, double width) : m_axis(axis.InPlan()), m_width(width) {}

    const CurveSegment& Axis() const { return m_axis; }  // the wall's centre line, at z = 0

    // A place on the cursor's side of the wall, which goes on beyond its ends.
    struct Place {
        AcGePoint3d point;  // at z = 0
        AcGeVector3d away;  // the unit vector from the wall towards it
    };
    // A cursor exactly on the axis keeps the last side, at first the left.
    Place Follow(const AcGePoint3d& cursor, double distanceFromFace);

private:
    CurveSegment m_axis;
    double m_width = 0;
    bool m_onLeft = true;
};

// "指定墙或 [任意(E)/窗中(C)]", also with the keyword I, until the pick gives a guide.
SelectStatus SelectWallGuide(CString& keyword, WallGuide& guide);
