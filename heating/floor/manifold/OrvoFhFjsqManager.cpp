/*
 * Looks up manifold models in the equipment library and keeps their ports in a port file. The one
 * instance sets up the port file when it is first asked for, and later reads and saves share that
 * object. Parameters and ports come by separate calls, so a caller that needs both makes both.
 */
#include "heating/floor/manifold/OrvoFhFjsqManager.h"

#include "platform/base/Numbers.h"
#include "platform/catalog/EquipLibrary.h"
#include "platform/editor/CommandLine.h"

namespace {

constexpr char kPortFile[] = "HvacFhEquipConnectData.xml";
constexpr char kModelParameter[] = "设备型号";

}  // namespace

OrvoFhFjsqManager* OrvoFhFjsqManager::GetInstance() {
    static OrvoFhFjsqManager instance;
    return &instance;
}

OrvoFhFjsqManager::OrvoFhFjsqManager() : m_ports(kPortFile, PortFile::Layout::Manifold) {
    // Either failure only prints a message. The instance is still made, and the library lookups
    // work without the port file.
    if (m_ports.Status() == ReadStatus::Missing)
        acutPrintf("\n未找到采暖模块设备数据库文件%s!", kPortFile);
    else if (m_ports.Status() != ReadStatus::Ok)
        acutPrintf("\n采暖模块设备数据库文件%s!打开失败!", kPortFile);
}

bool OrvoFhFjsqManager::GetAllFjsqName(CStringArray& names) const {
    const auto models = KyDtEquipLibEnumItem(kManifoldClass, kModelParameter);
    if (models)
        std::ranges::copy(*models, std::back_inserter(names));
    // An empty list of models still gives true.
    return models.has_value();
}

bool OrvoFhFjsqManager::GetFjsqData(const CString& model, SFhFjSqModelData& data) const {
    const auto parameters = KyDtEquipLibGetParam(kManifoldClass, kModelParameter, model);
    if (!parameters)
        return false;
    // The ports and modelKey are not among these parameters and keep what the record held.
    TakeParameters(*parameters, {{"设备名称", data.name},
                                 {"二维图块", data.block2DName},
                                 {"三维图块", data.block3DName},
                                 {"水压降", data.pressureDrop},
                                 {"进出口对数", data.pairs},
                                 {"长度", data.length},
                                 {"宽度", data.width},
                                 {"高度", data.height}});
    return true;
}

void OrvoFhFjsqManager::GetFjsqConnectData(const CString& group, const CString& model, ManifoldPorts& ports) const {
    // Reads into a local set, so that a failed read cannot touch the caller's ports. A successful
    // one replaces them whole.
    if (PortSet stored; m_ports.Read(group, model, stored))
        ports = stored.pipePorts;
}

bool OrvoFhFjsqManager::AddOrModifyFjsqConnectData(const SFhFjSqModelData& data) {
    return m_ports.Write(data.name, data.modelKey, {.pipePorts = data.ports});
}

void StoreManifoldPorts(const SFhFjSqData& data) {
    OrvoFhFjsqManager::GetInstance()->AddOrModifyFjsqConnectData(
        {.name = kManifoldName, .modelKey = data.equipName, .ports = data.modelData.ports});
}
