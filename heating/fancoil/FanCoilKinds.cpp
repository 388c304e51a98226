/*
 * Describes the three kinds of unit to the general equipment code through one class, whose traits
 * depend on the kind and whose lookups pass two flags on to the library manager. FanCoilKinds
 * builds one object of each kind on its first call and keeps them until the program ends, so
 * pointers and references to them stay valid.
 */
#include "heating/fancoil/FanCoilKinds.h"

#include "kernel/equipment/library/OrvoKTFCUManager.h"

namespace {

// A fan coil hangs above a ceiling of common height.
constexpr double kFanCoilElevation = 2.6;  // m

OrvoKTFCUManager& Manager() {
    return *OrvoKTFCUManager::GetInstance();
}

class FcuEquipmentKind : public EquipmentKind {
public:
    // The key shapes the settings paths: "FCU" gives HVAC\KT\FCU\FCUBZ for the history and
    // HVAC\KT\FCU\MANAGER\COMMONFCU for the common list. Only fan coils are selected by load and
    // get the ceiling elevation; the other two get 0.
    FcuEquipmentKind(FcuKind kind, EquipType type, const CString& key)
        : EquipmentKind({.name = LibraryOf(kind).name,
                         .type = type,
                         .system = SystemId::AirConditioningWater,
                         .pipeSystem = SystemId::AirConditioningWater,
                         .familyName = "空调设备",
                         .libraryFolder = LibraryOf(kind).folder,
                         .blockParameter = kFcuBlockParameter,
                         .historyGroup = Format("HVAC\\KT\\%s\\%sBZ", key, key),
                         .commonListKey = Format("HVAC\\KT\\%s\\MANAGER\\COMMON%s", key, key),
                         .selectsByLoad = kind == FcuKind::FanCoil,
                         .elevation = kind == FcuKind::FanCoil ? kFanCoilElevation : 0}),
          m_airConditioner(kind == FcuKind::AirConditioner),
          m_waterPump(kind == FcuKind::WaterPump) {}

    // The path does not depend on the kind, so all three share one remembered angle.
    CString AngleKey() const override { return "HVAC\\KT\\FCU\\FCUBZ\\ANGLE"; }

    // The conversion to EquipmentData keeps the common part of the record and cuts off the fields
    // that only SKTFCUEquipData has. ParameterRows reads the full record for that reason.
    std::optional<EquipmentData> ReadModel(const ModelKey& key) const override {
        SKTFCUEquipData data;
        return Read(key, data) ? std::optional(data) : std::nullopt;
    }

    ModelParameters ParameterRows(const ModelKey& key) const override {
        SKTFCUEquipData data;
        // The key is filled in before the lookup, and the lookup's result is not tested, so rows
        // come back even for a model that is not found.
        static_cast<ModelKey&>(data) = key;
        Read(key, data);
        return data.ParameterRows(FcuKindOf(m_airConditioner, m_waterPump));
    }

    ModelParameters TableColumns(const ModelKey& key) const override {
        ModelParameters columns;
        for (const ModelParameter& row : ParameterRows(key)) {
            // Rows of the block group stay out of the table, and the others lose their group, as
            // only label and value are copied.
            if (row.group != "图块")
                columns.push_back({.label = row.label, .value = row.value});
        }
        return columns;
    }

    // Ports are looked up by maker and 2D block, not by model, so models of one maker with the
    // same block share them. The record supplies the key and also receives the ports.
    bool ReadPorts(EquipmentData& data) const override {
        return Manager().FindConnectData(data.factoryName, data.block2DName, data, m_airConditioner, m_waterPump);
    }

    bool WritePorts(const EquipmentData& data) const override { return Manager().AddOrModifyFCUConnectData(data); }

    // Compares the makers alone; the block, the other half of the key in ReadPorts, plays no part
    // here.
    bool ShareDefinition(const KyDbHvacPipeEquipment& a, const KyDbHvacPipeEquipment& b) const override {
        return a.GetFactoryName() == b.GetFactoryName();
    }

private:
    bool Read(const ModelKey& key, SKTFCUEquipData& data) const {
        return Manager().GetFCUData(key.factoryName, key.modelName, data, m_airConditioner, m_waterPump);
    }

    // Builds a tree of two levels: makers, which carry no model key, and under each its models
    // with the key that ReadModel takes. A maker without models stays in the tree as a node
    // without children.
    std::vector<LibraryNode> ReadManufacturers() const override {
        CStringArray factories;
        Manager().GetAllFactoryName(factories, m_airConditioner, m_waterPump);
        std::vector<LibraryNode> makers;
        for (const CString& factory : factories) {
            CStringArray models;
            Manager().GetAllFCUName(factory, models, m_airConditioner, m_waterPump);
            makers.push_back({factory});
            for (const CString& model : models)
                makers.back().children.push_back({model, {}, ModelKey{.factoryName = factory, .modelName = model}});
        }
        return makers;
    }

    bool m_airConditioner;
    bool m_waterPump;
};

}  // namespace

EquipmentKinds FanCoilKinds() {
    static const FcuEquipmentKind fanCoil(FcuKind::FanCoil, EquipType::FanCoil, "FCU");
    static const FcuEquipmentKind conditioner(FcuKind::AirConditioner, EquipType::AirConditioner, "AIRCONDITIONER");
    static const FcuEquipmentKind pump(FcuKind::WaterPump, EquipType::WaterPump, "WATERPUMP");
    // FanCoilKind uses the value of FcuKind as an index into this array, so both must change
    // together: WaterPump is 2 and must stay third.
    static const EquipmentKind* const kinds[] = {&fanCoil, &conditioner, &pump};
    return kinds;
}
