#pragma once

#include "heating/equipment/ports/PortDialog.h"
#include "heating/fancoil/FanCoilKinds.h"

// The port dialog of fan coils, air conditioners and water pumps. Each kind remembers its own tab, since pumps have no
// ducts.
class KyUiHvacKTFCUConnectionDefDlg : public PortDialog {
public:
    KyUiHvacKTFCUConnectionDefDlg(AcDbObjectId unit, bool airConditioner, bool waterPump)
        : PortDialog(unit, FanCoilKinds(), FanCoilKind(airConditioner, waterPump).traits.historyGroup + "\\SHOWTYPE") {}
};
