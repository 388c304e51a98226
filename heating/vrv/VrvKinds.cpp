#include "heating/vrv/VrvKinds.h"

#include "heating/vrv/OrvoVRVEquipmentManager.h"
#include "heating/vrv/VrvParameters.h"
#include "platform/base/Numbers.h"

namespace {

const char* const kLiquidKey = "冷媒液管管径";
const char* const kGasKey = "冷媒气管管径";

OrvoVRVEquipmentManager& Manager() {
    return OrvoVRVEquipmentManager::GetInstance();
}

class VrvEquipmentKind : public EquipmentKind {
public:
    VrvEquipmentKind(VrvKind kind, EquipType type, SystemId system, const char* historyGroup, const char* commonListKey)
        : EquipmentKind({.name = VrvKindName(kind),
                         .type = type,
                         .system = system,
                         .pipeSystem = SystemId::Refrigerant,
                         .familyName = "多联机设备",
                         .libraryFolder = VrvLibraryFolder(kind),
                         .blockParameter = kVrvBlockParameter,
                         .historyGroup = historyGroup,
                         .commonListKey = commonListKey,
                         .selectsByLoad = kind != VrvKind::HeatExchanger,
                         .editNeedsDefinition = true}),
          m_kind(kind) {}

    std::optional<EquipmentData> ReadModel(const ModelKey& key) const override {
        return Manager().GetVRVData(m_kind, key);
    }
    ModelParameters ParameterRows(const ModelKey& key) const override { return VrvParameterRows(Record(key)); }
    ModelParameters TableColumns(const ModelKey& key) const override { return VrvTableColumns(Record(key)); }

    bool ReadPorts(EquipmentData& data) const override { return Manager().GetRealSize(m_kind, data.block2DName, data); }
    bool WritePorts(const EquipmentData& data) const override {
        return Manager().AddOrModifyVRVConnectData(m_kind, data);
    }
    bool ShareDefinition(const KyDbHvacPipeEquipment&, const KyDbHvacPipeEquipment&) const override { return true; }

    // Models of several sizes share a block, so the first refrigerant port without diameters takes the model's.
    void CompletePorts(EquipmentData& data) const override {
        const auto port = std::ranges::find_if(data.pipePorts, [](const PipePort& p) {
            return p.IsRefrigerant() && NT::IsEqual(p.liquidDiameter, 0) && NT::IsEqual(p.gasDiameter, 0);
        });
        const CStringArray sizes = Record(data).refrigerantPipeSize.Split("/");
        if (port != data.pipePorts.end() && sizes.size() == 2) {
            port->gasDiameter = LeadingDouble(sizes.front());
            port->liquidDiameter = LeadingDouble(sizes.back());
        }
    }

    ModelKey ModelOf(const KyDbHvacPipeEquipment& unit) const override {
        return {unit.GetFactoryName(), unit.GetVRVSeriesName(), unit.GetVRVDeviceType(), unit.GetModel()};
    }

    void SetModel(KyDbHvacPipeEquipment& unit, const ModelKey& key) const override {
        EquipmentKind::SetModel(unit, key);
        const SVrvEquipmentData data = Record(key);
        unit.SetVRVSeriesName(key.seriesName);
        unit.SetVRVDeviceType(key.formName);
        unit.SetVRVFluesDiameter(data.refrigerantPipeSize);
        if (m_kind == VrvKind::IndoorUnit) {
            unit.SetVRVCondenserDiameter(data.condensatePipeDiameter);
            unit.SetVRVAirOutletSize(data.airOutletSize);
        }
    }

    void ReadDiameters(const KyHvacEquipPortDef& definition, PipePort& port) const override {
        EquipmentKind::ReadDiameters(definition, port);
        port.liquidDiameter = LeadingDouble(definition.GetExtendData(kLiquidKey));
        port.gasDiameter = LeadingDouble(definition.GetExtendData(kGasKey));
        port.ClearUnusedDiameters();
    }

    void WriteDiameters(const PipePort& port, KyHvacEquipPortDef& definition) const override {
        EquipmentKind::WriteDiameters(port, definition);
        definition.AddExtendData(kLiquidKey, NT::ftoa(port.liquidDiameter, kDiameterDecimals, false));
        definition.AddExtendData(kGasKey, NT::ftoa(port.gasDiameter, kDiameterDecimals, false));
    }

private:
    SVrvEquipmentData Record(const ModelKey& key) const {
        return Manager().GetVRVData(m_kind, key).value_or(SVrvEquipmentData{{key}, m_kind});
    }

    std::vector<LibraryNode> ReadManufacturers() const override {
        std::vector<LibraryNode> makers;
        for (const CString& factory : Manager().GetAllFactoryName(m_kind)) {
            makers.push_back({factory});
            for (const CString& series : Manager().GetAllSeriesName(m_kind, factory))
                makers.back().children.push_back({series, ReadSeries(factory, series)});
        }
        return makers;
    }

    // Drawings hold one blank as the form of the kinds that have none.
    std::vector<LibraryNode> ReadSeries(const CString& factory, const CString& series) const {
        std::vector<LibraryNode> forms;
        for (const CString& form : Manager().GetAllFormName(m_kind, factory, series))
            forms.push_back({form, ReadModels({factory, series, form})});
        return forms.empty() ? ReadModels({factory, series, m_kind == VrvKind::IndoorUnit ? "" : " "}) : forms;
    }

    std::vector<LibraryNode> ReadModels(ModelKey key) const {
        std::vector<LibraryNode> models;
        for (const CString& model : Manager().GetAllModelName(m_kind, key)) {
            key.modelName = model;
            models.push_back({.name = model, .model = key});
        }
        return models;
    }

    VrvKind m_kind;
};

}  // namespace

EquipmentKinds VrvKinds() {
    static const VrvEquipmentKind indoor(VrvKind::IndoorUnit, EquipType::IndoorUnit, SystemId::Refrigerant,
                                         "HVAC\\VRV\\INDOORUNIT\\INDOORUNITBZ",
                                         "HVAC\\VRV\\INDOORUNIT\\MANAGER\\COMMONINDOORUNIT");
    static const VrvEquipmentKind outdoor(VrvKind::OutdoorUnit, EquipType::OutdoorUnit, SystemId::Refrigerant,
                                          "HVAC\\VRV\\OUTDOORUNIT\\OUTDOORUNITBZ",
                                          "HVAC\\VRV\\OUTDOORUNIT\\MANAGER\\COMMONOUTDOORUNIT");
    static const VrvEquipmentKind exchanger(VrvKind::HeatExchanger, EquipType::HeatExchanger, SystemId::Air,
                                            "HVAC\\VRV\\SWITCHUNIT\\SWITCHUNITBZ",
                                            "HVAC\\VRV\\SWITCHUNIT\\MANAGER\\COMMONSWITCHUNITUNIT");
    static const EquipmentKind* const kinds[] = {&indoor, &outdoor, &exchanger};
    return kinds;
}
