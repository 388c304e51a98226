#pragma once

#include "platform/hvac/core/KyDbPipeEntity.h"

// A part that stands at one place: a fitting, a valve or a piece of equipment.
class KyDbPipeEquipmentBase : public KyDbPipeEntity {
    DB_BASE_CLASS(KyDbPipeEquipmentBase)

    const AcGePoint3d& GetLocation() const { return m_location; }
    void SetLocation(const AcGePoint3d& location) { Set(m_location, location); }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { Set(m_name, name); }

    // One curve for each branch or port, in their order; its end point is where a member joins.
    virtual std::vector<CurvePath> GetBranchCurves() const { return {}; }
    std::vector<CurvePath> GetAllPipeCurves() const override { return GetBranchCurves(); }
    CurvePath GetCarrierPath() const override { return CurveSegment::Line(m_location, m_location); }

    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;
    // Those of the picture, the location and the branches.
    AcDbExtents getGeomExtents() const override;
    void getOsnapPoints(std::vector<SnapPoint>& points) const override;

protected:
    using KyDbPipeEntity::KyDbPipeEntity;

private:
    AcGePoint3d m_location;
    CString m_name;
};

// A fitting or a valve.
class KyDbPipeNodeBase : public KyDbPipeEquipmentBase {
    DB_BASE_CLASS(KyDbPipeNodeBase)

    // The reactor makes automatic nodes, and replaces or erases them as their junctions change.
    bool IsAutoNode() const { return m_autoNode; }
    void SetAutoNode(bool automatic) { Set(m_autoNode, automatic); }

    void VisitFields(FieldTable& fields) override;

protected:
    using KyDbPipeEquipmentBase::KyDbPipeEquipmentBase;

private:
    bool m_autoNode = false;
};
