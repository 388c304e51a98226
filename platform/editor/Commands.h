#pragma once

#include <functional>
#include <span>
#include <variant>

#include "platform/base/Export.h"
#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// The command starts with the selection that was made before it.
inline constexpr int kCommandUsesPickFirst = 2;
// The command works on the undo journal itself, and is no step in it.
inline constexpr int kCommandNoUndoStep = 4;

// Starts the message about a command that left an object open, threw, or would not be cancelled.
inline constexpr const char* kCommandFaultPrefix = "内部错误: ";

struct KyCmdTable {
    const char* name;
    void (*handler)();
    int flags = 0;
    const char* menu = nullptr;   // the trade's menu, such as "地板采暖"; none keeps the command out of the menus
    const char* title = nullptr;  // its Chinese name
};

// Names ignore letter case and a leading ".". Each run of a command is one undo step.
void KyDefineCommand(const CString& group, std::span<const KyCmdTable> table);
void acedRemoveCommandGroup(const CString& group);
std::vector<KyCmdTable> CommandsOfGroup(const CString& group);  // in the table's order
std::vector<KyCmdTable> AllCommands();                          // in the order of defining

bool IsCommandRunning();
// For menus and shortcuts: cancels the running command, then does `action` at the command prompt.
void CancelCommandThen(std::function<void()> action);
void StartCommand(const CString& name);  // the same, with a command as the action

// While it lives, what CancelCommandThen is given waits behind it and behind what was typed before, and cancels
// nothing: for work that is one step to the user, such as opening a drawing with the question that follows.
class ActionsWait {
public:
    ActionsWait();
    ActionsWait(const ActionsWait&) = delete;
    ActionsWait& operator=(const ActionsWait&) = delete;
    ~ActionsWait();
};

// Drops the actions that wait for their turn, as for a drawing that was to open and did not. Returns how many.
int DropWaitingActions();

// One answer to a prompt: text as typed ("" is Enter), a point in the UCS, a number, or entities.
using CommandInput = std::variant<CString, AcGePoint3d, double, AcDbObjectId, AcDbObjectIdArray>;

// Runs a command to its end from inside another one. Prompts beyond the inputs get Esc. RTNORM when the command took
// exactly these inputs, else RTERROR.
int acedCommandS(const CString& command, const std::vector<CommandInput>& inputs = {});

// Makes work that starts outside a command, as from a panel, one undo step with the hooks below.
void RunAsCommand(const std::function<void()>& work);

// Runs after each command, inside its undo step: how a layer above keeps its entities consistent.
void AddCommandEndHook(void (*hook)());

// Layers or blocks that LAYER and INSERT offer beyond those of the drawing.
struct NameOffer {
    CStringArray (*list)();
    AcDbObjectId (*create)(const CString& name);  // in the working drawing; null for a name that is not offered
};

void OfferLayers(NameOffer offer);
void OfferBlocks(NameOffer offer);

namespace AcRx {
enum AppMsgCode { kNullMsg, kInitAppMsg, kUnloadAppMsg, kLoadDwgMsg, kUnloadDwgMsg };
enum AppRetCode { kRetOK, kRetError };
}  // namespace AcRx

// Each module defines this.
extern "C" TALMIRO_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application);
// The whole entry point of a module that brings only commands: defines the group on loading, removes it on unloading.
AcRx::AppRetCode ServeCommandGroup(AcRx::AppMsgCode message, const CString& group, std::span<const KyCmdTable> table);

// By the module's name, such as "OrvoKernel". False, with a message, when it fails.
bool acrxLoadModule(const CString& name);
bool acrxUnloadModule(const CString& name);
