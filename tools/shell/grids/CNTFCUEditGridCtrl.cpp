#include "tools/shell/grids/CNTFCUEditGridCtrl.h"

#include "companions/pipekeeper/CKTFCU.h"
#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"

using ui::Cell;

namespace {

enum {
    kFactoryRow,
    kModelRow,
    kLengthRow,
    kWidthRow,
    kHeightRow,
    kElevationRow,
    kHeatingRow,
    kTotalCoolingRow,
    kSensibleCoolingRow,
    kRatedTotalCoolingRow,
    kRatedSensibleCoolingRow,
    kRatedHeatingRow,
    kFlowRow,
    kPressureDropRow,
};

// From the length's row on.
constexpr struct {
    bool (CKTFCU::*get)(double&) const;
    bool (CKTFCU::*set)(double);
} kNumbers[] = {{&CKTFCU::GetLength, &CKTFCU::SetLength},
                {&CKTFCU::GetWidth, &CKTFCU::SetWidth},
                {&CKTFCU::GetHeight, &CKTFCU::SetHeight},
                {&CKTFCU::GetElevation, &CKTFCU::SetElevation},
                {&CKTFCU::GetHeatingLoad, &CKTFCU::SetHeatingLoad},
                {&CKTFCU::GetTotalCoolingLoad, &CKTFCU::SetTotalCoolingLoad},
                {&CKTFCU::GetSensibleCoolingLoad, &CKTFCU::SetSensibleCoolingLoad}};

constexpr double kKilo = 1000;
constexpr double kSecondsPerHour = 3600;
constexpr double kChilledWaterDensity = 1 - 5.0137 * 5.0137 * 7.590182822535894e-6;  // kg/L at 9 ℃
constexpr double kSameSize = 0.001;

double NumberOfRow(const CKTFCU& unit, int row) {
    double value = 0;
    std::invoke(kNumbers[row - kLengthRow].get, unit, value);
    return value;
}

// A negative X scale is not carried over, but becomes one more flip from left to right.
CString FlipsOf(AcDbObjectId id) {
    CString flips;
    CKTFCU(id).GetReflectedMode(flips);
    if (!NT::CheckFCUIsMirror(id))
        return flips;
    if (!flips.Contains(kFlippedLeftRight))
        return flips + kFlippedLeftRight;
    return flips.Contains(kFlippedUpDown) ? kFlippedUpDown : "";
}

// Returns the new fan coil; or null, with the old one as it was.
AcDbObjectId ReplaceBlock(AcDbObjectId oldId, const CFCUEquipment& model, double length, double width) {
    const CString flips = FlipsOf(oldId);
    const auto old = OpenForWrite<AcDbBlockReference>(oldId);
    if (!old) {
        acutPrintf("\n打开原风机盘管块实体失败!");
        return {};
    }
    auto unit = NT::CreateFCUBlockReference(NT::GetFCUDwgFile(model.block), model.block, length, width);
    if (!unit) {
        acutPrintf("\n无法读取风机盘管图块 %s!", model.block);
        return {};
    }
    const AcGeVector3d scale = unit->scaleFactors() / NT::GetDrawingScale();
    unit->setScaleFactors({scale.x, scale.y, 1});
    unit->setPosition(old->position());
    unit->setRotation(old->rotation());
    unit->setXData(old->xData());
    if (flips.Contains(kFlippedUpDown))
        NT::ReflectedFCUBlockReference(unit.get(), false);
    if (flips.Contains(kFlippedLeftRight))
        NT::ReflectedFCUBlockReference(unit.get(), true);
    if (NT::CheckFCUBlockHaveBz(old.get()))
        NT::AddOrModifyFCUXhBz(unit.get(), model.block, model.model);
    if (old->erase() != Acad::eOk) {
        acutPrintf("\n删除原风机盘管块实体失败!");
        return {};
    }

    const AcDbObjectId id = AddToCurrentSpace(std::move(unit));
    EraseAnonymousBlockIfUnused(old->blockTableRecord());
    CKTFCU record(id);
    record.SetFactoryName(model.factory);
    record.SetName(model.model);
    record.SetReflectedMode(flips);
    return id;
}

}  // namespace

