/*
 * Turns the entities of a plan into the copies that make up a PlanModel. Each radiator is
 * described first, with the points its own pipes lead to and whether valves sit on the way. Those
 * pipes and valves are noted, so that the second pass of AddFloor leaves them out and copies the
 * remaining ones.
 */
#include "heating/diagram/PlanModel.h"

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"

namespace {

// The pipes between a group's radiators and its risers or mains. A group that reaches neither has none.
AcDbObjectIdArray OwnPipes(const OrvoGroupRadiator& group) {
    if (!group.GetSide(FlowSide::Supply).end && !group.GetSide(FlowSide::Return).end)
        return {};
    AcDbObjectIdArray ids = group.GetAllPipe();
    // Keeps the pipes named as branches, less those that carry a riser type or a branch pipe
    // value.
    std::erase_if(ids, [](AcDbObjectId id) {
        const KyDbHvacPipe& pipe = *Peek<KyDbHvacPipe>(id);
        return pipe.GetSystemName() != kBranchName || pipe.GetFieldsValue(kRiserTypeField) ||
               pipe.GetFieldsValue(kBranchPipeField);
    });
    return ids;
}

AcDbObjectIdArray ValvesOn(const AcDbObjectIdArray& pipes) {
    AcDbObjectIdArray valves;
    for (const AcDbObjectId id : pipes)
        std::ranges::copy(Peek<KyDbHvacPipe>(id)->GetConnectEnt(KyDbHvacValve::desc()), std::back_inserter(valves));
    return valves;
}

// A radiator that is connected to nothing has its points at its ports, or else at its end.
AcGePoint3d LoosePoint(const KyDbHvacPipeEquipment& radiator, FlowSide side) {
    for (const char* name : {NameOf(side), side == FlowSide::Supply ? kFirstLinkPort : kSecondLinkPort}) {
        if (const auto port = radiator.GetPortData(name))
            return radiator.GetPortPoint(*port);
    }
    // Three quarters of the height for the supply and one quarter for the return: a radiator 600
    // high gets 450 and 150.
    const double z = radiator.GetHeight() * (side == FlowSide::Supply ? 0.75 : 0.25);
    return radiator.GetPlacement() * AcGePoint3d(-radiator.GetLength() / 2, 0, z);
}

AcGePoint3d PointOf(const KyDbHvacPipeEquipment& radiator, const OrvoGroupRadiator& group, FlowSide side) {
    if (group.GetSide(side).end)
        return group.GetSide(side).point;
    // The outlet of a single-pipe group leads back to the supply riser.
    const AcGePoint3d& inlet = group.GetImportPoint();
    // Such an outlet shows as an end of an own pipe that shares the inlet's place in plan but not
    // its height.
    for (const AcDbObjectId id : OwnPipes(group)) {
        const KyDbHvacPipe& pipe = *Peek<KyDbHvacPipe>(id);
        for (const AcGePoint3d& end : {pipe.GetStartPoint(), pipe.GetEndPoint()}) {
            if (side == FlowSide::Return && end.Equal2d(inlet) && !end.Equal3d(inlet))
                return end;
        }
    }
    return LoosePoint(radiator, side);
}

// Whether the other radiator of the group stands between this one and both its points.
bool StandsBehindPartner(const PlanModel::Radiator& radiator, const OrvoGroupRadiator& group) {
    const AcGePoint3d& middle = group.GetLocation();
    const AcGeVector3d away = (radiator.body.GetLocation() - middle).inPlan();
    const auto isBeyondPartner = [&](FlowSide side) {
        // Measured along the line from the group's location to this radiator. With the radiator
        // 500 away, a point 600 out on the opposite side gives -300000, which is below -250000, so
        // it counts; one 400 out gives -200000 and does not.
        return (radiator.points[side] - middle).dotProduct(away) < -away.dotProduct(away);
    };
    return group.GetIdRightRadiator() && std::ranges::all_of(kFlowSides, isBeyondPartner);
}

PlanModel::Radiator Describe(const KyDbHvacPipeEquipment& body, const OrvoGroupRadiator& group) {
    // The elevation is read before AddFloor raises the body, so it stays relative to the
    // radiator's own floor.
    PlanModel::Radiator radiator{.body = *body.clone(), .elevation = body.GetLocation().z};
    for (const FlowSide side : kFlowSides) {
        AcDbObjectIdArray path = group.GetSide(side).path;
        // Vertical pipes are dropped first, so a valve that is connected to none but those does
        // not count as the radiator's.
        std::erase_if(path, [](AcDbObjectId id) { return Peek<KyDbHvacPipe>(id)->IsVertical(); });
        radiator.points[side] = PointOf(body, group, side);
        radiator.hasValve[side] = !ValvesOn(path).empty();
    }
    // Needs both points, so it comes after the loop.
    radiator.turned = StandsBehindPartner(radiator, group);
    return radiator;
}

}  // namespace

void PlanModel::AddFloor(const AcDbObjectIdArray& ids, const AcGePoint3d& base, double level) {
    // With the base at (1000, 2000) and a level of 3000, the point (1500, 2000, 0) goes to (500,
    // 0, 3000). The base's own z plays no part.
    const AcGeMatrix3d placement = AcGeMatrix3d::translation({-base.x, -base.y, level});
    // Has to be complete before the second loop starts, because a pipe may come before its
    // radiator in `ids`.
    AcDbObjectIdSet drawnByRadiators;
    for (const AcDbObjectId id : ids) {
        OrvoGroupRadiator group;
        if (!group.AnalyzeRadiator(id))
            continue;
        for (const AcDbObjectIdArray& own : {OwnPipes(group), ValvesOn(OwnPipes(group))})
            drawnByRadiators.insert(own.begin(), own.end());
        Radiator& radiator = radiators.emplace_back(Describe(*OpenRadiator(id), group));
        radiator.body.transformBy(placement);
        radiator.points = {placement * radiator.points.supply, placement * radiator.points.back};
    }
    for (const AcDbObjectId id : ids) {
        if (drawnByRadiators.contains(id))
            continue;
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id))
            pipes.emplace_back(*pipe->clone()).transformBy(placement);
        else if (const auto valve = OpenForRead<KyDbHvacValve>(id))
            valves.emplace_back(*valve->clone()).transformBy(placement);
    }
}
