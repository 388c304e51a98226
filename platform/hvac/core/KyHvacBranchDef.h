#pragma once

#include "platform/hvac/core/KyDbPipeEntity.h"

// One branch of a fitting: it runs outward from its location for its back length, to its port end.
// The width lies in the fitting's plane; a round branch's width is its diameter.
class KyHvacBranchDef {
public:
    static constexpr double kDirectionTolerance = 1e-3;  // radians

    const AcGePoint3d& GetLocation() const { return m_location; }
    const AcGeVector3d& GetBranchVector() const { return m_vector; }
    const AcGeVector3d& GetNormalVector() const { return m_normal; }
    double GetBackLength() const { return m_backLength; }
    AcGePoint3d GetBackEndPoint() const { return m_location + m_vector * m_backLength; }
    CurveSegment GetCurve() const { return CurveSegment::Line(m_location, GetBackEndPoint()); }
    bool PointsAlong(const AcGeVector3d& direction) const {
        return m_vector.isCodirectionalTo(direction, kDirectionTolerance);
    }
    SectionShape GetShape() const { return m_shape; }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }

    // Until these two are called, a fitting's branch follows the fitting's location and sizes.
    void SetLocation(const AcGePoint3d& location);
    void SetBackLength(double length);
    // Both normalise, and ignore the zero vector.
    void SetBranchVector(const AcGeVector3d& vector);
    void SetNormalVector(const AcGeVector3d& normal);
    void SetShape(SectionShape shape) { m_shape = shape; }
    void SetWidth(double width) { m_width = width; }
    void SetHeight(double height) { m_height = height; }

    // For the fitting: the values that hold unless others were set.
    void SetDefaultLocation(const AcGePoint3d& location);
    void SetDefaultBackLength(double length);

    void TransformBy(const AcGeMatrix3d& matrix);
    void VisitFields(FieldTable& fields);
    bool operator==(const KyHvacBranchDef&) const = default;

private:
    AcGePoint3d m_location;
    AcGeVector3d m_vector = AcGeVector3d::kXAxis;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_backLength = 0;
    SectionShape m_shape = SectionShape::Rectangular;
    double m_width = 0;
    double m_height = 0;
    bool m_ownLocation = false;
    bool m_ownBackLength = false;
};

using KyHvacBranchDefList = std::vector<KyHvacBranchDef>;
