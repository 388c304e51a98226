#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr char kGroup[] = "OrvoKernel";

void ShowSystemIds() {
    AcDbObjectId id;
    while (OrvoSelect::GetInstance()->SelectEntity("\n选择需要查看系统ID的实体", id) == SelectStatus::Normal) {
        if (const auto entity = OpenForRead<KyDbPipeSysEntity>(id))
            acutPrintf("\n选择的实体系统ID为:%d.", entity->GetSystemId());
        else
            acutPrintf("\n选择的实体没有系统ID参数.");
    }
}

constexpr KyCmdTable kCommands[] = {{"KYCKXTID", ShowSystemIds, kCommandUsesPickFirst, "管线工具", "查看系统ID"}};

}  // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    return ServeCommandGroup(message, kGroup, kCommands);
}
