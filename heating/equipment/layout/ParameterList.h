#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "platform/ui/Ui.h"

// Replaces the list's rows by the parameters, under the headings of their groups.
inline void FillParameterGrid(ui::PropertyList& list, const ModelParameters& parameters) {
    list.Clear();
    CString group;
    for (const ModelParameter& parameter : parameters) {
        if (std::exchange(group, parameter.group) != parameter.group)
            list.AddHeading(group);
        list.AddProperty(parameter.label, parameter.value);
    }
}
