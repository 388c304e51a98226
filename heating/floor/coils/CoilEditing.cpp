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

// A pipe that ends on a port of the coil, where it ended.
struct Joint {
    AcDbObjectId pipe;
    bool atInlet;
    AcGePoint3d port;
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
        for (const AcDbObjectId id : PipesEndingAt(port))
            joints.push_back({id, inlet, port});
    }
    return joints;
}

void FollowPorts(const std::vector<Joint>& joints, const KyDbHvacCoilPipe& coil) {
    if (!coil.IsValidArea())
        return;
    for (const Joint& joint : joints) {
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(joint.pipe); pipe && pipe->EndsAt(joint.port))
            FollowEnd(*pipe, joint.port, PortOf(coil, joint.atInlet));
    }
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
