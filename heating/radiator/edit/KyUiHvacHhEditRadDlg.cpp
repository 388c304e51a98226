/*
 * Shows what several radiators have in common and writes back the fields that hold one answer. The
 * constructor drops ids that do not open as radiators, ShowRadiatorValues folds the rest into the
 * three number edits and the model combo, and ApplyToRadiators reads these again on OK. A field
 * whose values differ shows kVaries, and while that text stands each radiator keeps its own value.
 */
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

CString TextOf(double value) {
    return NT::ftoa(value, 2, false);
}

}  // namespace

void KyUiHvacHhEditRadDlg::CommonValue::Show(double value) {
    m_shown = value;
    m_edit.SetText(TextOf(value));
}

// Compares with the first value, which stays in m_shown even after the edit has turned to kVaries.
void KyUiHvacHhEditRadDlg::CommonValue::Include(double value) {
    if (!m_shown)
        Show(value);
    else if (!NT::IsEqual(*m_shown, value))
        m_edit.SetText(kVaries);
}

std::optional<double> KyUiHvacHhEditRadDlg::CommonValue::Value() const {
    if (m_edit.Text() == kVaries)
        return std::nullopt;
    return m_shown && m_edit.Text() == TextOf(*m_shown) ? *m_shown : m_edit.GetDoubleValue();
}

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
            {"热负荷(W):", m_heatLoad.Edit(),
             AddButton(kRoomButton, "...", [this] { PickRoom(); }).Tip("从图中的房间提取")},
            {"房间温度(℃):", m_temperature.Edit()},
            {"相对本层底标高(m):", m_elevation.Edit()},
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
        m_elevation.Include(radiator->GetLocation().z / kMmPerMetre);
        m_heatLoad.Include(radiator->GetHeatLoad());
        m_temperature.Include(radiator->GetRoomTemperature());
        m_modelsDiffer = m_modelsDiffer || radiator->GetModel() != model;
    }
    // The combo gets a copy, so a model that only the drawing uses does not enter m_models, the
    // list that ManageTypes edits.
    CStringArray models = m_models;
    AddModel(models, model);
    ShowModels(models, m_modelsDiffer ? CString(kVaries) : model);
}

void KyUiHvacHhEditRadDlg::ShowModels(CStringArray models, const CString& selected) {
    // The marker stays on offer while the models differ, so the user can go back to leaving them
    // alone.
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
    // Show also replaces a kVaries marker, so OK then gives the picked values to the radiators. A
    // failed pick changes neither edit.
    if (double load = 0, temperature = 0; NT::GetSelHvacSpaceWinData(load, temperature)) {
        m_heatLoad.Show(load);
        m_temperature.Show(temperature);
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
        if (const auto celsius = m_temperature.Value())
            radiator->SetRoomTemperature(*celsius);
        if (const auto watts = m_heatLoad.Value())
            radiator->SetHeatLoad(*watts);
        if (m_model.Text() != kVaries)
            radiator->SetModel(m_model.Text());
    }
    // One call for the whole set, after the loop: where pipes of two radiators meet at a corner,
    // the corner gets the mean rise only if both radiators go through the same PipeLift. An entry
    // of 0.15 m goes in as 150 mm.
    if (const auto metres = m_elevation.Value())
        MoveRadiatorsToElevation(writable, *metres * kMmPerMetre);
}
