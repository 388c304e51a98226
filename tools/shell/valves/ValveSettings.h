#pragma once

#include <array>

#include "platform/base/CString.h"

struct ValveSymbol {
    CString path;  // in full
    CString name;
};

// How valves are placed on plain pipes, kept between runs.
struct ValveSettings {
    static constexpr int kSlots = 6;

    static ValveSettings Load();
    void Save() const;

    // Of the block reference.
    double DrawnScale() const;

    double scale = 1;
    double elevation = 0;  // m
    double angle = 0;      // degrees in the UCS
    bool alignsToPipe = true;
    bool breaksPipes = true;
    bool takesPipeDiameter = true;
    CString diameter = "DN20";
    ValveSymbol chosen;
    std::array<ValveSymbol, kSlots> shortcuts;
};
