#include "heating/floor/manifold/KyDrawFJSQJigEntity.h"

#include "heating/floor/manifold/ManifoldParts.h"
#include "heating/floor/manifold/ManifoldPorts.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"

DB_DEFINE_BASE_CLASS(KyDrawFJSQJigEntity, KyDbEntity)

KyDrawFJSQJigEntity::KyDrawFJSQJigEntity() {
    m_manifold.SetEquipType(EquipType::Manifold);
    m_manifold.SetSystemId(SystemId::FloorHeating);
    HVAC::SetHvacEntLayer(m_manifold, "", true, SystemId::FloorHeating);
}

void KyDrawFJSQJigEntity::FlipFjsq(bool along, bool across) {
    const AcGeMatrix3d frame = m_manifold.GetPlacement();
    if (along)
        m_manifold.transformBy(AcGeMatrix3d::mirroring(frame.origin, frame.xAxis));
    if (across)
        m_manifold.transformBy(AcGeMatrix3d::mirroring(frame.origin, frame.yAxis));
}

void KyDrawFJSQJigEntity::BuildFjsq(const SFhFjSqData& data) {
    const ManifoldPorts ports = BuildManifoldPorts(data, OutletRow::New).ports;
    ShapeManifold(m_manifold, data, ports);
    m_pipesAndValves.clear();
    std::ranges::move(MakeManifoldPipes(m_manifold, data, ports), std::back_inserter(m_pipesAndValves));
}

void KyDrawFJSQJigEntity::AppendEntities(const AcGeVector3d& offset) const {
    EntityList parts;
    Explode2d(parts);
    for (auto& part : parts) {
        part->transformBy(AcGeMatrix3d::translation(offset));
        AddToCurrentSpace(std::move(part));
    }
}

void KyDrawFJSQJigEntity::Explode2d(EntityList& parts) const {
    parts.push_back(m_manifold.clone());
    for (const auto& part : m_pipesAndValves)
        parts.push_back(part->clone());
}
