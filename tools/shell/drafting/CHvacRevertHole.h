#pragma once

#include "kernel/select/OrvoSelect.h"
#include "platform/base/StoredField.h"
#include "platform/drawing/Entities.h"
#include "platform/editor/Jig.h"

// Draws holes that are to be left in a floor slab, round or rectangular, until the user cancels.
class TALMIRO_EXPORT CHvacRevertHole : public AcEdJig {
public:
    void Go();

private:
    // Normal when the hole is ready; Keyword asks for the other shape.
    SelectStatus DrawCircleHole();
    SelectStatus DrawRectHole();
    SelectStatus AskFirstPoint(AcGePoint3d& point);
    // These two are false for Esc.
    bool RotateRectHole();
    bool SetRectHoleData();

    void RotateRectHoleToAngle(double angle);
    void SetRectangle(const AcGePoint3d& corner, const AcGeVector3d& length, const AcGeVector3d& width);
    AcDbPolyline& Rectangle() const { return static_cast<AcDbPolyline&>(*m_hole); }
    AcGePoint3d Pivot() const;
    StoredFields Settings();

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return m_hole.get(); }

    std::unique_ptr<AcDbCurve> m_hole;
    bool m_rectangular = true;
    bool m_fromCentre = true;  // a rectangle's first point is its centre, not a corner
    double m_angle = 0;        // of a rectangle's first side, in the world
    AcGePoint3d m_cursor;
    std::optional<double> m_draggedAngle;  // in the UCS, while the rectangle is being turned
};
