#pragma once

#include "platform/geometry/Extents.h"
#include "platform/geometry/Matrix.h"

// A parallel projection of the world onto pixels. Pixels count from the top left, with y downwards.
struct Viewport {
    int width = 1600;
    int height = 1000;
    AcGePoint3d center;                             // the world point in the middle
    double pixelSize = 1;                           // drawing units a pixel
    AcGeVector3d direction = AcGeVector3d::kZAxis;  // from the scene towards the viewer
    AcGeVector3d right;                             // along the screen's rows; zero keeps verticals upright

    bool operator==(const Viewport&) const = default;

    bool IsPlan() const { return right.isZeroLength() && direction.isCodirectionalTo(AcGeVector3d::kZAxis); }
    AcGeMatrix3d WorldToPixels() const;
    // The point under a pixel, in the plane through the centre that faces the viewer.
    AcGePoint3d PointAt(double x, double y) const;
    AcDbExtents VisibleBox() const { return {PointAt(0, 0), PointAt(width, height)}; }  // of a plan view

    // Shows all of the box with a small margin. An empty box changes nothing, and a point is only centred.
    void Fit(const AcDbExtents& box);
    // A factor above 1 magnifies; the point under the pixel stays where it is.
    void ZoomAt(double x, double y, double factor);
    void Pan(double pixelsRight, double pixelsDown);
    // Turns the scene about an axis through the centre, given as the screen's right, up and out.
    void Orbit(const AcGeVector3d& screenAxis, double radians);
};
