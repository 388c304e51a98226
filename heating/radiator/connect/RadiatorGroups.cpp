/*
 * Turns a selection into radiator groups and holds the helpers for filtering a selection and
 * adding ports that the connecting commands share.
 */
#include "heating/radiator/connect/RadiatorGroups.h"

std::vector<OrvoGroupRadiator> GroupsOfRadiators(const AcDbObjectIdArray& ids) {
    std::vector<OrvoGroupRadiator> groups;
    AcDbObjectIdSet taken;
    for (const AcDbObjectId id : ids) {
        if (OrvoGroupRadiator group; !taken.contains(id) && group.AttachRadiatorID(id, false)) {
            // Both ids are marked, so the second radiator of a pair doesn't give the same group
            // again when its turn comes.
            taken.insert({group.GetIdLeftRadiator(), group.GetIdRightRadiator()});
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

ResBufList PipesAndEquipmentOf(SystemId system) {
    return {{AcDb::kDxfStart, "ORVO_PIPE,ORVO_WTEQUIPMENT"}, {kFilterSystemId, static_cast<int>(system)}};
}

void AddPortAt(KyDbHvacPipeEquipment& radiator, const CString& name, const AcGePoint3d& point,
               const AcGeVector3d& direction, double length) {
    radiator.AppendPortData(RadiatorPort(name, radiator.GetPlacement().inverse() * point, direction, length));
}
