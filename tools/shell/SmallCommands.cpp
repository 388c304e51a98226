/*
 * Runs three commands that share no state: one inserts a block and drags it, one writes XData to a
 * picked entity in a loop of prompts, and one starts the first calculator it finds.
 */
#include "tools/shell/SmallCommands.h"

#include <QProcess>
#include <QStandardPaths>

#include "kernel/nt/Blocks.h"
#include "kernel/nt/NT.h"
#include "platform/base/QtString.h"
#include "platform/drawing/Open.h"
#include "platform/editor/ArxDbg.h"
#include "platform/editor/CommandLine.h"
#include "tools/shell/valves/SymbolLibrary.h"

namespace {

constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",      "deepin-calculator", "kylin-calculator",
                                        "mate-calc",        "galculator", "qalculate-gtk",     "xcalc"};

bool AskText(const CString& message, CString& text) {
    ArxDbgUiPrString prompt(message, true);
    if (prompt.go() != ArxDbgUiPrBase::kOk)
        return false;
    text = prompt.value();
    return true;
}

}  // namespace

void InsertHeatEntrance() {
    const CString path = NT::GetOrvo2DPath() + "Dwglib\\QvNtLib\\_RLRK.DWG";
    AcDbObjectId id;
    // The block is inserted at the origin and the drag is given the same point, so the two must
    // agree.
    if (NT::InsertDwgFile(path, kAnonymousBlockName, AcGePoint3d::kOrigin, 1, 0, id, "0") == RTNORM)
        NT::DragGenEntity(id, AcGePoint3d::kOrigin, true);
    else
        acutPrintf("\n图块插入失败!");
}

void WriteUserXData() {
    AcDbObjectId id;
    if (OrvoSelect::GetInstance()->SingleSelectEntity("\n选择需要写入扩展数据的实体", id) != SelectStatus::Normal)
        return;
    const auto entity = OpenForWrite<AcDbEntity>(id);
    CString name, value;
    // Both prompts must be answered for a write; declining either one ends the loop. If the entity
    // did not open, nothing is asked.
    while (entity && AskText("\n输入应用名:", name) && AskText("\n输入应用值:", value))
        acutPrintf(NT::SetXdata(entity.get(), name, value) ? "\n写入扩展数据成功!" : "\n写入扩展数据失败!");
}

// A calculator is a window of its own, which needs a display even when ours is offscreen.
void StartCalculator() {
    // One of the two variables is enough to go on.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        acutPrintf("\n没有可用的显示器（未设置 DISPLAY 或 WAYLAND_DISPLAY），无法启动计算器。");
        return;
    }
    for (const char* name : kCalculators) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            continue;
        // The first program found decides: if it does not start, the later names are not tried.
        if (!QProcess::startDetached(program, {}))
            acutPrintf("\n计算器 %s 无法启动。", ToCString(program));
        return;
    }
    QStringList names;
    for (const char* name : kCalculators)
        names << name;
    acutPrintf("\n没有找到计算器程序：PATH 中没有 %s 中的任何一个。", ToCString(names.join("、")));
}
