#pragma once

#include "kernel/equipment/library/EquipmentData.h"

// A model with the choices for placing it.
struct EquipmentLayoutData : EquipmentData {
    double layoutLength = 100;  // mm
    double layoutWidth = 100;
    double layoutHeight = 100;
    double elevation = 0;  // m
    CString filePath;      // of the 2D block in use
    CString blockName;
    CString labelText;
    CString markPos;
    double coolLoad = 0;             // W
    double moistureLoad = 0;         // kg/h
    bool lockTypeWithBlock = false;  // true while the block is NOT tied to the model; the history keeps it so
    bool autoLabelModel = false;
};
