/*
 * Looks up a port's named texts, and passes each of its fields under a name to a field table.
 */
#include "platform/hvac/equipment/KyHvacEquipPortDef.h"

// Uses find because operator[] would add missing names and cannot run on a const map.
CString KyHvacEquipPortDef::GetExtendData(const CString& name) const {
    const auto found = m_extendData.find(name);
    return found == m_extendData.end() ? CString() : found->second;
}

void KyHvacEquipPortDef::VisitFields(FieldTable& fields) {
    fields("name", m_name)("systemName", m_systemName)("material", m_material)("type", m_type);
    fields("start", m_start)("direction", m_direction)("length", m_length)("spacing", m_spacing);
    fields("diameter", m_diameter)("shape", m_shape)("width", m_width)("height", m_height)("data", m_extendData);
}
