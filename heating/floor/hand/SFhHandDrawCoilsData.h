#pragma once

#include "heating/floor/common/CoilPipes.h"

enum class CoilStartMode { Anywhere, FromPipeEnd };

// The settings of hand-drawn coils.
struct SFhHandDrawCoilsData {
    static constexpr double kUsualSpacing = 200;

    struct Loop {
        CString name;
        bool drawn = true;
        double spacing = 0;  // to the left of the dragged line; for the second, of the first
    };

    CString material = kCoilMaterial;
    CString diameter = "De16";
    double lineDistance = 200;
    CoilStartMode startMode = CoilStartMode::Anywhere;
    bool alongLine = false;
    double elevation = 0;  // m
    double radius = 100;
    std::array<Loop, 2> loops = {Loop{kSupplyName}, Loop{kReturnName, true, kUsualSpacing}};
};
