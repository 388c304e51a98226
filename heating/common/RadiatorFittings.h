#pragma once

#include "kernel/equipment/riser/RiserRecords.h"
#include "platform/ui/Ui.h"

// A picture of a valve. A double click on it opens the chooser, and then runs the handler.
ui::Picture& AddValvePicture(KyUiDialog& dialog, int id, CString& symbol, CString& name, ui::Handler onChosen);

// The controls for a diagram radiator's ports, bodies, vent and valves.
class RadiatorFittings {
public:
    // Each change is in the record, with the valves' blocks loaded, when the handler runs.
    RadiatorFittings(STHDrawRiserRadPairSet& settings, ui::Handler onChange);

    ui::Item AddTo(KyUiDialog& dialog);
    // Loads both valves' blocks again, then runs the handler.
    void ReadControls();

private:
    STHDrawRiserRadPairSet& m_settings;
    ui::Handler m_onChange;
    CString m_inValveSymbol;
    CString m_outValveSymbol;
};
