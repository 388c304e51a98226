/*
 * Checks a drawn network in two ways: by following the stored connections from each main, and by
 * comparing the geometry of the pipes. Both are needed, since a pipe may touch another without
 * being connected to it.
 */
#pragma once

#include "tests/platform/hvac/HvacDrawing.h"

// A drawing in which units are connected to mains.
class UnitNetwork : public HvacDrawing {
protected:
    // Every port reaches the main of its system, no two pipes overlap, and only the given ends are loose.
    static void ExpectSoundNetwork(const std::vector<AcDbObjectId>& mains, const AcGePoint3dArray& looseEnds) {
        for (const AcDbObjectId main : mains) {
            const CString& system = Peek<KyDbHvacPipe>(main)->GetSystemName();
            const AcDbObjectIdSet reached = ReachedFrom(main);
            for (const AcDbObjectId id : reached)
                EXPECT_EQ(Peek<KyDbPipeEntity>(id)->GetSystemName(), system);
            for (const KyDbHvacPipeEquipment* unit : All<KyDbHvacPipeEquipment>()) {
                // A unit without a port for this system passes, and the test of !port comes first
                // so that an empty port is not read. Otherwise exactly one reached pipe must end
                // at the port.
                const auto port = unit->GetPortData(system);
                const auto servesPort = [&](const KyDbHvacPipe* pipe) {
                    return reached.contains(pipe->objectId()) && pipe->EndsAt(unit->GetPortPoint(*port));
                };
                EXPECT_TRUE(!port || std::ranges::count_if(All<KyDbHvacPipe>(), servesPort) == 1)
                    << system << unit->GetLocation();
            }
        }
        AcGePoint3dArray loose;
        for (const KyDbHvacPipe* pipe : All<KyDbHvacPipe>()) {
            const AcGePoint3d middle = MidPoint(pipe->GetStartPoint(), pipe->GetEndPoint());
            for (const KyDbHvacPipe* other : All<KyDbHvacPipe>()) {
                // Two directions from the middle mean that the other pipe runs on through it; a
                // parallel one then overlaps, while a crossing one is allowed. Each pair is tried
                // both ways, so a short pipe on a long one is caught from its own middle.
                EXPECT_FALSE(other != pipe && other->GetDirectionsFrom(middle).size() == 2 &&
                             other->GetFlowDirection().isParallelTo(pipe->GetFlowDirection(), g_fZero))
                    << middle;
            }
            // Heights are dropped from the loose ends, so callers give plan points.
            for (const AcGePoint3d& end : {pipe->GetStartPoint(), pipe->GetEndPoint()}) {
                if (IsLoose(*pipe, end))
                    loose.push_back(end.inPlan());
            }
        }
        EXPECT_THAT(loose, testing::UnorderedElementsAreArray(looseEnds));
    }

private:
    static AcDbObjectIdSet ReachedFrom(AcDbObjectId start) {
        AcDbObjectIdSet reached{start};
        for (AcDbObjectIdArray open{start}; !open.empty();) {
            const AcDbObjectIdArray next = Peek<KyDbPipeEntity>(open.back())->GetConnectEnt();
            open.pop_back();
            // Units are not entered, so the walk cannot pass through one into another system. An
            // id is queued only when first inserted, which ends the walk on loops.
            std::ranges::copy_if(next, std::back_inserter(open), [&](AcDbObjectId id) {
                return !Peek<KyDbHvacPipeEquipment>(id) && reached.insert(id).second;
            });
        }
        return reached;
    }

    // An end is loose when no curve of a directly connected entity passes through it.
    static bool IsLoose(const KyDbHvacPipe& pipe, const AcGePoint3d& end) {
        for (const AcDbObjectId id : pipe.GetConnectEnt()) {
            for (const CurvePath& curve : Peek<KyDbPipeEntity>(id)->GetAllPipeCurves()) {
                if (curve.ClosestPoint(end).Equal3d(end))
                    return false;
            }
        }
        return true;
    }
};
