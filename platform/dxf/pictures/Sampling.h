#pragma once

#include "platform/geometry/Point.h"

// Points along the curves that are neither straight nor circular.
namespace dxf {

AcGePoint3dArray SampleEllipse(const AcGePoint3d& center, const AcGeVector3d& major, const AcGeVector3d& minor,
                               double startParam, double sweep);

struct Spline {
    int degree = 3;
    std::vector<double> knots;
    std::vector<double> weights;  // none: all alike
    AcGePoint3dArray controlPoints;
    AcGePoint3dArray fitPoints;  // used when there are no control points
    bool closed = false;
};

AcGePoint3dArray SampleSpline(const Spline& spline);

}  // namespace dxf
