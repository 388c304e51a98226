#pragma once

#include "platform/hvac/core/KyDbPipeSysEntity.h"

// A label or a flange. At the reactor's Update it follows its subject, unless it has been moved itself; it passes to
// the piece under it when the subject was cut or erased, and is erased when an erased subject leaves no such piece.
class KyDbPipeAttachEntity : public KyDbPipeSysEntity {
    DB_BASE_CLASS(KyDbPipeAttachEntity)

    // Replaces the former subject. The subject must be in the drawing; this entity need not be yet.
    void Attach(AcDbObjectId subject, const AcGePoint3d& point);
    void Detach() { Set(m_subject, AcDbObjectId()); }
    AcDbObjectId GetSubjectId() const { return m_subject; }

    // The point on the subject; the location until one is set.
    const AcGePoint3d& GetAttachPoint() const { return m_hasAttachPoint ? m_attachPoint : m_location; }
    void SetAttachPoint(const AcGePoint3d& point);
    const AcGePoint3d& GetLocation() const { return m_location; }
    void SetLocation(const AcGePoint3d& location) { Set(m_location, location); }

    // Takes again what it shows of its subject. It changes, and asks for write access, only when that differs.
    virtual void UpdateFromSubject(const KyDbPipeSysEntity& subject) = 0;

    CurvePath GetCarrierPath() const override { return CurveSegment::Line(m_location, m_location); }
    void VisitFields(FieldTable& fields) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) override;

protected:
    using KyDbPipeSysEntity::KyDbPipeSysEntity;

    void OnAppended() override;

private:
    AcDbObjectId m_subject;
    AcGePoint3d m_attachPoint;
    bool m_hasAttachPoint = false;
    AcGePoint3d m_location;
};
