/*
 * Maps between the world and pixels through one frame built from the view's centre and its right,
 * up and out vectors. WorldToPixels and PointAt undo each other for points in the plane through
 * the centre, and both flip y because pixels count downwards. Fitting, zooming, panning and
 * turning only change the view's fields, so every later mapping follows them.
 */
#include "platform/view/Viewport.h"

namespace {

constexpr double kFitMargin = 1.08;
constexpr double kSmallestPixel = 1e-6;
constexpr double kLargestPixel = 1e12;

// The screen's right, up and out, in the world.
AcGeMatrix3d EyeFrame(const Viewport& view) {
    const AcGeVector3d out = view.direction.normal();
    const AcGeVector3d right = view.right.isZeroLength() ? out.perpVector() : view.right;
    return {view.center, right, out.crossProduct(right), out};
}

AcGeMatrix3d PixelsToWorld(const Viewport& view) {
    const double size = view.pixelSize;
    return EyeFrame(view) * AcGeMatrix3d::scaling({size, -size, size}) *
           AcGeMatrix3d::translation({-view.width / 2.0, -view.height / 2.0});
}

}  // namespace

AcGeMatrix3d Viewport::WorldToPixels() const {
    const double scale = 1 / pixelSize;
    return AcGeMatrix3d::translation({width / 2.0, height / 2.0}) * AcGeMatrix3d::scaling({scale, -scale, scale}) *
           EyeFrame(*this).inverse();
}

AcGePoint3d Viewport::PointAt(double x, double y) const {
    return PixelsToWorld(*this) * AcGePoint3d(x, y);
}

void Viewport::Fit(const AcDbExtents& box) {
    if (!box.isValid())
        return;
    center = IsPlan() ? box.center().inPlan() : box.center();
    const AcGeMatrix3d eye = EyeFrame(*this);
    // A slanted screen axis sees each side of the box by the absolute share of its direction.
    const auto spanAlong = [size = box.size()](const AcGeVector3d& axis) {
        return std::abs(size.x * axis.x) + std::abs(size.y * axis.y) + std::abs(size.z * axis.z);
    };
    // In a view of 1600 by 1000, a plan box of 3200 by 1000 needs max(2, 1) * 1.08 = 2.16 units a
    // pixel.
    const double needed =
        kFitMargin * std::max(spanAlong(eye.xAxis) / std::max(width, 1), spanAlong(eye.yAxis) / std::max(height, 1));
    if (needed >= kSmallestPixel)
        pixelSize = std::min(needed, kLargestPixel);
}

void Viewport::ZoomAt(double x, double y, double factor) {
    const AcGePoint3d anchor = PointAt(x, y);
    pixelSize = std::clamp(pixelSize / factor, kSmallestPixel, kLargestPixel);
    // The second PointAt already uses the new pixel size, so the difference is how far the anchor
    // slid.
    center += anchor - PointAt(x, y);
}

void Viewport::Pan(double pixelsRight, double pixelsDown) {
    center = PointAt(width / 2.0 - pixelsRight, height / 2.0 - pixelsDown);
}

void Viewport::Orbit(const AcGeVector3d& screenAxis, double radians) {
    const AcGeMatrix3d eye = EyeFrame(*this);
    const AcGeVector3d axis = (eye * screenAxis).normal();
    // The viewer turns by the opposite angle, which makes the scene appear to turn by the given
    // one.
    direction = eye.zAxis.rotatedBy(-radians, axis);
    right = eye.xAxis.rotatedBy(-radians, axis).normal();
}
