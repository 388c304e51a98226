#pragma once

#include "heating/fancoil/SKTFCUEquipData.h"
#include "kernel/equipment/ports/PortFile.h"

// The libraries of fan coils, air conditioners and water pumps, and the port definitions of their blocks. Without the
// port file the libraries count as empty.
class OrvoKTFCUManager {
public:
    static OrvoKTFCUManager& GetInstance();

    CStringArray GetAllFactoryName(FcuKind kind) const;
    CStringArray GetAllFCUName(FcuKind kind, const CString& factory) const;
    CStringArray GetAllBlock2dName(FcuKind kind, const CString& factory) const;

    // A block that is defined nowhere borrows the ports of its maker's first block.
    std::optional<SKTFCUEquipData> GetFCUData(FcuKind kind, const ModelKey& key) const;

    // Both are false, with the ports left alone, when there is no definition. The second also asks the other makers.
    bool GetConnectData(const CString& factory, const CString& block2DName, PortSet& ports) const;
    bool GetFCUConnectData(FcuKind kind, const CString& factory, const CString& block2DName, PortSet& ports) const;
    // Stores the ports for the record's length, width and height. Refused when the file could not be read.
    bool AddOrModifyFCUConnectData(const EquipmentData& data);

private:
    OrvoKTFCUManager();

    CStringArray ValuesOf(FcuKind kind, const CString& factory, const CString& parameter) const;
    bool IsFileMissing() const { return m_ports.Status() == ReadStatus::Missing; }

    PortFile m_ports;
};
