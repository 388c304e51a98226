#include "heating/vrv/KyUiHvacVRVEquipConnectionDefDlg.h"

#include "heating/vrv/VrvKinds.h"
#include "platform/catalog/RefrigerantPipes.h"

namespace {

using Line = OrvoVRVPipeDiameterManager::Line;

constexpr int kListDecimals = 3;

ui::Cell DiameterCell(double diameter, Line line, bool renamed) {
    CStringArray listed;
    for (const double option : OrvoVRVPipeDiameterManager::GetListData(line))
        listed.push_back(NT::ftoa(option, kListDecimals));
    return ui::Cell::EditableChoice(renamed ? NT::ftoa(diameter) : NT::ftoa(diameter, kListDecimals), listed);
}

}  // namespace

KyUiHvacVRVEquipConnectionDefDlg::KyUiHvacVRVEquipConnectionDefDlg(AcDbObjectId unit)
    : PortDialog(unit, VrvKinds(), "HVAC\\VRV\\CONNECTDEFINE\\SHOWTYPE") {}

std::vector<ui::Cell> KyUiHvacVRVEquipConnectionDefDlg::SizeCells(const PipePort& port, bool renamed) const {
    if (!port.IsRefrigerant())
        return {"0", "0", PortDialog::SizeCells(port, renamed).front()};
    return {DiameterCell(port.liquidDiameter, Line::Liquid, renamed),
            DiameterCell(port.gasDiameter, Line::Gas, renamed), "0"};
}

double& KyUiHvacVRVEquipConnectionDefDlg::SizeValue(PipePort& port, int sizeColumn) const {
    return sizeColumn == kLiquid ? port.liquidDiameter : sizeColumn == kGas ? port.gasDiameter : port.diameter;
}
