/*
 * Ties a label or flange to its subject by the subject's id and a point on it, beside the entity's
 * own location. Moving the entity keeps the tie, but an erased subject is let go when the entity
 * is appended.
 */
#include "platform/hvac/attached/KyDbPipeAttachEntity.h"

DB_DEFINE_BASE_CLASS(KyDbPipeAttachEntity, KyDbPipeSysEntity)

void KyDbPipeAttachEntity::Attach(AcDbObjectId subject, const AcGePoint3d& point) {
    SetAttachPoint(point);
    Set(m_subject, subject);
}

void KyDbPipeAttachEntity::SetAttachPoint(const AcGePoint3d& point) {
    Set(m_attachPoint, point);
    // From here on GetAttachPoint returns this point and no longer follows the location.
    m_hasAttachPoint = true;
}

void KyDbPipeAttachEntity::VisitFields(FieldTable& fields) {
    KyDbPipeSysEntity::VisitFields(fields);
    fields("subject", m_subject)("hasAttachPoint", m_hasAttachPoint)("attachPoint", m_attachPoint);
    fields("location", m_location);
}

Acad::ErrorStatus KyDbPipeAttachEntity::transformBy(const AcGeMatrix3d& matrix) {
    SetLocation(matrix * m_location);
    // Mapped even while no point is set, as GetAttachPoint does not read it then.
    m_attachPoint = matrix * m_attachPoint;
    return Acad::eOk;
}

// A copy that is made to outlive its subject stands on its own.
void KyDbPipeAttachEntity::OnAppended() {
    if (m_subject && m_subject.isErased())
        m_subject = {};
    KyDbPipeSysEntity::OnAppended();
}
