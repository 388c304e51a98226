/*
 * Adds, reads and erases the model label of a unit, which is found through the ids attached to the
 * unit. OpenModelLabel() returns the first attached label of the equipment type, or an empty one.
 * A unit without such a label therefore gives no text, and erasing does nothing.
 */
#include "heating/equipment/layout/UnitLabel.h"

#include "platform/hvac/Hvac.h"

namespace {

Opened<KyDbHvacPipeLabel> OpenModelLabel(const KyDbHvacPipeEquipment& unit, AcDb::OpenMode mode) {
    for (const AcDbObjectId id : unit.GetAttachObjectId()) {
        if (Opened<KyDbHvacPipeLabel> label(id, mode); label && label->GetLabelType() == LabelType::Equipment)
            return label;
    }
    return {};
}

}  // namespace

void AddModelLabel(const KyDbHvacPipeEquipment& unit, const EquipmentKind& kind, const EquipmentLayoutData& layout) {
    auto label = MakeModelLabel(unit, layout.labelText, layout.markPos, kind.traits.pipeSystem);
    // Attached before the move below gives the label away.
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
