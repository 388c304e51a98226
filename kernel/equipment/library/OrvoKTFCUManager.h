#pragma once

#include "kernel/equipment/library/SKTFCUEquipData.h"
#include "kernel/equipment/ports/PortFile.h"

// The libraries of fan coils, air conditioners and water pumps, and the port definitions of their blocks. Without the
// port file nothing can be listed, read or written. The two flags name a kind, as for FcuKindOf.
class TALMIRO_EXPORT OrvoKTFCUManager {
public:
    static OrvoKTFCUManager* GetInstance();

    // These append. Items without a model name, or without a block, are left out.
    bool GetAllFactoryName(CStringArray& names, bool airConditioner, bool waterPump) const;
    bool GetAllFCUName(const CString& factory, CStringArray& names, bool airConditioner, bool waterPump) const;
    bool GetAllBlock2dName(const CString& factory, CStringArray& names, bool airConditioner, bool waterPump) const;
    // Of fan coils; 0 after a failure.
    bool GetFactoryCount(int& count) const;
    bool GetFCUCount(const CString& factory, int& count) const;

    // False, with the record left alone, for an unknown model. A block that is defined nowhere borrows the ports of its
    // maker's first block.
    bool GetFCUData(const CString& factory, const CString& model, SKTFCUEquipData& data, bool airConditioner,
                    bool waterPump, bool skipPorts = false) const;

    // Both are false, with the ports left alone, when there is no definition. The second also asks the other makers.
    bool GetConnectData(const CString& factory, const CString& block2DName, PortSet& ports) const;
    bool FindConnectData(const CString& factory, const CString& block2DName, PortSet& ports, bool airConditioner,
                         bool waterPump) const;
    // The same search, for which a block without a definition is no failure.
    bool GetFCUConnectData(const CString& factory, const CString& block2DName, PortSet& ports, bool airConditioner,
                           bool waterPump) const;

    // Stores the ports for the record's length, width and height. Refused when the file could not be read.
    bool AddOrModifyFCUConnectData(const EquipmentData& data);
    // Leaves only the size of a definition. 0 when that was saved, else -1.
    int DelOldConnectData(const CString& factory, const CString& block2DName);

private:
    OrvoKTFCUManager();

    bool AppendValues(FcuKind kind, const CString& factory, const CString& parameter, CStringArray& values) const;
    bool IsFileMissing() const { return m_ports.Status() == ReadStatus::Missing; }

    PortFile m_ports;
};
