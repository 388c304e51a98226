#pragma once

#include "kernel/equipment/ports/Ports.h"

// Where a model stands in its library. A library without series or forms leaves them empty.
struct ModelKey {
    CString factoryName;
    CString seriesName;
    CString formName;
    CString modelName;

    // How the list of commonly used models names it.
    CString ListEntry() const { return modelName + "|" + factoryName; }
    // Both names are empty for a text that is no such entry.
    static ModelKey FromListEntry(const CString& entry) {
        const int bar = entry.Find(u'|');
        return bar > 0 ? ModelKey{.factoryName = entry.Mid(bar + 1), .modelName = entry.Left(bar)} : ModelKey();
    }
};

// File names in the library's folder of drawings.
struct BlockNames {
    CString block2DName;
    CString block3DName;
    CString blockSDName;  // for system diagrams
};

// What is known of a model, whatever its kind.
struct EquipmentData : ModelKey, BlockNames, PortSet {
    CString installForm;
    double coolingCapacity = 0;  // kW
    double heatingCapacity = 0;
    double length = 100;  // mm
    double width = 100;
    double height = 100;
};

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
