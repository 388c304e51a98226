#pragma once

#include <optional>

#include "platform/geometry/Extents.h"
#include "platform/geometry/Matrix.h"

inline double BulgeToSweep(double bulge) {
    return 4 * std::atan(bulge);
}

inline double SweepToBulge(double sweep) {
    return std::tan(sweep / 4);
}

// A straight piece or a circular arc in space. Its fraction runs evenly from 0 at the start to 1 at the end.
struct CurveSegment {
    AcGePoint3d start;
    AcGePoint3d end;
    double sweep = 0;  // radians, counter-clockwise about the normal; 0 for a straight piece
    AcGePoint3d center;
    AcGeVector3d normal = AcGeVector3d::kZAxis;

    static CurveSegment Line(const AcGePoint3d& start, const AcGePoint3d& end) { return {start, end}; }
    // Straight when the sweep is 0 or the ends coincide. Ends at different heights give a helix.
    static CurveSegment Between(const AcGePoint3d& start, const AcGePoint3d& end, double sweep,
                                const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    static CurveSegment Arc(const AcGePoint3d& center, double radius, double startAngle, double sweep,
                            const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    // The arc in plan from the start over `via` to the end; straight when the three are in line.
    static CurveSegment Through(const AcGePoint3d& start, const AcGePoint3d& via, const AcGePoint3d& end);

    bool IsArc() const { return sweep != 0; }
    double Radius() const { return center.distanceTo(start); }
    double Length() const;
    AcGePoint3d PointAt(double fraction) const;
    AcGeVector3d TangentAt(double fraction) const;  // unit, from start to end; zero without length

    // With `extend`, on the whole line or circle, so possibly outside 0..1.
    double ClosestFraction(const AcGePoint3d& point, bool extend = false) const;
    AcGePoint3d ClosestPoint(const AcGePoint3d& point, bool extend = false) const {
        return PointAt(ClosestFraction(point, extend));
    }
    double DistanceTo(const AcGePoint3d& point, bool extend = false) const {
        return point.distanceTo(ClosestPoint(point, extend));
    }

    CurveSegment Part(double fromFraction, double toFraction) const;
    CurveSegment Reversed() const { return Part(1, 0); }
    // Moved sideways in its plane, to the left for a positive distance; nothing when an arc would pass its centre.
    std::optional<CurveSegment> Offset(double distance) const;
    // Seen from above, at z = 0. An arc that is not level becomes its chord.
    CurveSegment InPlan() const;
    // Appends the image under the map: one segment, or short straight ones where an arc becomes an ellipse.
    void TransformInto(const AcGeMatrix3d& matrix, std::vector<CurveSegment>& out) const;

    AcDbExtents Extents() const;
    // Points from start to end, both included, at most `maxSweep` radians apart.
    AcGePoint3dArray Sample(double maxSweep = kPi / 32) const;
};
