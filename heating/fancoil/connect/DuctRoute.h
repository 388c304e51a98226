#pragma once

#include "kernel/equipment/ports/Ports.h"
#include "platform/hvac/members/KyDbHvacDuct.h"

// The way from a duct port to a straight duct.
struct DuctRoute {
    CurveSegment lead;
    // To the duct's line, unless the lead gets there itself. It may lie on another level than the lead's end.
    std::optional<CurveSegment> piece;
    bool toEnd = false;  // else it branches off

    const CurveSegment& Last() const { return piece ? *piece : lead; }
};

// `lead` is the shortest that the port allows. Nothing when the way would have to turn back.
std::optional<DuctRoute> PlanDuctRoute(const DuctPort& port, const CurveSegment& lead, const KyDbHvacDuct& main);
