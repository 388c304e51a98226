#pragma once

#include "heating/floor/manifold/SFhFjSqData.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// The preview of a manifold with its pipes and valves, which follow it at the next BuildFjsq.
class KyDrawFJSQJigEntity : public KyDbEntity {
    DB_CLASS(KyDrawFJSQJigEntity)

    KyDrawFJSQJigEntity();

    const KyDbHvacPipeEquipment& Manifold() const { return m_manifold; }
    void SetPosition(const AcGePoint3d& position) { m_manifold.SetLocation(position); }
    void SetAngle(double angle) { m_manifold.SetAngle(GetStdAngle(angle)); }
    // Mirrors it about its long axis, about its short one, or both.
    void FlipFjsq(bool along, bool across);

    void BuildFjsq(const SFhFjSqData& data);
    // Appends a copy of everything to the drawing.
    void AppendEntities(const AcGeVector3d& offset) const;

    void Explode2d(EntityList& parts) const override;

private:
    KyDbHvacPipeEquipment m_manifold;
    std::vector<std::shared_ptr<const AcDbEntity>> m_pipesAndValves;
};
