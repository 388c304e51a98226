#pragma once

// Data/PipeFlanges.xml, in mm. A pipe size between two of the table's takes the larger; one beyond it, the last.
struct OrvoPipeGBData {
    double GetFlangeExtrude(double pipeSize) const;  // how far the flange stands out on each side
    double GetFlangeThickness(double pipeSize) const;
};

inline constexpr OrvoPipeGBData g_HvacPipeGBData;
