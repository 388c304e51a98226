/*
 * Keeps a branch's two directions at unit length and tracks whether its location and back length
 * are its own or the fitting's. The plain setters raise an own flag, after which the default
 * setters leave that value alone; the flags are visited together with the values they guard.
 */
#include "platform/hvac/core/KyHvacBranchDef.h"

void KyHvacBranchDef::SetLocation(const AcGePoint3d& location) {
    m_location = location;
    m_ownLocation = true;
}

void KyHvacBranchDef::SetBackLength(double length) {
    m_backLength = length;
    m_ownBackLength = true;
}

void KyHvacBranchDef::SetBranchVector(const AcGeVector3d& vector) {
    if (!vector.isZeroLength())
        m_vector = vector.normal();
}

void KyHvacBranchDef::SetNormalVector(const AcGeVector3d& normal) {
    if (!normal.isZeroLength())
        m_normal = normal.normal();
}

void KyHvacBranchDef::SetDefaultLocation(const AcGePoint3d& location) {
    if (!m_ownLocation)
        m_location = location;
}

void KyHvacBranchDef::SetDefaultBackLength(double length) {
    if (!m_ownBackLength)
        m_backLength = length;
}

void KyHvacBranchDef::TransformBy(const AcGeMatrix3d& matrix) {
    m_location = matrix * m_location;
    // Passes through the setter to stay a unit vector under a scaling matrix, since
    // GetBackEndPoint multiplies it by the back length.
    SetBranchVector(matrix * m_vector);
    SetNormalVector(matrix * m_normal);
}

void KyHvacBranchDef::VisitFields(FieldTable& fields) {
    fields("vector", m_vector)("normal", m_normal)("shape", m_shape)("width", m_width)("height", m_height);
    fields("ownLocation", m_ownLocation)("location", m_location);
    fields("ownBackLength", m_ownBackLength)("backLength", m_backLength);
}
