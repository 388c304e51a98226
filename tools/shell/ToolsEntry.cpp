/*
 * Captures the scales and registers the commands when the plug-in is loaded, and removes them at
 * unloading by the same group name.
 */
#include "tools/res/KyUtPushResource.h"
#include "tools/res/ToolScales.h"
#include "tools/shell/ToolsCommands.h"

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg) {
        CaptureToolScales();
        KyDefineCommand(kModuleName, ToolsCommands());
    } else if (message == AcRx::kUnloadAppMsg) {
        acedRemoveCommandGroup(kModuleName);
    }
    return AcRx::kRetOK;
}
