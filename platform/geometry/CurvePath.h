#pragma once

#include "platform/geometry/CurveSegment.h"

// Segments joined end to end. A parameter is a segment's index plus the fraction along it.
// An empty path answers with the origin, the zero vector and 0.
struct CurvePath {
    std::vector<CurveSegment> segments;

    CurvePath() = default;
    CurvePath(const CurveSegment& segment) : segments{segment} {}

    bool IsEmpty() const { return segments.empty(); }
    bool IsClosed() const;
    double EndParam() const { return static_cast<double>(segments.size()); }
    AcGePoint3d StartPoint() const { return PointAt(0); }
    AcGePoint3d EndPoint() const { return PointAt(EndParam()); }
    double Length() const { return DistanceAt(EndParam()); }
    AcGePoint3d MidPoint() const { return PointAt(ParamAtDistance(Length() / 2)); }

    // The segment that holds the parameter; at a vertex, the one that starts there.
    size_t SegmentAt(double param) const;
    AcGePoint3d PointAt(double param) const;
    AcGeVector3d TangentAt(double param) const;
    double DistanceAt(double param) const;
    double ParamAtDistance(double distance) const;  // kept between the ends
    // Of equally near points the first. With `extend`, an open path goes on beyond both ends.
    double ClosestParam(const AcGePoint3d& point, bool extend = false) const;
    AcGePoint3d ClosestPoint(const AcGePoint3d& point, bool extend = false) const {
        return PointAt(ClosestParam(point, extend));
    }

    CurvePath Part(double fromParam, double toParam) const;
    CurvePath Reversed() const;
    void Reverse();
    CurvePath InPlan() const;
    CurvePath TransformedBy(const AcGeMatrix3d& matrix) const;

    AcDbExtents Extents() const;
    // Enclosed in plan, as if the ends were joined; positive when the path runs counter-clockwise.
    double SignedArea() const;
    AcGePoint3dArray Sample(double maxSweep = kPi / 32) const;
};

// Whether the point lies inside the outline in plan, by the even-odd rule.
bool IsInsidePolygon(const AcGePoint3dArray& outline, const AcGePoint3d& point);
