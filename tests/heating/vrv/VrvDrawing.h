#pragma once

#include "kernel/equipment/ports/PortFile.h"
#include "tests/heating/UnitNetwork.h"

using Unit = KyDbHvacPipeEquipment;

// Places units from the delivered library. IN-28 is 1000 x 600 x 250, with one refrigerant port at (200, -300, 100).
class VrvDrawing : public UnitNetwork {
protected:
    static CString Model(const CString& name) { return ":set 2061 " + name + "|示例甲（虚构）"; }

    // At 2.8 m. The lines set the panel, press keys and give points.
    template <class... Lines>
    void Place(const CString& model, const Lines&... lines) {
        Run("ORVOVRVSNJBZ", Model(model), ":set 2069 2.8", lines..., ":esc");
    }

    static AcDbObjectId AddMain(const AcGePoint3d& start, const AcGePoint3d& end, const CString& name = "冷媒") {
        return Put(Pipe(start, end, name, 0, SystemId::Refrigerant));
    }

    static KyHvacEquipPortDef Port(const Unit* unit, int index = 0) { return unit->GetAllPortData()[index]; }
    static CString Diameters(const Unit* unit) {
        return Port(unit).GetExtendData("冷媒气管管径") + "/" + Port(unit).GetExtendData("冷媒液管管径");
    }

    // As the file has them now.
    static PortSet StoredPorts(const CString& block = "slim.dwg") {
        PortSet ports;
        EXPECT_TRUE(PortFile(kPortFile, PortFile::Layout::MultiSplit).Read("室内机", block, ports));
        return ports;
    }

    static constexpr char kPortFile[] = "HvacVRVEquipmentData.xml";
};
