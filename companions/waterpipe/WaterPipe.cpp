/*
 * Serves the user's commands for pipes, risers and ducts, and the calls that draw the mains and
 * risers of a given system. For pipes and risers both ways build a PipeSettings, let the user draw
 * with it and save it when the drawing ends.
 */
#include "companions/waterpipe/WaterPipe.h"

#include "companions/waterpipe/DuctJig.h"
#include "companions/waterpipe/MainsJig.h"
#include "companions/waterpipe/Risers.h"
#include "platform/editor/Commands.h"
#include "platform/editor/SystemVariables.h"

namespace {

constexpr char kCommandGroup[] = "OrvoWaterPipe";
constexpr char kMenu[] = "管线工具";

void DrawMains(PipeSettings settings) {
    MainsJig(settings).Go();
    settings.Save();
}

// Their undo marks are steps of their own, not commands that the user typed.
void DrawRisers(PipeSettings settings) {
    const KyPushSysVar quiet("CMDECHO", 0);
    PlaceRisers(settings);
    settings.Save();
}

// The settings are made inside each function, so the history is read at every start of a command
// and not when the table is built.
constexpr KyCmdTable kCommands[] = {
    {"PIPE", [] { DrawMains(PipeSettings::OfAnySystem(PipeType::Ordinary)); }, 0, kMenu, "绘制水管"},
    {"RISER", [] { DrawRisers(PipeSettings::OfAnySystem(PipeType::Riser)); }, 0, kMenu, "布置立管"},
    {"DUCT",
     [] {
         const KyPushSysVar quiet("CMDECHO", 0);
         DuctJig().Run();
     },
     0, kMenu, "绘制风管"},
};

}  // namespace

void HVAC::DO_PIPELAYOUT(SystemId system, bool trunk) {
    DrawMains(PipeSettings::OfHeating(PipeType::Ordinary, system, trunk));
}

void HVAC::DO_RISERLAYOUT(SystemId system, bool trunk) {
    DrawRisers(PipeSettings::OfHeating(PipeType::Riser, system, trunk));
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    return ServeCommandGroup(message, kCommandGroup, kCommands);
}
