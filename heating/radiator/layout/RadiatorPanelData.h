#pragma once

#include "heating/common/WindowSlots.h"
#include "heating/radiator/edit/CommonModels.h"
#include "kernel/equipment/radiator/RadiatorShape.h"

enum class RadiatorLayoutMode { Free, UnderWindows, AlongWall };

// What the layout panel holds. Lengths are in mm unless they say otherwise.
struct RadiatorPanelData {
    RadiatorLayout layout{.type = EHvacRadType::TwoRisers,
                          .length = 800,
                          .width = 200,
                          .height = 500,
                          .riserDist = 200,
                          .pipeDist1 = 200,
                          .pipeDist2 = 200,
                          .pipeDist3 = 200};
    double spaceToWall = 250;   // from the radiator's centre to the inner face
    double botElevation = 0.2;  // m
    double floorHeight = 3;     // m
    double heatingLoad = 780;   // W
    double inDoorTemp = 22;
    int windowsType = kAllWindows;
    bool autoLabel = true;
    int code = 1;  // the next riser's number
    RadiatorLayoutMode mode = RadiatorLayoutMode::Free;
    CString model = kDefaultModel;
};
