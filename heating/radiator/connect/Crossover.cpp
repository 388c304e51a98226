#include "heating/radiator/connect/Crossover.h"

namespace {

using Crossover = SHvacRadDrawSetData::Crossover;

Crossover CrossoverMode() {
    return KyHvacDrawSetManager::GetInstance().GetRadDrawSetData().crossover;
}

bool LiesAhead(const OrvoGroupRadiator& group, const AcGePoint3d& point) {
    return (point - group.GetLocation()).IsSameDirection(group.GetDirection());
}

Opened<KyDbHvacPipeEquipment> OpenPortRadiator(const OrvoGroupRadiator& group) {
    const bool right = group.GetIdRightRadiator() && LiesAhead(group, group.GetImportPoint());
    return OpenRadiator(right ? group.GetIdRightRadiator() : group.GetIdLeftRadiator());
}

// From the middle of the supply port's pipe to that of the return port's. When the later pipe's middle is the nearer
// to the radiator, the other end stands over it.
std::optional<CurveSegment> BetweenPortPipes(const KyDbHvacPipeEquipment& radiator) {
    PerSide<std::optional<AcGePoint3d>> middles;
    FlowSide later = FlowSide::Return;
    for (const AcDbObjectId id : radiator.GetConnectEnt(KyDbHvacPipe::desc())) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        for (const FlowSide side : kFlowSides) {
            if (pipe->EndsAt(radiator.GetPortPoint(*radiator.GetPortData(NameOf(side))))) {
                middles[later = side] = MidPoint(pipe->GetStartPoint(), pipe->GetEndPoint());
                break;
            }
        }
    }
    if (!middles.supply || !middles.back)
        return std::nullopt;
    const AcGePoint3d& second = *middles[later];
    AcGePoint3d& first = later == FlowSide::Return ? *middles.supply : *middles.back;
    if (second.distanceTo(radiator.GetLocation()) < first.distanceTo(radiator.GetLocation()) - g_distZero)
        first = second.atZ(first.z);
    return CurveSegment::Line(*middles.supply, *middles.back);
}

}  // namespace

bool TakesCrossover(const OrvoGroupRadiator& group) {
    if (CrossoverMode() == Crossover::None ||
        LiesAhead(group, group.GetImportPoint()) != LiesAhead(group, group.GetExportPoint()))
        return false;
    const auto radiator = OpenPortRadiator(group);
    const auto supply = radiator->GetPortData(kSupplyName), back = radiator->GetPortData(kReturnName);
    return supply && back && supply->GetDirection().isCodirectionalTo(back->GetDirection()) &&
           (radiator->GetPlacement() * supply->GetDirection()).isParallelTo(group.GetDirection());
}

void DrawCrossover(const OrvoGroupRadiator& group, const CString& material) {
    KyDbHvacPipe pipe = BranchPipe({}, {}, SystemId::HouseholdHeating);
    pipe.SetMaterial(material);
    pipe.SetHidenIn2D(true);
    if (CrossoverMode() == Crossover::BetweenGroupPoints) {
        const double level = std::min(group.GetImportPoint().z, group.GetExportPoint().z);
        AddPieceOf(pipe, group.GetImportPoint().atZ(level), group.GetExportPoint().atZ(level));
    } else if (const auto course = BetweenPortPipes(*OpenPortRadiator(group))) {
        pipe.SetPipeType(PipeType::Riser);
        AddPieceOf(pipe, course->start, course->end);
    }
}
