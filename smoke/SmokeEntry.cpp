#include "platform/editor/Commands.h"

namespace {

const char* const kGroup = "LDBook";

// The library works through its exports; its one command only shows that it is loaded.
const KyCmdTable kCommands[] = {{"sample", [] {}, kCommandUsesPickFirst}};

}  // namespace

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    return ServeCommandGroup(message, kGroup, kCommands);
}
