/*
 * Holds what the kinds of equipment share: a library read on first use, the list of commonly used
 * models, and the default transfer of model and diameters to and from a unit. Lookups go through
 * Models(), which loads the library tree and the flat list together. List entries of the form
 * model|manufacturer are the key that ties the stored list, the library and a placed unit to each
 * other.
 */
#include "heating/equipment/EquipmentKind.h"

#include "platform/base/DefaultValues.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/SystemLayers.h"

namespace {

constexpr size_t kFirstCommonModels = 11;
const char* const kDiameterKey = "管径";

// Walks depth first, a node before its children, so the flat list keeps the order of the tree.
// FindModel and the fallback in CommonModels depend on that order.
void CollectModels(const LibraryNode& node, std::vector<ModelKey>& models) {
    if (node.model)
        models.push_back(*node.model);
    for (const LibraryNode& child : node.children)
        CollectModels(child, models);
}

}  // namespace

const LibraryNode& EquipmentKind::Library() const {
    if (!m_library) {
        // Both caches are filled in this one branch; m_models has no flag of its own and is valid
        // only once m_library is set.
        m_library = LibraryNode{traits.name, ReadManufacturers()};
        CollectModels(*m_library, m_models);
    }
    return *m_library;
}

const std::vector<ModelKey>& EquipmentKind::Models() const {
    Library();
    return m_models;
}

std::optional<EquipmentData> EquipmentKind::FindModel(const CString& listEntry) const {
    const auto found = std::ranges::find(Models(), listEntry, &ModelKey::ListEntry);
    return found == Models().end() ? std::nullopt : ReadModel(*found);
}

CStringArray EquipmentKind::CommonModels() const {
    CString stored;
    HVAC::GetDefaultValue(traits.commonListKey, stored);
    CStringArray entries = stored.Split(";");
    if (!entries.empty())
        entries.pop_back();  // each entry is followed by a semicolon
    // Nothing was stored, so the first models of the library stand in, at most 11 and fewer in a
    // smaller library. They are not written back.
    if (entries.empty()) {
        for (size_t i = 0; i < std::min(Models().size(), kFirstCommonModels); ++i)
            entries.push_back(Models()[i].ListEntry());
    }
    return entries;
}

void EquipmentKind::StoreCommonModels(const CStringArray& entries) const {
    // The closing semicolon is what CommonModels() drops again: two entries are stored as
    // "a|x;b|y;".
    HVAC::SetDefaultValue(traits.commonListKey, Join(entries, ";") + ";");
}

ModelKey EquipmentKind::ModelOf(const KyDbHvacPipeEquipment& unit) const {
    // Series and form stay empty, as the unit is asked for neither. ListEntry() of the result
    // still works, since it needs just the two names.
    return {.factoryName = unit.GetFactoryName(), .modelName = unit.GetModel()};
}

void EquipmentKind::SetModel(KyDbHvacPipeEquipment& unit, const ModelKey& key) const {
    unit.SetEquipType(traits.type);
    unit.SetName(traits.name);
    unit.SetFactoryName(key.factoryName);
    unit.SetModel(key.modelName);
    HVAC::SetHvacEntLayer(unit, "", true, traits.system);
}

void EquipmentKind::ReadDiameters(const KyHvacEquipPortDef& definition, PipePort& port) const {
    port.diameter = LeadingDouble(definition.GetExtendData(kDiameterKey));
}

void EquipmentKind::WriteDiameters(const PipePort& port, KyHvacEquipPortDef& definition) const {
    definition.SetDiameter(port.diameter);
    // The diameter goes into the extended data as text too, because ReadDiameters() takes it from
    // there and not from SetDiameter().
    definition.AddExtendData(kDiameterKey, NT::ftoa(port.diameter, kDiameterDecimals, false));
}

const EquipmentKind* FindKind(EquipmentKinds kinds, EquipType type) {
    const auto found = std::ranges::find(kinds, type, [](const EquipmentKind* kind) { return kind->traits.type; });
    return found == kinds.end() ? nullptr : *found;
}

ResBufList EquipmentFilter(const std::vector<EquipType>& types) {
    // The types stand between the two OR marks, so a unit passes when it matches one of them,
    // while the entity name in front must match in any case.
    ResBufList filter{{AcDb::kDxfStart, KyDbHvacPipeEquipment::kDxfName}, {AcDb::kDxfOperator, "<OR"}};
    for (const EquipType type : types)
        filter.emplace_back(kFilterKind, static_cast<int>(type));
    filter.emplace_back(AcDb::kDxfOperator, "OR>");
    return filter;
}

ResBufList EquipmentFilter(EquipmentKinds kinds) {
    std::vector<EquipType> types;
    for (const EquipmentKind* kind : kinds)
        types.push_back(kind->traits.type);
    return EquipmentFilter(types);
}
