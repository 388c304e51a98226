/*
 * Gives the radiator tests their common ground: lists of what is drawn, a way from a radiator to
 * its group, and a matcher for its place and angle. The lists are read from the drawing at each
 * call, so they have to be fetched again after a command.
 */
#pragma once

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"
#include "tests/platform/hvac/HvacDrawing.h"

using testing::IsSupersetOf;

class RadiatorDrawing : public HvacDrawing {
protected:
    using PipeList = std::vector<const KyDbHvacPipe*>;

    /* The settings are shared by the whole program, so a change made here also applies to the
       commands that run afterwards. */
    static SHvacRadDrawSetData& Settings() { return KyHvacDrawSetManager::GetInstance().GetRadDrawSetData(); }
    static std::vector<const KyDbHvacPipeEquipment*> Radiators() { return All<KyDbHvacPipeEquipment>(); }

    static PipeList Pipes(PipeType type, const CString& name = {}) {
        PipeList pipes = All<KyDbHvacPipe>();
        std::erase_if(pipes, [&](const KyDbHvacPipe* pipe) {
            return pipe->GetPipeType() != type || (!name.IsEmpty() && pipe->GetSystemName() != name);
        });
        return pipes;
    }
    static PipeList Level(const CString& name = {}) { return Pipes(PipeType::Ordinary, name); }
    static PipeList Risers(const CString& name = {}) { return Pipes(PipeType::Riser, name); }

    /* top is an absolute height, not a length: the pipe ends at z = top whatever the height of its
       foot. */
    static void AddRiser(const AcGePoint3d& foot, double top, const CString& name) {
        KyDbHvacPipe riser = Pipe(foot, foot.atZ(top), name, 0, SystemId::BuildingHeating);
        riser.SetPipeType(PipeType::Riser);
        Put(riser);
    }

    static OrvoGroupRadiator GroupOf(const KyDbHvacPipeEquipment* radiator) {
        OrvoGroupRadiator group;
        /* EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. */
        EXPECT_TRUE(group.AttachRadiatorID(radiator->objectId(), false));
        return group;
    }

    static auto StandsAt(const AcGePoint3d& location, double degrees = 0) {
        return testing::Pointee(AllOf(testing::Property(&KyDbHvacPipeEquipment::GetLocation, IsAt(location)),
                                      testing::ResultOf([](const auto& r) { return r.GetPlacement().xAxis; },
                                                        Points(AcGeVector3d::FromAngle(ToRadians(degrees))))));
    }
};
