#include "heating/radiator/edit/KyUiHvacHhEditRadDlg.h"

#include "companions/pipekeeper/Rooms.h"
#include "heating/radiator/edit/CommonModels.h"
#include "heating/radiator/edit/KyUiHvacThRadTypeManagerDlg.h"
#include "heating/radiator/edit/RadiatorElevation.h"
#include "kernel/equipment/radiator/RadiatorParts.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

enum {
    kModelCombo = 215,
    kHeatLoadEdit = 220,
    kTemperatureEdit,
    kRoomButton,
    kTypesButton = 228,
    kElevationEdit = 236
};

constexpr char kVaries[] = "*多种*";

void ShowCommonValue(ui::NumberEdit& edit, double value) {
    if (edit.Text().IsEmpty())
        edit.SetDoubleValue(value);
    else if (!NT::IsEqual(edit.GetDoubleValue(), value))
        edit.SetText(kVaries);
}

}  // namespace

KyUiHvacHhEditRadDlg::KyUiHvacHhEditRadDlg(const AcDbObjectIdArray& ids)
    : KyUiDialog("散热器编辑"),
      m_radiators(ids),
      m_models(LoadCommonModels({SystemId::HouseholdHeating, SystemId::BuildingHeating})),
      m_model(AddCombo(kModelCombo, m_models)),
      m_elevation(AddNumber(kElevationEdit)),
      m_heatLoad(AddNumber(kHeatLoadEdit)),
      m_temperature(AddNumber(kTemperatureEdit)) {
    std::erase_if(m_radiators, [](AcDbObjectId id) { return !OpenRadiator(id); });
}

void KyUiHvacHhEditRadDlg::OnInitDialog() {
    using namespace ui;
    SetLayout({
        Form({
            {"散热器类型：", m_model, AddButton(kTypesButton, "类型管理", [this] { ManageTypes(); })},
            {"热负荷(W):", m_heatLoad, AddButton(kRoomButton, "...", [this] { PickRoom(); }).Tip("从图中的房间提取")},
            {"房间温度(℃):", m_temperature},
            {"相对本层底标高(m):", m_elevation},
        }),
        OkCancel(),
    });
    ShowRadiatorValues();
}

void KyUiHvacHhEditRadDlg::ShowRadiatorValues() {
    if (m_radiators.empty())
        return m_model.SetIndex(-1);
    const CString model = OpenRadiator(m_radiators.front())->GetModel();
    for (const AcDbObjectId id : m_radiators) {
        const auto radiator = OpenRadiator(id);
        ShowCommonValue(m_elevation, radiator->GetLocation().z / kMmPerMetre);
        ShowCommonValue(m_heatLoad, radiator->GetHeatLoad());
        ShowCommonValue(m_temperature, radiator->GetRoomTemperature());
        m_modelsDiffer = m_modelsDiffer || radiator->GetModel() != model;
    }
    CStringArray models = m_models;
    AddModel(models, model);
    ShowModels(models, m_modelsDiffer ? CString(kVaries) : model);
}

void KyUiHvacHhEditRadDlg::ShowModels(CStringArray models, const CString& selected) {
    if (m_modelsDiffer)
        models.push_back(kVaries);
    m_model.SetItems(models);
    m_model.SetIndex(std::max(IndexOfModel(models, selected), 0));
}

void KyUiHvacHhEditRadDlg::ManageTypes() {
    if (KyUiHvacThRadTypeManagerDlg::Edit(m_models))
        ShowModels(m_models, m_model.Text());
}

void KyUiHvacHhEditRadDlg::PickRoom() {
    BeginEditorCommand();
    if (double load = 0, temperature = 0; NT::GetSelHvacSpaceWinData(load, temperature)) {
        m_heatLoad.SetDoubleValue(load);
        m_temperature.SetDoubleValue(temperature);
    }
    CompleteEditorCommand();
}

void KyUiHvacHhEditRadDlg::OnOK() {
    ApplyToRadiators();
    KyUiDialog::OnOK();
}

void KyUiHvacHhEditRadDlg::ApplyToRadiators() {
    AcDbObjectIdArray writable;
    for (const AcDbObjectId id : m_radiators) {
        const auto radiator = OpenForWrite<KyDbHvacPipeEquipment>(id);
        if (!radiator)
            continue;
        writable.push_back(id);
        if (m_temperature.Text() != kVaries)
            radiator->SetRoomTemperature(m_temperature.GetDoubleValue());
        if (m_heatLoad.Text() != kVaries)
            radiator->SetHeatLoad(m_heatLoad.GetDoubleValue());
        if (m_model.Text() != kVaries)
            radiator->SetModel(m_model.Text());
    }
    if (m_elevation.Text() != kVaries)
        MoveRadiatorsToElevation(writable, m_elevation.GetDoubleValue() * kMmPerMetre);
}
