/*
 * Asks in the drawing for a port's start point and direction and converts both from the user's
 * coordinate system to the world, then into the frame of the unit. The two prompts yield the same
 * kind of lead, or nothing when broken off, and PickPort writes to the port only after a complete
 * answer.
 */
#include "heating/equipment/ports/PortPicking.h"

#include "kernel/select/OrvoSelect.h"
#include "platform/editor/Editor.h"

namespace {

// In the world.
struct PickedLead {
    AcGePoint3d start;
    AcGeVector3d direction;
};

std::optional<AcGePoint3d> AskPoint(const CString& message, const std::optional<AcGePoint3d>& base = {}) {
    ArxDbgUiPrPoint prompt(message, "", base);
    prompt.setAllowNone(true);
    // Enter without a point is allowed, and like any status but kOk it gives nothing.
    return prompt.go() == ArxDbgUiPrBase::kOk ? std::optional(prompt.value()) : std::nullopt;
}

std::optional<PickedLead> AskHorizontalLead() {
    const auto start = AskPoint("点选起始点");
    const auto toward = start ? AskPoint("选择引出方向", start) : std::nullopt;
    if (!toward)
        return std::nullopt;
    // Flattened in the world, so a second point at another height does not tilt the lead.
    return PickedLead{UcsToWcs(*start), UcsToWcs(*toward - *start).inPlan()};
}

std::optional<PickedLead> AskVerticalLead(double length) {
    // S or X only changes the direction and asks again; the point ends the loop. With length 200,
    // S and then a point give (0, 0, 200), and a point alone gives (0, 0, -200). The captured key
    // is looked at before the status, so a key press is not taken for a cancelled prompt.
    for (bool upwards = false;;) {
        ArxDbgUiPrPoint prompt(
            CString("点选起始点或 [引出方向向上(S)/引出方向向下(X)]") + (upwards ? "<向上>" : "<向下>"), "S X");
        prompt.setAllowNone(true);
        const HotKeyCapture capture("SX");
        const ArxDbgUiPrBase::Status status = prompt.go();
        if (const CString key = OrvoSelect::GetInstance()->GetPressKey(); !key.IsEmpty())
            upwards = key == "S";
        else if (status == ArxDbgUiPrBase::kOk)
            return PickedLead{UcsToWcs(prompt.value()), {0, 0, upwards ? length : -length}};
        else if (status != ArxDbgUiPrBase::kKeyWord)
            return std::nullopt;
    }
}

}  // namespace

void PickPort(EquipmentPort& port, const AcGeMatrix3d& placement, bool vertical) {
    // A minimum length of 0 is replaced by 1, as the vertical direction would otherwise have no
    // length and be ignored below.
    const auto lead = vertical ? AskVerticalLead(port.minLength > 0 ? port.minLength : 1) : AskHorizontalLead();
    if (!lead)
        return;
    const AcGeMatrix3d toUnit = placement.inverse();
    port.startPoint = (toUnit * lead->start).atZ(port.startPoint.z);
    // Picking the same place twice in plan keeps the old direction. The vector is stored with the
    // length it was picked with; PlanBranch normalises its own copy.
    if (!lead->direction.isZeroLength())
        port.direction = toUnit * lead->direction;
}
