/*
 * Holds what connected parts have in common: their looks, insulation and optional numbers.
 * Connections are not stored here but asked of the database's KyDbReactorAndData, so a part
 * outside a database has none. SetSystemFrom copies the shared properties from another part, and
 * HasSystemOf compares two parts by them.
 */
#include "platform/hvac/core/KyDbPipeEntity.h"

#include "platform/hvac/network/KyReactors.h"

DB_DEFINE_BASE_CLASS(KyDbPipeEntity, KyDbPipeSysEntity)

AcDbObjectIdArray KyDbPipeEntity::GetConnectEnt(const AcRxClass* type) const {
    if (!database())
        return {};
    AcDbObjectIdArray ids = KyDbReactorAndData::Of(*database()).ConnectedTo(objectId());
    // The records hold only ids, so those that no longer open, or are of another class, are
    // dropped here.
    std::erase_if(ids, [&](AcDbObjectId id) {
        const AcDbObject* other = Peek<AcDbObject>(id);
        return !other || !other->isKindOf(type);
    });
    return ids;
}

void KyDbPipeEntity::RemoveConnectEnt(AcDbObjectId other) {
    if (database())
        KyDbReactorAndData::Of(*database()).Disconnect(objectId(), other);
}

// A new shared property has to be added here and to the tuple in HasSystemOf, or a copy and a
// comparison will not agree on it.
void KyDbPipeEntity::SetSystemFrom(const KyDbPipeEntity& other) {
    setPropertiesFrom(other);
    SetSystemId(other.GetSystemId());
    SetSystemName(other.GetSystemName());
    SetSysDrawingEnt(other.IsSysDrawingEnt());
    SetMaterial(other.GetMaterial());
    SetSideLineWidth(other.GetSideLineWidth());
    m_singleLine = other.m_singleLine;
    m_connectType = other.m_connectType;
    m_endLine = other.m_endLine;
    m_axisLine = other.m_axisLine;
    m_insulated = other.m_insulated;
    m_insulationThickness = other.m_insulationThickness;
    // If the other part names no insulation material, this one keeps its own.
    if (const auto material = other.GetFieldsValue(kInsulationMaterialField))
        SetFieldsValue(kInsulationMaterialField, *material);
}

bool KyDbPipeEntity::HasSystemOf(const KyDbPipeEntity& other) const {
    const auto system = [](const KyDbPipeEntity& e) {
        return std::tuple(e.traits(), e.GetSystemId(), e.GetSystemName(), e.IsSysDrawingEnt(), e.GetMaterial(),
                          e.GetSideLineWidth(), e.m_singleLine, e.m_connectType, e.m_endLine, e.m_axisLine,
                          e.m_insulated, e.m_insulationThickness);
    };
    // Both sides go through the same lambda, so the tuples cannot differ in order.
    return system(*this) == system(other);
}

void KyDbPipeEntity::VisitFields(FieldTable& fields) {
    KyDbPipeSysEntity::VisitFields(fields);
    fields("singleLine", m_singleLine)("connectType", m_connectType)("endLine", m_endLine)("axisLine", m_axisLine);
    fields("insulated", m_insulated)("insulationThickness", m_insulationThickness)("values", m_values);
}

std::optional<double> KyDbPipeEntity::GetValue(const CString& name) const {
    const auto found = m_values.find(name);
    // A name that was not set gives nothing, which callers can tell from a stored 0.
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

void KyDbPipeEntity::SetValue(const CString& name, double value) {
    // Has to come before the change to the map, as the object must be open for writing.
    assertWriteEnabled();
    m_values[name] = value;
}
