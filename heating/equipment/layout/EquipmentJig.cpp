/*
 * Runs the placing loop: each drag ends in a key, a point or a cancel, and the loop acts on it and
 * drags again. During a drag sampler() reads the point or the angle, and Update() carries it and
 * the panel's values over to the preview unit. PlaceUnit() adds a clone, so the preview keeps its
 * angle and mirror state for the next one. m_angle is in the UCS and the unit's angle in the
 * world, so each passage between them is converted.
 */
#include "heating/equipment/layout/EquipmentJig.h"

#include "heating/equipment/layout/UnitLabel.h"
#include "kernel/containers/KyPushVar.h"
#include "platform/base/DefaultValues.h"
#include "platform/catalog/Catalog.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

// I is no hot key: the panel sends it.
const char* const kKeywords = "Z S F R W X I E";
const char* const kHotKeys = "ZSFRWXE";
// Used for the angle shown in the rotation prompt.
constexpr int kAngleDecimals = 2;

// One switch serves the dials of all equipment.
SHvacDrawSetData& DialSettings() {
    return DrawSettingsOf(SystemId::AirConditioningWater);
}

}  // namespace

void EquipmentJig::RunEquipmentPlacement() {
    m_panel.Create();
    // Without a stored value m_angle keeps its initial 0.
    HVAC::GetDefaultValue(m_kind.AngleKey(), m_angle);
    Unit().SetAngle(UcsToWcs(m_angle));
    HVAC::SetHvacEntLayer(Unit(), "", true, m_kind.traits.system);
    for (;;) {
        const auto [status, key] = DragPosition();
        // A key is looked at before the status, so a drag that ended by a key neither places a
        // unit nor ends the loop.
        if (!key.IsEmpty())
            OnKey(key[0]);
        else if (status == kNormal)
            PlaceUnit();
        else if (status == kCancel || status == kNull)
            break;
    }
    // Saved on leaving as well, since a rotation by S or a placement changes m_angle without
    // storing it.
    HVAC::SetDefaultValue(m_kind.AngleKey(), m_angle);
}

KeyedJig::Answer EquipmentJig::DragPosition() {
    return DragWithKeys(CString("\n指定位置或 [旋转90°(Z)/旋转(S)/左右翻(F)/上下翻(R)/上一型号(W)/下一型号(X)") +
                            (DialSettings().showAngleDial ? "/关闭刻度盘(E)]:" : "/打开刻度盘(E)]:"),
                        kKeywords, kHotKeys);
}

void EquipmentJig::OnKey(char16_t key) {
    // The unit's own direction in the world. F mirrors about the line across it and R about the
    // line along it, so both follow a rotated unit.
    const AcGeVector3d along = AcGeVector3d::FromAngle(Unit().GetAngle());
    switch (key) {
        case u'Z':
            Unit().SetAngle(GetStdAngle(Unit().GetAngle() + kHalfPi));
            m_angle = WcsToUcs(Unit().GetAngle());
            HVAC::SetDefaultValue(m_kind.AngleKey(), m_angle);
            break;
        case u'S': RotateByInput(); break;
        case u'F': MirrorEquipment(along.perpVector()); break;
        case u'R': MirrorEquipment(along); break;
        case u'W':
            if (!m_panel.SelectPreviousModel())
                acutPrintf("\n选择前一个设备失败!");
            break;
        case u'X':
            if (!m_panel.SelectNextModel())
                acutPrintf("\n选择下一个设备失败!");
            break;
        case u'I': m_panel.TakeLoadsFromSpace(); break;
        case u'E': DialSettings().showAngleDial = !DialSettings().showAngleDial; break;
    }
}

void EquipmentJig::RotateByInput() {
    // Both angles are kept, because Update() writes to the unit while the angle is still being
    // dragged.
    const double unitAngle = Unit().GetAngle(), storedAngle = m_angle;
    // While this is set, sampler() asks for an angle instead of a point and Update() turns the
    // unit.
    const KyPushVar<bool> rotating(&m_rotating, true);
    setDispPrompt("\n指定旋转角度<" + ArxDbgUtils::doubleToStr(ToDegrees(unitAngle), kAngleDecimals) + "°> :");
    DragStatus status = drag();
    // A keyword is no angle, so the drag starts again until there is an angle or the user gives
    // up.
    while (status >= kKW1)
        status = drag();
    if (status != kNormal) {
        m_angle = storedAngle;
        Unit().SetAngle(unitAngle);
    }
}

void EquipmentJig::MirrorEquipment(const AcGeVector3d& axis) {
    // The axis runs through the unit's location, so the unit flips in place.
    Unit().transformBy(AcGeMatrix3d::mirroring(Unit().GetLocation(), axis));
}

AcEdJig::DragStatus EquipmentJig::sampler() {
    if (m_rotating)
        return acquireAngle(m_angle, Unit().GetLocation());
    const DragStatus status = acquirePoint(m_point);
    // Snapping needs a valid point and applies only while the dial is switched on.
    if (status == kNormal && DialSettings().showAngleDial)
        m_point = m_preview->SnapToDial(m_point);
    return status;
}

bool EquipmentJig::Update() {
    const EquipmentLayoutData layout = m_panel.GetLayoutData();
    InsertEquipmentBlocks(layout);
    // Must come before ApplyLayout(), which keeps x and y of this point and replaces z by the
    // elevation.
    Unit().SetLocation(m_point);
    ApplyLayout(Unit(), m_kind, layout);
    if (m_rotating)
        Unit().SetAngle(UcsToWcs(m_angle));

    std::optional<KyDbSymbScalePan> dial;
    // The dial is centred on the last unit placed, so none appears before the first placement.
    if (const SHvacDrawSetData& settings = DialSettings(); settings.showAngleDial && m_lastPlaced)
        dial = {*m_lastPlaced, UcsToWcs(AcGeVector3d::kXAxis), settings.dialStep, settings.dialTextStep};
    m_preview->SetDial(dial);
    return true;
}

// This runs at every move of the mouse, so files are read only when they change.
void EquipmentJig::InsertEquipmentBlocks(const EquipmentLayoutData& layout) {
    // The exchange stores the new names and returns the old ones for the comparison, so a repeated
    // call with the same names inserts nothing.
    if (const std::pair blocks(layout.filePath, layout.block3DName); std::exchange(m_blocksInUse, blocks) != blocks)
        UnitBlocks::Insert(m_kind, layout.filePath, layout).SetTo(Unit());
}

void EquipmentJig::PlaceUnit() {
    const EquipmentLayoutData layout = m_panel.GetLayoutData();
    m_lastPlaced = Unit().GetLocation();
    // Mirroring does not touch m_angle, so the angle is read back from the unit that is being
    // placed.
    m_angle = WcsToUcs(Unit().GetAngle());

    auto placed = Unit().clone();
    m_kind.SetModel(*placed, layout);
    // The clone has its size from the last Update(), and the ports are scaled to that.
    SetModelPorts(*placed, m_kind, layout);
    // Written before the clone joins the drawing, while it still has no id and needs no reopening.
    SetBlockFile(*placed, layout.filePath);
    // The unit stays open because the label is made from it next.
    const auto unit = AddToCurrentSpaceAndKeepOpen(std::move(placed));
    if (layout.autoLabelModel)
        AddModelLabel(*unit, m_kind, layout);
    KyReactors::GetCurDocReactor()->Update();
}
