#pragma once

#include "heating/vrv/connect/BranchJoints.h"
#include "heating/vrv/connect/VrvRouter.h"

// Connects multi-split units to their mains, with branch joints on the refrigerant lines.
class OrvoVRVEquipConnectMainPipe {
public:
    void ConnectEquipmentToMains();

private:
    void LayBranches(const VrvRouter& router, const AcDbObjectIdArray& mains);
    void LayPortBranch(const SConnectMainPipeData& connection);
    void JoinStubToMain(const GroupStub& stub);

    BranchJoints m_joints;
    AcDbObjectIdArray m_crossingPipes;  // those that may cross the pipes of other systems at one level
};
