#pragma once

#include "tests/heating/UnitNetwork.h"

using Unit = KyDbHvacPipeEquipment;

// FP-51 is 800 x 500 x 250. Its pipe ports point along +x from (400, -150, 100), (400, 0, 180) and (400, 150, 30), and
// its duct port of 500 x 120 along +y from (0, 250, 150).
class FanCoilDrawing : public UnitNetwork {
protected:
    static CString Model(const CString& name) { return ":set 2061 " + name + "|示例丙（虚构）"; }

    // At 2.8 m. The lines set the panel, press keys and give points.
    template <class... Lines>
    void Place(const Lines&... lines) {
        Run("ORVOKTFJPGHZ", ":set 2069 2.8", lines..., ":esc");
    }
};
