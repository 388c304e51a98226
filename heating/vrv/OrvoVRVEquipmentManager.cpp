#include "heating/vrv/OrvoVRVEquipmentManager.h"

#include "heating/vrv/VrvParameters.h"
#include "platform/base/Paths.h"
#include "platform/editor/CommandLine.h"

namespace {

// Empty when a name would lead out of the folder above it.
CString LibraryPath(VrvKind kind, const CStringArray& levels) {
    CString path = VrvLibraryFolder(kind) + "\\" + VrvKindName(kind);
    for (const CString& level : levels) {
        if (level.Contains("\\") || !JoinInside(path, level))
            return {};
        path += "\\" + level;
    }
    return path;
}

CString ModelFolder(VrvKind kind, const ModelKey& key) {
    CStringArray levels{key.factoryName, key.seriesName};
    if (kind == VrvKind::IndoorUnit && !key.formName.IsEmpty())
        levels.push_back(key.formName);
    return LibraryPath(kind, levels);
}

}  // namespace

CString VrvKindName(VrvKind kind) {
    constexpr const char* kNames[] = {"室内机", "室外机", "全热交换器"};
    return kNames[static_cast<int>(kind)];
}

CString VrvLibraryFolder(VrvKind kind) {
    constexpr const char* kFolders[] = {"VrvIndoorUnit", "VrvOutdoorUnit", "VrvSwitchUnit"};
    return kFolders[static_cast<int>(kind)];
}

OrvoVRVEquipmentManager& OrvoVRVEquipmentManager::GetInstance() {
    static OrvoVRVEquipmentManager instance;
    return instance;
}

OrvoVRVEquipmentManager::OrvoVRVEquipmentManager() : m_ports("HvacVRVEquipmentData.xml", PortFile::Layout::MultiSplit) {
    if (m_ports.Status() == ReadStatus::Missing)
        acutPrintf("\n未找到多联机设备数据库文件HvacVRVEquipmentData.xml!");
    else if (m_ports.Status() == ReadStatus::Unreadable)
        acutPrintf("\n多联机设备数据库文件HvacVRVEquipmentData.xml!打开失败!");
}

CStringArray OrvoVRVEquipmentManager::SubFolders(VrvKind kind, const CStringArray& levels) {
    return KyDtEquipLibEnumSubDir(LibraryPath(kind, levels)).value_or(CStringArray());
}

CStringArray OrvoVRVEquipmentManager::GetAllFormName(VrvKind kind, const CString& factory,
                                                     const CString& series) const {
    return kind == VrvKind::IndoorUnit ? SubFolders(kind, {factory, series}) : CStringArray();
}

CStringArray OrvoVRVEquipmentManager::GetAllModelName(VrvKind kind, const ModelKey& folder) const {
    return KyDtEquipLibEnumItem(ModelFolder(kind, folder), kVrvModelParameter).value_or(CStringArray());
}

std::optional<SVrvEquipmentData> OrvoVRVEquipmentManager::GetVRVData(VrvKind kind, const ModelKey& key) const {
    const auto parameters = KyDtEquipLibGetParam(ModelFolder(kind, key), kVrvModelParameter, key.modelName);
    if (!parameters || m_ports.Status() == ReadStatus::Missing)
        return std::nullopt;
    SVrvEquipmentData data{{key}, kind};
    for (const KyDtEquipLibParam& parameter : *parameters)
        StoreParameter(data, parameter);
    GetRealSize(kind, data.block2DName, data);
    return data;
}

bool OrvoVRVEquipmentManager::GetRealSize(VrvKind kind, const CString& block2DName, PortSet& ports) const {
    return m_ports.Read(VrvKindName(kind), block2DName, ports);
}

bool OrvoVRVEquipmentManager::AddOrModifyVRVConnectData(VrvKind kind, const EquipmentData& data) {
    return m_ports.Write(VrvKindName(kind), data.block2DName,
                         {data.pipePorts, data.ductPorts, data.length, data.width, data.height});
}
