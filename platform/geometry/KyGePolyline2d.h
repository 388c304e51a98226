#pragma once

#include "platform/geometry/CurvePath.h"

// A course in plan. Each vertex keeps the signed sweep, in radians, of the arc to the next one.
struct KyGePolyline2d {
    struct Vertex {
        AcGePoint3d point;
        double sweep = 0;

        bool operator==(const Vertex&) const = default;
    };

    std::vector<Vertex> vertices;
    bool closed = false;

    static KyGePolyline2d FromPath(const CurvePath& path);
    bool operator==(const KyGePolyline2d&) const = default;

    void Append(const AcGePoint3d& point, double sweep = 0) { vertices.push_back({point, sweep}); }
    // Drops each vertex that lies on the one before it.
    void RemoveDupPoint(double tolerance = g_distZero);
    void TransformBy(const AcGeMatrix3d& matrix);
    CurvePath Path() const;
};
