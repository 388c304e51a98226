#include "platform/editor/Commands.h"

namespace {

const char* const kGroup = "LDBook";

// The library works through its exports; its one command only shows that it is loaded.
const KyCmdTable kCommands[] = {{"sample", [] {}, kCommandUsesPickFirst}};

}  // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg)
        KyDefineCommand(kGroup, kCommands);
    else if (message == AcRx::kUnloadAppMsg)
        acedRemoveCommandGroup(kGroup);
    return AcRx::kRetOK;
}
