#include "heating/fancoil/FanCoilKinds.h"

#include "heating/fancoil/OrvoKTFCUManager.h"

namespace {

OrvoKTFCUManager& Manager() {
    return OrvoKTFCUManager::GetInstance();
}

class FcuEquipmentKind : public EquipmentKind {
public:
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
                         .selectsByLoad = kind == FcuKind::FanCoil}),
          m_kind(kind) {}

    CString AngleKey() const override { return "HVAC\\KT\\FCU\\FCUBZ\\ANGLE"; }

    std::optional<EquipmentData> ReadModel(const ModelKey& key) const override {
        return Manager().GetFCUData(m_kind, key);
    }

    ModelParameters ParameterRows(const ModelKey& key) const override {
        return Manager().GetFCUData(m_kind, key).value_or(SKTFCUEquipData(m_kind, key)).ParameterRows();
    }

    ModelParameters TableColumns(const ModelKey& key) const override {
        ModelParameters columns;
        for (const ModelParameter& row : ParameterRows(key)) {
            if (row.group != "图块")
                columns.push_back({.label = row.label, .value = row.value});
        }
        return columns;
    }

    bool ReadPorts(EquipmentData& data) const override {
        return Manager().GetFCUConnectData(m_kind, data.factoryName, data.block2DName, data);
    }

    bool WritePorts(const EquipmentData& data) const override { return Manager().AddOrModifyFCUConnectData(data); }

    bool ShareDefinition(const KyDbHvacPipeEquipment& a, const KyDbHvacPipeEquipment& b) const override {
        return a.GetFactoryName() == b.GetFactoryName();
    }

private:
    std::vector<LibraryNode> ReadManufacturers() const override {
        std::vector<LibraryNode> makers;
        for (const CString& factory : Manager().GetAllFactoryName(m_kind)) {
            makers.push_back({factory});
            for (const CString& model : Manager().GetAllFCUName(m_kind, factory))
                makers.back().children.push_back({model, {}, ModelKey{.factoryName = factory, .modelName = model}});
        }
        return makers;
    }

    FcuKind m_kind;
};

}  // namespace

EquipmentKinds FanCoilKinds() {
    static const FcuEquipmentKind fanCoil(FcuKind::FanCoil, EquipType::FanCoil, "FCU");
    static const FcuEquipmentKind conditioner(FcuKind::AirConditioner, EquipType::AirConditioner, "AIRCONDITIONER");
    static const FcuEquipmentKind pump(FcuKind::WaterPump, EquipType::WaterPump, "WATERPUMP");
    static const EquipmentKind* const kinds[] = {&fanCoil, &conditioner, &pump};
    return kinds;
}
