/*
 * Decides whether a radiator group takes a crossover between supply and return, and draws it.
 * TakesCrossover tests the setting and the position of the ports; DrawCrossover then runs the pipe
 * either level between the points of the group or upright between the port pipes. DrawCrossover
 * relies on the ports that TakesCrossover has checked, so it belongs after a true answer.
 */
#include "heating/radiator/connect/Crossover.h"

#include "platform/hvac/network/KyReactors.h"

namespace {

using Crossover = SHvacRadDrawSetData::Crossover;

Crossover CrossoverMode() {
    return KyHvacDrawSetManager::GetInstance().GetRadDrawSetData().crossover;
}

// Tells on which side of the group's location a point lies, seen along the group's direction.
bool LiesAhead(const OrvoGroupRadiator& group, const AcGePoint3d& point) {
    return (point - group.GetLocation()).IsSameDirection(group.GetDirection());
}

Opened<KyDbHvacPipeEquipment> OpenPortRadiator(const OrvoGroupRadiator& group) {
    // The right radiator is taken only if there is one and the import point lies ahead; in all
    // other cases it is the left.
    const bool right = group.GetIdRightRadiator() && LiesAhead(group, group.GetImportPoint());
    return OpenRadiator(right ? group.GetIdRightRadiator() : group.GetIdLeftRadiator());
}

// Upright between the pipes of the two ports, at the middle of the shorter one.
std::optional<CurveSegment> BetweenPortPipes(const KyDbHvacPipeEquipment& radiator) {
    PerSide<std::optional<AcGePoint3d>> middles;
    for (const AcDbObjectId id : radiator.GetConnectEnt(KyDbHvacPipe::desc())) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        for (const FlowSide side : kFlowSides) {
            // A pipe belongs to the side at whose port it ends. Both ports must exist here.
            if (pipe->EndsAt(radiator.GetPortPoint(*radiator.GetPortData(NameOf(side)))))
                middles[side] = MidPoint(pipe->GetStartPoint(), pipe->GetEndPoint());
        }
    }
    // With a pipe at only one port there is nothing to join, and no crossover is drawn.
    if (!middles.supply || !middles.back)
        return std::nullopt;
    // Compared in plan only. With middles 300 and 500 away, at heights 600 and 100, the upright
    // stands at the one 300 away and runs from 600 to 100.
    const AcGePoint3d nearer = std::ranges::min(*middles.supply, *middles.back, {}, [&](const AcGePoint3d& middle) {
        return middle.Distance2d(radiator.GetLocation());
    });
    return CurveSegment::Line(nearer.atZ(middles.supply->z), nearer.atZ(middles.back->z));
}

// A group that is connected for the second time has its crossover already.
void AddOnce(const KyDbHvacPipe& pipe, const AcGePoint3d& start, const AcGePoint3d& end) {
    const auto isThere = [&](AcDbObjectId id) {
        const auto* other = Peek<KyDbHvacPipe>(id);
        // The ends may match in either order, so a pipe drawn the other way round counts as well.
        return other && other->EndsAt(start) && other->EndsAt(end);
    };
    if (std::ranges::none_of(KyReactors::HitEntByExtent2d(start), isThere))
        AddPieceOf(pipe, start, end);
}

}  // namespace

bool TakesCrossover(const OrvoGroupRadiator& group) {
    // Both points must lie on the same side of the group, otherwise no crossover is taken.
    if (CrossoverMode() == Crossover::None ||
        LiesAhead(group, group.GetImportPoint()) != LiesAhead(group, group.GetExportPoint()))
        return false;
    const auto radiator = OpenPortRadiator(group);
    const auto supply = radiator->GetPortData(kSupplyName), back = radiator->GetPortData(kReturnName);
    // Both ports have to face the same way. Their direction is in the radiator's own coordinates,
    // so the placement is applied before it is compared with the group's.
    return supply && back && supply->GetDirection().isCodirectionalTo(back->GetDirection()) &&
           (radiator->GetPlacement() * supply->GetDirection()).isParallelTo(group.GetDirection());
}

void DrawCrossover(const OrvoGroupRadiator& group, const CString& material) {
    // Only a pattern for the properties; AddOnce supplies the end points.
    KyDbHvacPipe pipe = BranchPipe({}, {}, SystemId::HouseholdHeating);
    pipe.SetMaterial(material);
    pipe.SetDiameter(group.GetConPipeDia());
    pipe.SetHidenIn2D(true);
    if (CrossoverMode() == Crossover::BetweenGroupPoints) {
        // The lower height serves both ends, which keeps the pipe level: points at 600 and 100
        // give a pipe at 100.
        const double level = std::min(group.GetImportPoint().z, group.GetExportPoint().z);
        AddOnce(pipe, group.GetImportPoint().atZ(level), group.GetExportPoint().atZ(level));
    } else if (const auto course = BetweenPortPipes(*OpenPortRadiator(group))) {
        pipe.SetPipeType(PipeType::Riser);
        AddOnce(pipe, course->start, course->end);
    }
}
