#include "platform/drawing/AcDbCurve.h"

#include "platform/drawing/AcGiWorldDraw.h"

DB_DEFINE_BASE_CLASS(AcDbCurve, AcDbEntity)

std::optional<double> AcDbCurve::getParamAtPoint(const AcGePoint3d& point) const {
    const CurvePath course = path();
    const double param = course.ClosestParam(point);
    return !course.IsEmpty() && course.PointAt(param).Equal3d(point) ? std::optional(param) : std::nullopt;
}

std::optional<double> AcDbCurve::getDistAtPoint(const AcGePoint3d& point) const {
    const auto param = getParamAtPoint(point);
    return param ? std::optional(getDistAtParam(*param)) : std::nullopt;
}

AcGeVector3d AcDbCurve::getFirstDeriv(const AcGePoint3d& point) const {
    const CurvePath course = path();
    return course.TangentAt(course.ClosestParam(point));
}

void AcDbCurve::worldDraw(AcGiWorldDraw& draw) const {
    draw.curve(path().segments);
}
