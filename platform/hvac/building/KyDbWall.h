#pragma once

#include "platform/drawing/KyDbEntity.h"

// A straight or curved wall. Its two widths lie to the left and to the right of its base line.
class KyDbWall : public KyDbEntity {
    DB_CLASS(KyDbWall)

    static constexpr char kDxfName[] = "PELK_WALL";

    // The sweep is in radians, counter-clockwise; 0 for a straight wall.
    KyDbWall(const AcGePoint3d& start = {}, const AcGePoint3d& end = {}, double leftWidth = 0, double rightWidth = 0,
             double sweep = 0)
        : m_start(start), m_end(end), m_sweep(sweep), m_leftWidth(leftWidth), m_rightWidth(rightWidth) {}

    double GetWidth() const { return m_leftWidth + m_rightWidth; }
    // Midway between the two faces.
    CurveSegment GetCentreLine() const { return Beside((m_leftWidth - m_rightWidth) / 2); }

    CurvePath path() const override { return Beside(0); }
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    bool OnFieldsRead() override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

private:
    // The base line, moved to the left.
    CurveSegment Beside(double distance) const;

    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_sweep;
    double m_leftWidth;
    double m_rightWidth;
};
