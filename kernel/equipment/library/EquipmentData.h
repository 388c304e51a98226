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

// A parameter of a model, as a dialog shows it.
struct ModelParameter {
    CString group;  // empty for a column of the selection table
    CString label;
    CString value;
};

using ModelParameters = std::vector<ModelParameter>;

// The file of a block in a category of the library. Empty for a name that would leave the category's folder.
TALMIRO_EXPORT CString LibraryBlockPath(const CString& category, const CString& blockName);
