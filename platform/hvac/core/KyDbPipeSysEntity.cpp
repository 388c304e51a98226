/*
 * Carries the system data of a part and links it to the drawing's reactor and display switch. Once
 * appended, a part reports itself to KyDbReactorAndData, which later answers which objects are
 * attached to it. Filter values and the shown line width are worked out on request from the saved
 * fields.
 */
#include "platform/hvac/core/KyDbPipeSysEntity.h"

#include "platform/hvac/attached/KyDbPipeAttachEntity.h"
#include "platform/hvac/core/HvacDisplay.h"
#include "platform/hvac/network/KyReactors.h"

DB_DEFINE_BASE_CLASS(KyDbPipeSysEntity, KyDbEntity)

void KyDbPipeSysEntity::SetNormal(const AcGeVector3d& normal) {
    // A zero vector has no direction, so it is ignored and the old normal stays.
    if (!normal.isZeroLength())
        Set(m_normal, normal.normal());
}

AcDbObjectIdArray KyDbPipeSysEntity::GetAttachObjectId() const {
    return database() ? KyDbReactorAndData::Of(*database()).AttachedTo(objectId()) : AcDbObjectIdArray();
}

void KyDbPipeSysEntity::RemoveAttachObject(AcDbObjectId attached) {
    // The label or other object is detached only while this entity is its subject, so a stale id
    // cannot cut its tie to another part.
    if (const auto* entity = Peek<KyDbPipeAttachEntity>(attached); entity && entity->GetSubjectId() == objectId())
        OpenForUpkeep<KyDbPipeAttachEntity>(attached)->Detach();
}

void KyDbPipeSysEntity::VisitFields(FieldTable& fields) {
    KyDbEntity::VisitFields(fields);
    fields("systemId", m_systemId)("systemName", m_systemName)("inDiagram", m_sysDrawing);
    fields("material", m_material)("normal", m_normal)("lineWidth", m_sideLineWidth);
}

std::optional<resbuf> KyDbPipeSysEntity::filterValue(int groupCode) const {
    if (groupCode == kFilterSystemId)
        return resbuf(kFilterSystemId, static_cast<int>(m_systemId));
    if (groupCode == kFilterSystemName)
        return resbuf(kFilterSystemName, m_systemName);
    // Parts without a filter kind give no value for this code.
    if (const auto kind = GetFilterKind(); kind && groupCode == kFilterKind)
        return resbuf(kFilterKind, *kind);
    return std::nullopt;
}

void KyDbPipeSysEntity::OnAppended() {
    KyDbReactorAndData::Of(*database()).NoteAppended(objectId());
}

double KyDbPipeSysEntity::GetShownLineWidth() const {
    // 0 stands for no width, either because none is set or because the drawing's switch is off.
    // The switch is asked only when there is a width.
    return m_sideLineWidth > 0 && KyDbGetHvacShowLineWeight(homeDatabase()) ? GetSideLineWidth(true) : 0;
}
