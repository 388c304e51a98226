/*
 * Creates, reads and erases the label that shows a unit's model. The label hangs on the unit by
 * attachment: AddModelLabel() attaches it, and the other functions find it again through the
 * unit's attached ids. The position names offered by LabelPositions() are the ones that
 * AddModelLabel() looks up, so both use the same table.
 */
#include "heating/equipment/layout/ModelLabel.h"

#include "platform/catalog/Catalog.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kGap = 100;

struct Position {
    const char* name;
    AcGeVector3d side;
};

constexpr Position kPositions[] = {
    {"上面", {0, 1}}, {"下面", {0, -1}}, {"中间", {0, 0}}, {"左面", {-1, 0}}, {"右面", {1, 0}}};

// Centres the label beside the unit with kGap between their edges. For a unit 600 high, a label
// 200 high and side (0, 1), the centre lies (600 + 200) / 2 + 100 = 500 above the unit's. A zero
// side puts it on the unit's centre.
AcGePoint3d CenterBeside(const AcDbExtents& unit, const AcGeVector3d& labelSize, const AcGeVector3d& side) {
    const AcGeVector3d reach = (unit.size() + labelSize) / 2 + AcGeVector3d(kGap, kGap);
    return unit.center() + AcGeVector3d(reach.x * side.x, reach.y * side.y);
}

Opened<KyDbHvacPipeLabel> OpenModelLabel(const KyDbHvacPipeEquipment& unit, AcDb::OpenMode mode) {
    for (const AcDbObjectId id : unit.GetAttachObjectId()) {
        if (Opened<KyDbHvacPipeLabel> label(id, mode); label && label->GetLabelType() == LabelType::Equipment)
            return label;
    }
    return {};
}

}  // namespace

CStringArray LabelPositions() {
    CStringArray names;
    for (const Position& position : kPositions)
        names.push_back(position.name);
    return names;
}

void AddModelLabel(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout) {
    auto label = std::make_unique<KyDbHvacPipeLabel>();
    label->SetLabelType(LabelType::Equipment);
    label->SetEquipLabelType(0);
    label->AddLabelData({.name = "MODELNUM", .value = layout.labelText});
    label->SetDimStyle(WorkingDatabase().dimStyleTable().getAt(WorkingDatabase().variable("DIMSTYLE").AsText()));
    label->SetTextStyle(KyHvacDrawSetManager::GetLabelTextStyle());
    label->SetTextHeight(g_dCHTextHeight);
    label->SetTextAlign(LabelAlign::Center);
    label->SetSystemId(kind.traits.pipeSystem);
    HVAC::SetHvacEntLayer(*label, "", true, kind.traits.pipeSystem);

    // Starts as zero, so an unknown position name puts the label in the middle.
    AcGeVector3d side;
    for (const Position& position : kPositions) {
        if (layout.markPos == position.name)
            side = position.side;
    }
    // The label's extents depend on its text, style and height, so those are set before this.
    const AcGePoint3d center = CenterBeside(unit.getGeomExtents(), label->getGeomExtents().size(), side);
    label->SetLocation(center.atZ(unit.GetLocation().z));
    label->Attach(unit.objectId(), unit.GetLocation());
    AddToCurrentSpace(std::move(label));
}

std::optional<CString> ModelLabelText(const KyDbHvacPipeEquipment& unit) {
    const auto label = OpenModelLabel(unit, AcDb::kForRead);
    return label ? std::optional(label->GetLabelDataAt(0).value) : std::nullopt;
}

void EraseAttachedModelLabel(const KyDbHvacPipeEquipment& unit) {
    if (const auto label = OpenModelLabel(unit, AcDb::kForWrite))
        label->erase();
}
