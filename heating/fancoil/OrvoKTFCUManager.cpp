/*
 * Reads makers, models and blocks of the three kinds from the equipment library, and keeps the
 * ports of the blocks in one XML file. A model's record joins both sources: its library parameters
 * come first, then the ports found through its block. The single instance opens the port file
 * once, on first use, and the library queries depend on that file's status.
 */
#include "heating/fancoil/OrvoKTFCUManager.h"

#include "platform/editor/CommandLine.h"

namespace {

constexpr char kPortFile[] = "HvacFCUConnectData.xml";

// Without a factory this is the folder that holds the kind's makers; with one, it is that maker's
// own folder.
CString LibraryPath(FcuKind kind, const CString& factory = {}) {
    return Format("%s\\%s\\%s", LibraryOf(kind).folder, LibraryOf(kind).name, factory);
}

}  // namespace

OrvoKTFCUManager& OrvoKTFCUManager::GetInstance() {
    static OrvoKTFCUManager instance;
    return instance;
}

OrvoKTFCUManager::OrvoKTFCUManager() : m_ports(kPortFile, PortFile::Layout::FanCoil) {
    if (IsFileMissing())
        acutPrintf("\n未找到暖通空调水路风机盘管连接定义数据库文件%s!", kPortFile);
}

CStringArray OrvoKTFCUManager::GetAllFactoryName(FcuKind kind) const {
    return IsFileMissing() ? CStringArray() : KyDtEquipLibEnumSubDir(LibraryPath(kind)).value_or(CStringArray());
}

CStringArray OrvoKTFCUManager::GetAllFCUName(FcuKind kind, const CString& factory) const {
    return ValuesOf(kind, factory, LibraryOf(kind).modelParameter);
}

CStringArray OrvoKTFCUManager::GetAllBlock2dName(FcuKind kind, const CString& factory) const {
    return ValuesOf(kind, factory, kFcuBlockParameter);
}

CStringArray OrvoKTFCUManager::ValuesOf(FcuKind kind, const CString& factory, const CString& parameter) const {
    if (IsFileMissing())
        return {};
    CStringArray values = KyDtEquipLibEnumItem(LibraryPath(kind, factory), parameter).value_or(CStringArray());
    // Empty values are dropped, so the first block that GetFCUData falls back on has a name.
    std::erase(values, CString());
    return values;
}

std::optional<SKTFCUEquipData> OrvoKTFCUManager::GetFCUData(FcuKind kind, const ModelKey& key) const {
    const CString& factory = key.factoryName;
    const auto parameters =
        KyDtEquipLibGetParam(LibraryPath(kind, factory), LibraryOf(kind).modelParameter, key.modelName);
    // An unknown model and a missing port file give the same empty result, so callers cannot tell
    // them apart.
    if (!parameters || IsFileMissing())
        return std::nullopt;
    SKTFCUEquipData data(kind, key);
    // The port lookup below goes by data.block2DName, so the parameters must be taken first.
    data.Take(*parameters);
    // The search widens in steps: the block under its own maker, the block under any maker of the
    // kind, then the first block of its own maker. If all of them fail, the model is still
    // returned.
    if (!GetFCUConnectData(kind, factory, data.block2DName, data)) {
        if (const CStringArray blocks = GetAllBlock2dName(kind, factory); !blocks.empty())
            GetConnectData(factory, blocks.front(), data);
    }
    return data;
}

bool OrvoKTFCUManager::GetConnectData(const CString& factory, const CString& block2DName, PortSet& ports) const {
    return m_ports.Read(factory, block2DName, ports);
}

bool OrvoKTFCUManager::GetFCUConnectData(FcuKind kind, const CString& factory, const CString& block2DName,
                                         PortSet& ports) const {
    // The unit's own maker has precedence, and after it the first maker in the library's order
    // that defines the block. If makers B and C define it and A does not, a request for A gets the
    // ports of B.
    const auto readFrom = [&](const CString& maker) { return GetConnectData(maker, block2DName, ports); };
    return readFrom(factory) || std::ranges::any_of(GetAllFactoryName(kind), readFrom);
}

// The ports go under the record's own maker, even if they were borrowed from another one. From
// then on GetFCUConnectData finds them there first.
bool OrvoKTFCUManager::AddOrModifyFCUConnectData(const EquipmentData& data) {
    return m_ports.Write(data.factoryName, data.block2DName,
                         {data.pipePorts, data.ductPorts, data.length, data.width, data.height});
}
