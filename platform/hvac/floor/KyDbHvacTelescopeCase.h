#pragma once

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"

enum class TelescopeType { Sleeve, Joint };

// An expansion joint in a heated floor, or one of the sleeves through which the pipes pass it. The sleeves are
// attached to their joint, so they move with it and are erased with it.
class KyDbHvacTelescopeCase : public KyDbPipeAttachEntity {
    DB_CLASS(KyDbHvacTelescopeCase)

    static constexpr char kDxfName[] = "ORVO_TELESCOPECASE";

    KyDbHvacTelescopeCase() : KyDbPipeAttachEntity(SystemId::FloorHeating) {}

    TelescopeType GetTelescopeType() const { return m_type; }
    void SetTelescopeType(TelescopeType type) { Set(m_type, type); }
    // Of a joint's line, or of a sleeve's axis.
    const AcGePoint3d& GetStartPoint() const { return m_start; }
    void SetStartPoint(const AcGePoint3d& point) { Set(m_start, point); }
    const AcGePoint3d& GetEndPoint() const { return m_end; }
    void SetEndPoint(const AcGePoint3d& point) { Set(m_end, point); }

    // The measures of a sleeve, which a joint hands to its own: width in the plan, wall thickness, length.
    void SetWidth2D(double width) { Set(m_width, width); }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double thickness) { Set(m_thickness, thickness); }
    double GetLength() const { return m_length; }
    void SetLength(double length) { Set(m_length, length); }
    double GetDiameter() const { return m_diameter; }  // of the pipe in a sleeve

    // Replaces the sleeves of a joint in the drawing: one wherever it crosses a coil or a floor pipe in plan.
    void RefreshTelescopeCase();

    CurvePath path() const override { return CurveSegment::Line(m_start, m_end); }
    CurvePath GetCarrierPath() const override { return path(); }
    void UpdateFromSubject(const KyDbPipeSysEntity&) override {}
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    std::optional<int> GetFilterKind() const override { return static_cast<int>(m_type); }

private:
    void AddSleeves(const CurvePath& pipe, double diameter, AcGePoint3dArray& sleeved) const;

    TelescopeType m_type = TelescopeType::Sleeve;
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_width = 50;
    double m_thickness = 2;
    double m_length = 50;
    double m_diameter = 0;
};
