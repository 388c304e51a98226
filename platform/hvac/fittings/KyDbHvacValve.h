#pragma once

#include "platform/hvac/core/KyDbPipeEquipmentBase.h"

// A valve sits on the members through its location. It follows the first of them, and goes when none is left.
class KyDbValveBase : public KyDbPipeNodeBase {
    DB_BASE_CLASS(KyDbValveBase)

    const CString& GetValveName() const { return GetName(); }
    void SetValveName(const CString& name) { SetName(name); }
    double GetAngle() const { return m_angle; }  // of the flow, radians
    void SetAngle(double angle) { Set(m_angle, angle); }

    bool ConnectsTo(const KyDbPipeEntity& other) const override;
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    using KyDbPipeNodeBase::KyDbPipeNodeBase;

private:
    double m_angle = 0;
};

// A pipe valve.
class KyDbHvacValve : public KyDbValveBase {
    DB_CLASS(KyDbHvacValve)

    static constexpr char kDxfName[] = "ORVO_VALVE";

    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { Set(m_diameter, diameter); }
    AcDbObjectId GetBlock2D() const { return m_block2d; }
    void SetBlock2D(AcDbObjectId block) { Set(m_block2d, block); }
    void SetBlock3D(AcDbObjectId block) { Set(m_block3d, block); }
    void SetScale2D(double scale) { Set(m_scale, scale); }  // of the plan symbol
    void Set3DLength(double length) { Set(m_length3d, length); }
    void Set3DDiameter(double diameter) { Set(m_diameter3d, diameter); }

    void Explode2d(EntityList& parts) const override;
    void VisitFields(FieldTable& fields) override;

private:
    double m_diameter = 20;
    AcDbObjectId m_block2d;
    AcDbObjectId m_block3d;
    double m_scale = 0.5;
    double m_length3d = 0;
    double m_diameter3d = 0;
};

// The symbol of a valve at the given scale: its block, or without one two triangles.
void DrawValveSymbol(EntityList& parts, AcDbObjectId block, const AcGePoint3d& center, double angle, double scale);
