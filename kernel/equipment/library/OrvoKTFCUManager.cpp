/*
 * Answers queries about fan coils, air conditioners and water pumps from two sources: the
 * equipment library, asked on each call, and one port file, loaded when the single instance is
 * built. The two flags become a kind, the kind a library path, and the path a list of names or a
 * set of parameters. GetFCUData joins the sources, since the block name it takes from the library
 * is the key to the ports. AddOrModifyFCUConnectData and DelOldConnectData change the shared port
 * file and save it.
 */
#include "kernel/equipment/library/OrvoKTFCUManager.h"

#include "platform/editor/CommandLine.h"

namespace {

constexpr char kPortFile[] = "HvacFCUConnectData.xml";

// Without a factory the path ends in a backslash and stands for the folder of all makers, as in
// FanCoil\风机盘管\.
CString LibraryPath(FcuKind kind, const CString& factory = {}) {
    return Format("%s\\%s\\%s", LibraryOf(kind).folder, LibraryOf(kind).name, factory);
}

}  // namespace

OrvoKTFCUManager* OrvoKTFCUManager::GetInstance() {
    static OrvoKTFCUManager instance;
    return &instance;
}

OrvoKTFCUManager::OrvoKTFCUManager() : m_ports(kPortFile, PortFile::Layout::FanCoil) {
    if (IsFileMissing())
        acutPrintf("\n未找到暖通空调水路风机盘管连接定义数据库文件%s!", kPortFile);
}

bool OrvoKTFCUManager::GetAllFactoryName(CStringArray& names, bool airConditioner, bool waterPump) const {
    const auto folders = KyDtEquipLibEnumSubDir(LibraryPath(FcuKindOf(airConditioner, waterPump)));
    if (!folders || IsFileMissing())
        return false;
    names.insert(names.end(), folders->begin(), folders->end());
    return true;
}

bool OrvoKTFCUManager::GetAllFCUName(const CString& factory, CStringArray& names, bool airConditioner,
                                     bool waterPump) const {
    const FcuKind kind = FcuKindOf(airConditioner, waterPump);
    return AppendValues(kind, factory, LibraryOf(kind).modelParameter, names);
}

bool OrvoKTFCUManager::GetAllBlock2dName(const CString& factory, CStringArray& names, bool airConditioner,
                                         bool waterPump) const {
    return AppendValues(FcuKindOf(airConditioner, waterPump), factory, kFcuBlockParameter, names);
}

bool OrvoKTFCUManager::AppendValues(FcuKind kind, const CString& factory, const CString& parameter,
                                    CStringArray& values) const {
    const auto found = KyDtEquipLibEnumItem(LibraryPath(kind, factory), parameter);
    if (!found || IsFileMissing())
        return false;
    // Blank values are dropped but duplicates stay: A, blank, A appends A twice.
    std::ranges::remove_copy(*found, std::back_inserter(values), CString());
    return true;
}

bool OrvoKTFCUManager::GetFactoryCount(int& count) const {
    CStringArray names;
    const bool listed = GetAllFactoryName(names, false, false);
    count = static_cast<int>(names.size());
    return listed;
}

bool OrvoKTFCUManager::GetFCUCount(const CString& factory, int& count) const {
    CStringArray names;
    const bool listed = GetAllFCUName(factory, names, false, false);
    count = static_cast<int>(names.size());
    return listed;
}

bool OrvoKTFCUManager::GetFCUData(const CString& factory, const CString& model, SKTFCUEquipData& data,
                                  bool airConditioner, bool waterPump, bool skipPorts) const {
    const FcuKind kind = FcuKindOf(airConditioner, waterPump);
    const auto parameters = KyDtEquipLibGetParam(LibraryPath(kind, factory), LibraryOf(kind).modelParameter, model);
    if (!parameters || IsFileMissing())
        return false;
    // Set by hand, as the table has no library parameter for either.
    data.factoryName = factory;
    data.modelName = model;
    // Must come before the port search, which needs the block name stored here.
    data.Take(*parameters);
    if (skipPorts || FindConnectData(factory, data.block2DName, data, airConditioner, waterPump))
        return true;
    if (CStringArray blocks; GetAllBlock2dName(factory, blocks, airConditioner, waterPump) && !blocks.empty())
        GetConnectData(factory, blocks.front(), data);
    return true;
}

bool OrvoKTFCUManager::GetConnectData(const CString& factory, const CString& block2DName, PortSet& ports) const {
    return m_ports.Read(factory, block2DName, ports);
}

bool OrvoKTFCUManager::FindConnectData(const CString& factory, const CString& block2DName, PortSet& ports,
                                       bool airConditioner, bool waterPump) const {
    // The model's own maker stays first and is met again in the full list: B among A, B, C is
    // searched as B, A, B, C. If the listing fails, only B is asked.
    CStringArray makers{factory};
    GetAllFactoryName(makers, airConditioner, waterPump);
    return std::ranges::any_of(makers, [&](const CString& maker) { return GetConnectData(maker, block2DName, ports); });
}

bool OrvoKTFCUManager::GetFCUConnectData(const CString& factory, const CString& block2DName, PortSet& ports,
                                         bool airConditioner, bool waterPump) const {
    // When nothing is found the ports keep what the caller had put there.
    FindConnectData(factory, block2DName, ports, airConditioner, waterPump);
    return true;
}

bool OrvoKTFCUManager::AddOrModifyFCUConnectData(const EquipmentData& data) {
    return m_ports.Write(data.factoryName, data.block2DName,
                         {data.pipePorts, data.ductPorts, data.length, data.width, data.height});
}

int OrvoKTFCUManager::DelOldConnectData(const CString& factory, const CString& block2DName) {
    PortSet ports;
    if (!GetConnectData(factory, block2DName, ports))
        return -1;
    // The definition was read first because Write stores its three sizes anew. Left without ports
    // it is still found by later searches, which then stop here and do not go on to other makers.
    ports.pipePorts.RemoveAll();
    ports.ductPorts.RemoveAll();
    return m_ports.Write(factory, block2DName, ports) ? 0 : -1;
}