CNTFCUEditGridCtrl::CNTFCUEditGridCtrl(KyUiDialog& dialog, int id) : CNTPropEditGridCtrl(dialog, id, "风机盘管编辑") {
    AddRows({{"厂家", m_model.factory},
             {"型号", Cell::Picker(m_model.model, [this] { PickModel(); }), "勾选型号"},
             {"长(mm)", Cell::Number(NT::ftoa(m_model.length), ui::kPositive), "勾选长"},
             {"宽(mm)", Cell::Number(NT::ftoa(m_model.width), ui::kPositive), "勾选宽"},
             {"高(mm)", Cell::Number(NT::ftoa(m_model.height), ui::kPositive), "勾选高"},
             {"标高(m)", Cell::Number("0"), "勾选标高"},
             {"热负荷(W)", Cell::Number("0"), "勾选热负荷"},
             {"全热冷负荷(W)", Cell::Number("0"), "勾选全热冷负荷"},
             {"显热冷负荷(W)", Cell::Number("0"), "勾选显热冷负荷"},
             // Until a unit or another model is chosen, the library's kW, L/s and kPa stand unconverted.
             {"额度全冷量(W)", NT::ftoa(m_model.totalCooling)},
             {"额定显冷量(W)", NT::ftoa(m_model.sensibleCooling)},
             {"额定制热量(W)", NT::ftoa(m_model.heating)},
             {"水流量(kg/h)", NT::ftoa(m_model.waterFlow)},
             {"水压降(Pa)", NT::ftoa(m_model.waterPressureDrop)}});
}

void CNTFCUEditGridCtrl::PickModel() {
    if (const std::optional<CFCUEquipment> model = NT::ShowFCUMngDlg(m_model); model && *model != m_model)
        ShowModel(*model);
}

// The size stays. The library keeps kW, L/s and kPa.
void CNTFCUEditGridCtrl::ShowModel(const CFCUEquipment& model) {
    m_model = model;
    SetRowValue(kFactoryRow, model.factory);
    SetRowValue(kModelRow, model.model);
    SetRowNumber(kRatedTotalCoolingRow, model.totalCooling * kKilo);
    SetRowNumber(kRatedSensibleCoolingRow, model.sensibleCooling * kKilo);
    SetRowNumber(kRatedHeatingRow, model.heating * kKilo);
    SetRowNumber(kFlowRow, model.waterFlow * kChilledWaterDensity * kSecondsPerHour);
    SetRowNumber(kPressureDropRow, model.waterPressureDrop * kKilo);
}

const CFCUEquipment* CNTFCUEditGridCtrl::ModelOf(AcDbObjectId id) const {
    CString factory, model;
    const CKTFCU unit(id);
    return unit.GetFactoryName(factory) && unit.GetName(model) ? m_library.GetFCUEquipment(model, factory) : nullptr;
}

bool CNTFCUEditGridCtrl::KeepsItsBlock(AcDbObjectId id, const CFCUEquipment& model) const {
    const auto isAsShown = [&](int row) {
        return NT::IsEqual(NumberOfRow(CKTFCU(id), row), GetRowNumber(row), kSameSize);
    };
    return model == m_model && isAsShown(kLengthRow) && isAsShown(kWidthRow);
}

void CNTFCUEditGridCtrl::WriteNumbers(AcDbObjectId id, int firstRow) const {
    for (int row = firstRow; row <= kSensibleCoolingRow; ++row)
        std::invoke(kNumbers[row - kLengthRow].set, CKTFCU(id), GetRowNumber(row));
}

void CNTFCUEditGridCtrl::Load(AcDbObjectId first) {
    const CFCUEquipment* model = ModelOf(first);
    if (!model)
        return;
    ShowModel(*model);
    const CKTFCU unit(first);
    for (int row = kLengthRow; row <= kSensibleCoolingRow; ++row)
        SetRowNumber(row, NumberOfRow(unit, row));
    if (double flow = 0; unit.GetFlowRate(flow))
        SetRowNumber(kFlowRow, flow);
    if (double drop = 0; unit.GetWaterPressureDrop(drop))
        SetRowNumber(kPressureDropRow, drop);
}

void CNTFCUEditGridCtrl::Apply() {
    for (AcDbObjectId& id : m_ids) {
        const CFCUEquipment* model = ModelOf(id);
        if (!model)
            continue;
        if (KeepsItsBlock(id, *model)) {
            WriteNumbers(id, kHeightRow);
        } else if (const auto newId = ReplaceBlock(id, m_model, GetRowNumber(kLengthRow), GetRowNumber(kWidthRow))) {
            id = newId;
            WriteNumbers(id, kLengthRow);
        }
    }
}
