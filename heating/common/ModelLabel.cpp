/*
 * Makes a text label that stands beside a piece of equipment or on its middle. MakeModelLabel
 * gives the label its text and style first, because CenterBeside needs its finished size, and sets
 * the location last.
 */
#include "heating/common/ModelLabel.h"

#include "platform/catalog/Catalog.h"
#include "platform/catalog/LabelStyles.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kGap = 100;

struct Position {
    const char* name;
    AcGeVector3d side;
};

constexpr Position kPositions[] = {
    {"上面", {0, 1}}, {"下面", {0, -1}}, {"中间", {0, 0}}, {"左面", {-1, 0}}, {"右面", {1, 0}}};

AcGePoint3d CenterBeside(const AcDbExtents& equipment, const AcGeVector3d& labelSize, const CString& position) {
    const auto found = std::ranges::find_if(kPositions, [&](const Position& p) { return position == p.name; });
    // A name that is not in the table puts the label on the middle, as 中间 does.
    const AcGeVector3d side = found == std::end(kPositions) ? AcGeVector3d() : found->side;
    // Half of both sizes and the gap lie between the two centres: equipment 600 wide and a label
    // 300 wide give 300 + 150 + 100 = 550, which leaves 100 between their edges.
    const AcGeVector3d reach = (equipment.size() + labelSize) / 2 + AcGeVector3d(kGap, kGap);
    return equipment.center() + AcGeVector3d(reach.x * side.x, reach.y * side.y);
}

}  // namespace

CStringArray LabelPositions() {
    CStringArray names;
    for (const Position& position : kPositions)
        names.push_back(position.name);
    return names;
}

std::unique_ptr<KyDbHvacPipeLabel> MakeModelLabel(const KyDbHvacPipeEquipment& equipment, const CString& text,
                                                  const CString& position, SystemId system) {
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetLabelType(LabelType::Equipment);
    label->SetEquipLabelType(0);
    label->AddLabelData({.name = kModelLabelItem, .value = text});
    HVAC::SetLabelStyles(*label);
    label->SetTextAlign(LabelAlign::Center);
    label->SetSystemId(system);
    HVAC::SetHvacEntLayer(*label, "", true, system);

    const AcGePoint3d center = CenterBeside(equipment.getGeomExtents(), label->getGeomExtents().size(), position);
    label->SetLocation(center.atZ(equipment.GetLocation().z));
    label->SetPtAttach(equipment.GetLocation());
    return label;
}
