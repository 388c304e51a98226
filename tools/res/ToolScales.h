#pragma once

// The system settings as they were when the plug-in was loaded. Labels and floor lines are sized by these, so a
// change of the settings reaches them only at the next load.
struct ToolScales {
    double drawingScale = 1;
    double outputScale = 100;
    double westernTextHeight = 3;  // paper mm
    double chineseTextHeight = 3;  // paper mm
};

const ToolScales& GetToolScales();
void CaptureToolScales();
