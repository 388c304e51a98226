/*
 * Collects point lists as chains of line segments and plays a finished sketch back in a fixed
 * order: fills, curves, lines, then nested entities.
 */
#include "platform/dxf/pictures/Sketch.h"

namespace dxf {

void Sketch::AddCurve(const AcGePoint3dArray& points, bool closed) {
    if (points.size() < 2)
        return;
    std::vector<CurveSegment>& segments = curves.emplace_back().segments;
    // Closed adds one round, whose index wraps: with 3 points, i = 3 joins points[2] to points[0].
    for (size_t i = 1; i < points.size() + closed; ++i)
        segments.push_back(CurveSegment::Line(points[i - 1], points[i % points.size()]));
}

void Sketch::Draw(AcGiWorldDraw& draw) const {
    for (const auto& outlines : fills)
        draw.fill(outlines);
    for (const CurvePath& curve : curves)
        draw.curve(curve.segments);
    for (const auto& [from, to] : lines)
        draw.line(from, to);
    for (const auto& part : parts)
        draw.entity(*part);
}

}  // namespace dxf
