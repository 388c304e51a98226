#pragma once

#include <span>

#include "heating/equipment/EquipmentLayoutData.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// A folder of a library, or with `model` one of its items.
struct LibraryNode {
    CString name;
    std::vector<LibraryNode> children;
    std::optional<ModelKey> model;
};

// One kind of equipment, such as indoor units: all that the dialogs and the jig of this folder need to know of it.
class EquipmentKind {
public:
    struct Traits {
        CString name;  // of the equipment, and in titles
        EquipType type;
        SystemId system;
        SystemId pipeSystem;     // of its pipes and of its label
        CString familyName;      // in titles and messages, such as "多联机设备"
        CString libraryFolder;   // the category in the equipment library
        CString blockParameter;  // the library parameter that names the 2D block
        CString historyGroup;
        CString commonListKey;
        bool selectsByLoad;
        bool editNeedsDefinition = false;  // an edit of a unit whose block has no stored definition stops
        double elevation = 0;              // m, until the user gives one
    };

    explicit EquipmentKind(Traits traits) : traits(std::move(traits)) {}
    virtual ~EquipmentKind() = default;

    // The root is named like the kind, and its children are the manufacturers. Both are read once.
    const LibraryNode& Library() const;
    const std::vector<ModelKey>& Models() const;
    // The first model with that manufacturer and name.
    std::optional<EquipmentData> FindModel(const CString& listEntry) const;
    // Empty for a name that would leave the library's folder.
    CString BlockPath(const CString& blockName) const { return LibraryBlockPath(traits.libraryFolder, blockName); }

    // The commonly used models, as list entries. Until a list is stored they are the first of the library.
    CStringArray CommonModels() const;
    void StoreCommonModels(const CStringArray& entries) const;

    // The default value that keeps the last angle of placing.
    virtual CString AngleKey() const { return traits.historyGroup + "\\ANGLE"; }

    // With its block's ports, or with none when the block has no definition.
    virtual std::optional<EquipmentData> ReadModel(const ModelKey& key) const = 0;
    // An unknown model gives the same labels, with default values.
    virtual ModelParameters ParameterRows(const ModelKey& key) const = 0;
    virtual ModelParameters TableColumns(const ModelKey& key) const = 0;  // manufacturer and model come first

    // The stored definition of the record's 2D block. Writing stores it for the record's length, width and height.
    virtual bool ReadPorts(EquipmentData& data) const = 0;
    virtual bool WritePorts(const EquipmentData& data) const = 0;
    // Whether two units of this kind and of one 2D block have one definition.
    virtual bool ShareDefinition(const KyDbHvacPipeEquipment& a, const KyDbHvacPipeEquipment& b) const = 0;
    // Adds what a unit's ports take from its model rather than from the stored definition.
    virtual void CompletePorts(EquipmentData& /*data*/) const {}

    // Between a unit in the drawing and the records. These do what all kinds share.
    virtual ModelKey ModelOf(const KyDbHvacPipeEquipment& unit) const;
    virtual void SetModel(KyDbHvacPipeEquipment& unit, const ModelKey& key) const;
    virtual void ReadDiameters(const KyHvacEquipPortDef& definition, PipePort& port) const;
    virtual void WriteDiameters(const PipePort& port, KyHvacEquipPortDef& definition) const;

    const Traits traits;

protected:
    static constexpr int kDiameterDecimals = 3;

    virtual std::vector<LibraryNode> ReadManufacturers() const = 0;

private:
    mutable std::optional<LibraryNode> m_library;
    mutable std::vector<ModelKey> m_models;
};

using EquipmentKinds = std::span<const EquipmentKind* const>;

// Null when none is of that type.
const EquipmentKind* FindKind(EquipmentKinds kinds, EquipType type);
// For a selection of equipment of these types.
ResBufList EquipmentFilter(const std::vector<EquipType>& types);
ResBufList EquipmentFilter(EquipmentKinds kinds);
