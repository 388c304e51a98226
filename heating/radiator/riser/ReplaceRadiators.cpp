/*
 * Applies one set of connection settings to all the diagram radiators that the user picks. The
 * first picked radiator fills the dialog, and after OK each one that opens for write goes through
 * Refit. There the settings go into a copy of the radiator's data, the ports move to the levels of
 * their new positions, the outlet is nudged clear, and the copy is stored.
 */
#include "heating/common/DiagramParts.h"
#include "heating/common/OrvoFhFunction.h"
#include "heating/radiator/riser/KyUiHvacThReplaceRadDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "platform/editor/ArxDbg.h"
#include "platform/hvac/core/HvacGeometry.h"

namespace {

STHDrawRiserRadPairSet SettingsOf(const DiagramRadiator& radiator) {
    return {.inPosition = radiator.inlet.position,
            .outPosition = radiator.outlet.position,
            .drawAirVent = radiator.hasAirVent,
            .drawInletValve = radiator.inlet.hasValve,
            .drawOutletValve = radiator.outlet.hasValve,
            .drawCrossover = radiator.hasCrossover,
            .valveScale = radiator.valveScale,
            .inValveBlockId = radiator.inlet.valveBlock,
            .outValveBlockId = radiator.outlet.valveBlock,
            .inValvePath = radiator.inlet.valvePath,
            .outValvePath = radiator.outlet.valvePath,
            .radCount = radiator.bodyCount,
            .isMiddle = radiator.betweenRisers};
}

// Moves the point in Y only, by the new position's level less the old one's, so a sideways offset
// survives. With levels of 100 and 500, a point at y = 1100 goes to 1500. If either position is
// invalid the point stays put.
AcGePoint3d MovePortPoint(RadiatorPortPosition from, RadiatorPortPosition to, double height, double elevation,
                          const AcGePoint3d& point, bool middle) {
    if (!IsValidPosition(from) || !IsValidPosition(to))
        return point;
    return point + AcGeVector3d::kYAxis * (RadiatorPortLevel(to, height, elevation, middle) -
                                           RadiatorPortLevel(from, height, elevation, middle));
}

// Moves the outlet off the inlet's line, and off the lower and the upper edge of the body.
void KeepOutletClear(DiagramRadiator& data, const AcGePoint3d& location, double height) {
    // A reference, so each of the three tests below sees the nudges made before it.
    AcGePoint3d& outlet = data.outlet.point;
    const auto isInLineWith = [&](const AcGePoint3d& point) {
        // Equal points are tested separately, since their difference is a zero vector and has no
        // direction to compare.
        return outlet.Equal3d(point) || (outlet - point).isParallelTo(data.direction);
    };
    const double step = DiagramRadiator::kClearance * data.elevation * kMmPerMetre;
    const AcGePoint3d bottom = location - AcGeVector3d::kYAxis * (DiagramRadiator::kLocationLevel * height);
    if (isInLineWith(data.inlet.point))
        outlet.y += data.inlet.position >= RadiatorPortPosition::TopLeft ? step : -step;
    // The lower edge sends the outlet down and the upper edge sends it up, so in both cases it
    // leaves the body instead of entering it.
    if (isInLineWith(bottom))
        outlet.y -= step;
    if (isInLineWith(bottom + AcGeVector3d::kYAxis * height))
        outlet.y += step;
}

void Refit(KyDbHvacPipeEquipment& radiator, const STHDrawRiserRadPairSet& settings) {
    const DiagramRadiator& former = radiator.GetDiagramRadiator();
    const double height = radiator.GetHeight(), elevation = former.elevation * kMmPerMetre;
    // `former` must keep the old positions until both ports have moved, because the shifts are
    // measured from them.
    DiagramRadiator data = former;
    SetUpDiagramRadiator(data, settings);
    // The inlet's level is taken without regard to the risers; the outlet's depends on whether the
    // radiator stands between them.
    data.inlet.point =
        MovePortPoint(former.inlet.position, data.inlet.position, height, elevation, data.inlet.point, false);
    data.outlet.point = MovePortPoint(former.outlet.position, data.outlet.position, height, elevation,
                                      data.outlet.point, data.betweenRisers);
    KeepOutletClear(data, radiator.GetLocation(), height);
    radiator.SetDiagramRadiator(data);
}

}  // namespace

void OrvoFhFunction::ReplaceRadiators() {
    ArxDbgSelSet selection;
    const ResBufList filter{{AcDb::kDxfStart, KyDbHvacPipeEquipment::kDxfName},
                            {kFilterKind, static_cast<int>(EquipType::DiagramRadiator)}};
    if (selection.userSelect("\n选择要替换的散热器:", filter) != ArxDbgSelSet::kSelected)
        return;
    const AcDbObjectIdArray& ids = selection.asArray();
    const STHDrawRiserRadPairSet first =
        SettingsOf(OpenForRead<KyDbHvacPipeEquipment>(ids.front())->GetDiagramRadiator());

    const KyUtPushResource resources;
    KyUiHvacThReplaceRadDlg dialog(first);
    if (dialog.DoModal() != IDOK)
        return;
    for (const AcDbObjectId id : ids) {
        // A radiator that cannot be opened for write is passed over, and the others are still
        // refitted.
        if (const auto radiator = OpenForWrite<KyDbHvacPipeEquipment>(id))
            Refit(*radiator, dialog.Settings());
    }
}
