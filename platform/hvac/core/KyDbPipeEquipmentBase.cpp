/*
 * Gives parts that stand at one place their location, name, extents and snap points. Derived
 * classes add their shape through GetBranchCurves, which the extents take in.
 */
#include "platform/hvac/core/KyDbPipeEquipmentBase.h"

DB_DEFINE_BASE_CLASS(KyDbPipeEquipmentBase, KyDbPipeEntity)
DB_DEFINE_BASE_CLASS(KyDbPipeNodeBase, KyDbPipeEquipmentBase)

void KyDbPipeEquipmentBase::VisitFields(FieldTable& fields) {
    KyDbPipeEntity::VisitFields(fields);
    fields("location", m_location)("name", m_name);
}

Acad::ErrorStatus KyDbPipeEquipmentBase::transformBy(const AcGeMatrix3d& matrix) {
    SetLocation(matrix * m_location);
    // SetNormal brings the result back to unit length, so a scaling does not stretch the normal.
    SetNormal(matrix * GetNormal());
    return Acad::eOk;
}

AcDbExtents KyDbPipeEquipmentBase::getGeomExtents() const {
    AcDbExtents box = AcDbEntity::getGeomExtents();
    // Added separately, so the box holds the location even where the picture does not reach it.
    box.addPoint(m_location);
    for (const CurvePath& branch : GetBranchCurves())
        box.addExt(branch.Extents());
    return box;
}

void KyDbPipeEquipmentBase::getOsnapPoints(std::vector<SnapPoint>& points) const {
    // One point under two kinds, so either snap mode finds it.
    points.push_back({SnapPoint::kInsertion, m_location});
    points.push_back({SnapPoint::kNode, m_location});
}

void KyDbPipeNodeBase::VisitFields(FieldTable& fields) {
    KyDbPipeEquipmentBase::VisitFields(fields);
    fields("automatic", m_autoNode);
}
