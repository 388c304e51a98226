/*
 * Defines the basic curves as small sets of values from which path builds a segment on request.
 * Drawing a line, cutting parts and taking extents work from those values, and RoundCurve holds
 * the centre, radius and normal that arcs and circles have in common, along with the
 * transformation that keeps them round.
 */
#pragma once

#include "platform/drawing/AcDbCurve.h"

class AcDbLine : public AcDbCurve {
    DB_CLASS(AcDbLine)

    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    const AcGePoint3d& startPoint() const { return m_start; }
    const AcGePoint3d& endPoint() const { return m_end; }
    void setStartPoint(const AcGePoint3d& point) { Set(m_start, point); }
    void setEndPoint(const AcGePoint3d& point) { Set(m_end, point); }

    CurvePath path() const override { return CurveSegment::Line(m_start, m_end); }
    void worldDraw(AcGiWorldDraw& draw) const override;
    // The two ends bound a straight line, so no path is needed.
    AcDbExtents getGeomExtents() const override { return {m_start, m_end}; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    // Gives a new curve between two parameters of the segment and leaves this one as it is.
    std::unique_ptr<AcDbCurve> NewPart(double fromParam, double toParam) const override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};

// What arcs and circles share. The centre is in world coordinates.
class RoundCurve : public AcDbCurve {
public:
    const AcGePoint3d& center() const { return m_center; }
    void setCenter(const AcGePoint3d& center) { Set(m_center, center); }
    double radius() const { return m_radius; }
    void setRadius(double radius) { Set(m_radius, radius); }
    const AcGeVector3d& normal() const { return m_normal; }
    void setNormal(const AcGeVector3d& normal) { Set(m_normal, normal); }

    // Refuses a matrix that would turn the circle into an ellipse, before anything has changed.
    // AcDbArc extends it, because its angles depend on the plane that this replaces.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    // Protected, as a round curve exists only as an arc or a circle.
    RoundCurve(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
        : m_center(center), m_radius(radius), m_normal(normal) {}

    // Takes the first segment of path(), so it relies on derived classes describing themselves by
    // a single one.
    std::unique_ptr<AcDbCurve> NewPart(double fromParam, double toParam) const override;

private:
    AcGePoint3d m_center;
    double m_radius;
    AcGeVector3d m_normal;
};

// Runs counter-clockwise about its normal. Angles are measured in its plane (AcGeMatrix3d::planeToWorld).
class AcDbArc : public RoundCurve {
    DB_CLASS(AcDbArc)

    AcDbArc(const AcGePoint3d& center = {}, double radius = 0, double startAngle = 0, double endAngle = 0,
            const AcGeVector3d& normal = AcGeVector3d::kZAxis)
        : RoundCurve(center, radius, normal), m_startAngle(startAngle), m_endAngle(endAngle) {}
    // A clockwise arc has its ends exchanged.
    explicit AcDbArc(const CurveSegment& arc);

    // In radians and kept as given: the end may be smaller than the start, or a full turn beyond
    // it. Use sweepAngle for the extent, not the difference of the two.
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double radians) { Set(m_startAngle, radians); }
    double endAngle() const { return m_endAngle; }
    void setEndAngle(double radians) { Set(m_endAngle, radians); }
    double sweepAngle() const;  // 0 to 2 pi

    CurvePath path() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    double m_startAngle;
    double m_endAngle;
};

class AcDbCircle : public RoundCurve {
    DB_CLASS(AcDbCircle)

    AcDbCircle(const AcGePoint3d& center = {}, double radius = 0, const AcGeVector3d& normal = AcGeVector3d::kZAxis)
        : RoundCurve(center, radius, normal) {}

    // Starts at angle 0 of its plane and runs one full turn counter-clockwise, so parameters count
    // from there.
    CurvePath path() const override { return CurveSegment::Arc(center(), radius(), 0, kTwoPi, normal()); }
};

// A line, an arc or a circle.
std::unique_ptr<AcDbCurve> MakeCurve(const CurveSegment& segment);
