/*
 * Adds a section and a length to the common valve, for use in air ducts; location and angle come
 * from the base class. The setters go through Set, and Explode2d draws the plan symbol from the
 * current measures.
 */
#pragma once

#include "platform/hvac/fittings/KyDbHvacValve.h"

// A damper on a duct. A round one's width is its diameter.
class KyDbHvacDuctValve : public KyDbValveBase {
    DB_CLASS(KyDbHvacDuctValve)

    static constexpr char kDxfName[] = "ORVO_DUCTVALVE";

    KyDbHvacDuctValve() : KyDbValveBase(SystemId::Air) {}

    SectionShape GetSectionShape() const { return m_shape; }
    void SetSectionShape(SectionShape shape) { Set(m_shape, shape); }
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { Set(m_width, width); }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { Set(m_height, height); }
    double GetLength() const { return m_length; }  // along the duct
    void SetLength(double length) { Set(m_length, length); }

    bool CarriesAir() const override { return true; }
    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;

private:
    SectionShape m_shape = SectionShape::Rectangular;
    double m_width = 500;
    // Has no effect on the plan symbol, which reads just width and length.
    double m_height = 250;
    double m_length = 200;
};
