#pragma once

#include "platform/drawing/AcDbObjectId.h"

// Joins two radiators that stand side by side or around a corner.
class OrvoHhRadConnectRad {
public:
    void ConnectTwoRadiators();

private:
    bool AskPair(AcDbObjectIdArray& ids);
    bool ConnectRadiatorPair(AcDbObjectId firstId, AcDbObjectId secondId) const;

    bool m_doublePipe = true;
};
