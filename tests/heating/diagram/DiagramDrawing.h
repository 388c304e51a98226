/*
 * Gives tests of heating riser diagrams lists of the equipment, joints and pipes, a riser analysed
 * from one of its entities, and a matcher for where equipment stands. Each list is read from the
 * drawing at the time of the call and then filtered, so a list taken before a command does not
 * show what the command added.
 */
#pragma once

#include "kernel/equipment/riser/OrvoGroupRiser.h"
#include "tests/platform/hvac/HvacDrawing.h"

class DiagramDrawing : public HvacDrawing {
protected:
    using EquipmentList = std::vector<const KyDbHvacPipeEquipment*>;

    static EquipmentList Equipment(EquipType type) {
        EquipmentList list = All<KyDbHvacPipeEquipment>();
        std::erase_if(list, [&](const KyDbHvacPipeEquipment* one) { return one->GetEquipType() != type; });
        return list;
    }
    static EquipmentList Radiators() { return Equipment(EquipType::DiagramRadiator); }
    static EquipmentList Joints() { return Equipment(EquipType::RiserJoint); }

    static std::vector<const KyDbHvacPipe*> DiagramPipes() {
        std::vector<const KyDbHvacPipe*> pipes = All<KyDbHvacPipe>();
        std::erase_if(pipes, [](const KyDbHvacPipe* pipe) { return !pipe->IsSysDrawingEnt(); });
        return pipes;
    }

    /* A failed attach is recorded without ending the test, so the caller still gets a riser back. */
    static OrvoGroupRiser RiserOf(const AcDbEntity* entity) {
        OrvoGroupRiser riser;
        EXPECT_TRUE(riser.Attach(entity->objectId()));
        return riser;
    }

    static auto StandsAt(const AcGePoint3d& location) {
        return testing::Pointee(testing::Property(&KyDbHvacPipeEquipment::GetLocation, IsAt(location, 0.01)));
    }
};
