#include "heating/floor/coils/CoilEditing.h"

#include "heating/floor/common/JoinedPipes.h"
#include "platform/hvac/Hvac.h"

namespace {

void RefreshTelescopeCases(const AcDbExtents& box) {
    for (AcDbObjectId id : KyReactors::FindEntByExtent2d(box)) {
        if (const auto joint = OpenForWrite<KyDbHvacTelescopeCase>(id))
            joint->RefreshTelescopeCase();
    }
}

// A port of the coil, where it was, with the pipes that ended there.
struct Joint {
    bool inlet;
    AcGePoint3d port;
    AcDbObjectIdArray pipes;
};

AcGePoint3d PortOf(const KyDbHvacCoilPipe& coil, bool inlet) {
    return inlet ? coil.GetPortEnter() : coil.GetPortExit();
}

// A coil without a loop has no ports.
std::vector<Joint> JointsOf(const KyDbHvacCoilPipe& coil) {
    std::vector<Joint> joints;
    if (!coil.IsValidArea())
        return joints;
    for (const bool inlet : {true, false}) {
        const AcGePoint3d port = PortOf(coil, inlet);
        joints.push_back({inlet, port, PipesEndingAt(port)});
    }
    return joints;
}

// Several pipes on a port stay where they meet, and one bridge joins them to it, so that none covers another.
void FollowPorts(const std::vector<Joint>& joints, const KyDbHvacCoilPipe& coil) {
    if (!coil.IsValidArea())
        return;
    for (const Joint& joint : joints)
        FollowPoint(joint.pipes, joint.port, PortOf(coil, joint.inlet));
}

}  // namespace

void ChangeCoil(KyDbHvacCoilPipe& coil, const std::function<void()>& change) {
    coil.upgradeOpen();
    if (!coil.isWriteEnabled())
        return;
    AcDbExtents touched = coil.GetFindExtents2d();
    const std::vector<Joint> joints = JointsOf(coil);
    change();
    FollowPorts(joints, coil);
    touched.addExt(coil.GetFindExtents2d());
    RefreshTelescopeCases(touched);
}
