#pragma once

#include "platform/drawing/AcDbEntity.h"

// An entity with a course. Every question is answered from path(); see CurvePath for what a parameter is.
class AcDbCurve : public AcDbEntity {
    DB_BASE_CLASS(AcDbCurve)

    virtual CurvePath path() const = 0;

    AcGePoint3d getStartPoint() const { return path().StartPoint(); }
    AcGePoint3d getEndPoint() const { return path().EndPoint(); }
    double getLength() const { return path().Length(); }
    double getArea() const { return std::abs(path().SignedArea()); }
    virtual bool isClosed() const { return path().IsClosed(); }

    AcGePoint3d getClosestPointTo(const AcGePoint3d& point, bool extend = false) const {
        return path().ClosestPoint(point, extend);
    }
    // Nothing for a point farther than g_distZero from the curve, or a distance beyond its ends.
    std::optional<double> getParamAtPoint(const AcGePoint3d& point) const;
    std::optional<double> getDistAtPoint(const AcGePoint3d& point) const;
    double getDistAtParam(double param) const { return path().DistanceAt(param); }
    // The unit tangent at the curve's nearest point.
    AcGeVector3d getFirstDeriv(const AcGePoint3d& point) const;

    // The pieces between the points, from the start on, with this curve's traits and XData. Points off the curve or
    // at its ends cut nothing; without a cut, and for a class that cannot be split, the list is empty.
    std::vector<std::unique_ptr<AcDbCurve>> getSplitCurves(const AcGePoint3dArray& points) const;

    void worldDraw(AcGiWorldDraw& draw) const override;
    std::vector<CurvePath> intersectionPaths() const override { return {path()}; }

protected:
    // A curve of this kind over a stretch of this one. On a closed curve `toParam` may run on past the end.
    virtual std::unique_ptr<AcDbCurve> NewPart(double /*fromParam*/, double /*toParam*/) const { return nullptr; }
};
