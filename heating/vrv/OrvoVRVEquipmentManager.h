#pragma once

#include "heating/vrv/SVrvEquipmentData.h"
#include "kernel/equipment/ports/PortFile.h"

// The kind's name, which is the first level of its library and of the port file, and its category in the library.
CString VrvKindName(VrvKind kind);
CString VrvLibraryFolder(VrvKind kind);

// The libraries of multi-split equipment and the port definitions of their blocks.
class OrvoVRVEquipmentManager {
public:
    static OrvoVRVEquipmentManager& GetInstance();

    // Empty for a folder that the library lacks. Only indoor units have forms.
    CStringArray GetAllFactoryName(VrvKind kind) const { return SubFolders(kind, {}); }
    CStringArray GetAllSeriesName(VrvKind kind, const CString& factory) const { return SubFolders(kind, {factory}); }
    CStringArray GetAllFormName(VrvKind kind, const CString& factory, const CString& series) const;
    CStringArray GetAllModelName(VrvKind kind, const ModelKey& folder) const;

    // With the stored ports of its block, if there are any. Nothing for an unknown model, or without the port file.
    std::optional<SVrvEquipmentData> GetVRVData(VrvKind kind, const ModelKey& key) const;
    // False, with the ports left alone, for a block without a definition.
    bool GetRealSize(VrvKind kind, const CString& block2DName, PortSet& ports) const;
    // Stores the ports for the record's length, width and height.
    bool AddOrModifyVRVConnectData(VrvKind kind, const EquipmentData& data);

private:
    OrvoVRVEquipmentManager();

    static CStringArray SubFolders(VrvKind kind, const CStringArray& levels);

    PortFile m_ports;
};
