#include "tools/shell/SmallCommands.h"

#include <QProcess>
#include <QStandardPaths>

#include "kernel/nt/XData.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/drawing/Open.h"
#include "platform/editor/ArxDbg.h"
#include "platform/editor/CommandLine.h"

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

void WriteUserXData() {
    AcDbObjectId id;
    if (OrvoSelect::GetInstance()->SingleSelectEntity("\n选择需要写入扩展数据的实体", id) != SelectStatus::Normal)
        return;
    const auto entity = OpenForWrite<AcDbEntity>(id);
    CString name, value;
    while (entity && AskText("\n输入应用名:", name) && AskText("\n输入应用值:", value))
        acutPrintf(NT::SetXdata(entity.get(), name, value) ? "\n写入扩展数据成功!" : "\n写入扩展数据失败!");
}

void StartCalculator() {
    for (const char* name : kCalculators) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program))
            return;
    }
    acutPrintf("\n没有找到可以启动的计算器程序.");
}
