#include "heating/floor/coils/CoilEditing.h"

#include "heating/floor/common/JoinedPipes.h"
#include "platform/editor/CommandLine.h"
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

// Several pipes on a port stay where they meet, and one bridge joins them to it, so that none covers another. Each
// run keeps clear of the other and of its port: one that cannot may once the other has moved out of its way, or else
// by pieces that join it halfway along its first pipe. Where both ports move the same way, the one ahead, whose run
// lies in the other's way, makes way first.
void FollowPorts(std::vector<Joint> joints, const KyDbHvacCoilPipe& coil) {
    if (joints.size() != 2 || !coil.IsValidArea())
        return;
    const AcGePoint3d middle = Lerp(joints[0].port, joints[1].port, 0.5);
    std::ranges::sort(joints, std::greater{}, [&](const Joint& joint) {
        return (joint.port - middle).dotProduct(PortOf(coil, joint.inlet) - joint.port);
    });
    const auto follow = [&](bool halfway) {
        return [&, halfway](const Joint& joint) {
            return FollowApart(joint.pipes, joint.port, PortOf(coil, joint.inlet), PortOf(coil, !joint.inlet), halfway);
        };
    };
    while (!joints.empty()) {
        if (std::erase_if(joints, follow(false)) > 0)
            continue;
        const auto made = std::ranges::find_if(joints, follow(true));
        if (made == joints.end())
            break;
        joints.erase(made);
    }
    for (const Joint& joint : joints)
        acutPrintf("\n盘管%s口已移动，所接管线跟过去会接到别的管线上，仍留在原处，请重新连接。",
                   joint.inlet ? "供水" : "回水");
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
