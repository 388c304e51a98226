/*
 * Builds the entity matchers out of smaller ones: points compare by distance, curves by their two
 * ends or by the vertices read off their path.
 */
#include "tests/support/Matchers.h"

namespace {

MATCHER_P2(IsNear, point, tolerance, "is at " + testing::PrintToString(point)) {
    return arg.distanceTo(point) <= tolerance;
}

AcGePoint3dArray VerticesOf(const AcDbCurve* curve) {
    AcGePoint3dArray vertices;
    for (const CurveSegment& segment : curve->path().segments)
        vertices.push_back(segment.start);
    // The last segment of a closed path ends at the first vertex: four segments give four
    // vertices, but five when open.
    if (!curve->isClosed())
        vertices.push_back(curve->getEndPoint());
    return vertices;
}

testing::Matcher<const AcDbCurve*> Through(const AcGePoint3dArray& vertices, bool closed) {
    std::vector<testing::Matcher<const AcGePoint3d&>> each;
    for (const AcGePoint3d& vertex : vertices)
        each.push_back(IsAt(vertex));
    // An open A-B-C and a closed one yield the same three vertices, so only this flag tells them
    // apart.
    return AllOf(testing::ResultOf("vertices", VerticesOf, testing::ElementsAreArray(each)),
                 testing::Property("isClosed", &AcDbCurve::isClosed, closed));
}

}  // namespace

testing::Matcher<const AcGePoint3d&> IsAt(const AcGePoint3d& point, double tolerance) {
    return IsNear(point, tolerance);
}

testing::Matcher<const AcDbCurve*> Runs(const AcGePoint3d& start, const AcGePoint3d& end) {
    // Direction counts, and what lies between the ends is not looked at.
    return AllOf(testing::Property("start", &AcDbCurve::getStartPoint, IsAt(start)),
                 testing::Property("end", &AcDbCurve::getEndPoint, IsAt(end)));
}

testing::Matcher<const AcDbCurve*> OpenThrough(const AcGePoint3dArray& vertices) {
    return Through(vertices, false);
}

testing::Matcher<const AcDbCurve*> ClosedThrough(const AcGePoint3dArray& vertices) {
    return Through(vertices, true);
}

testing::Matcher<const AcDbEntity*> OnLayer(const CString& layer) {
    return testing::Property("layer", &AcDbEntity::layer, layer);
}
