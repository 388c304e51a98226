#include "platform/base/Numbers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/CommandRunner.h"
#include "platform/editor/Screen.h"
#include "platform/editor/builtin/Asking.h"
#include "platform/editor/builtin/BuiltinCommands.h"
#include "platform/editor/input/Coordinates.h"

// UCS, ZOOM, SETVAR and the undo commands.

namespace {

UndoJournal& Journal() {
    return WorkingDatabase().undoJournal();
}

// Taking back or redoing a change of the drawing's unit scales all of it, out of the view: it is shown whole again.
class ViewAfterUnitChange {
public:
    ViewAfterUnitChange() : m_unit(WorkingDatabase().variable("INSUNITS")) {}
    ~ViewAfterUnitChange() {
        if (!(WorkingDatabase().variable("INSUNITS") == m_unit))
            FitViewToDrawing();
    }
    ViewAfterUnitChange(const ViewAfterUnitChange&) = delete;

private:
    resbuf m_unit;
};

// Both are given in the present UCS.
void PlaceUcs(const AcGePoint3d& origin, double radians) {
    SetUcs(UcsToWcsMatrix() * AcGeMatrix3d::translation(origin.asVector()) * AcGeMatrix3d::rotation(radians));
}

void AimUcsFrom(const AcGePoint3d& origin) {
    AcGePoint3d onAxis = origin;
    if (acedGetPoint(origin, "\n指定 X 轴上的点或 <接受>: ", onAxis) != RTCAN)
        PlaceUcs(origin, (onAxis - origin).angle());
}

void ZoomToWindowFrom(const AcGePoint3d& corner) {
    const std::optional<AcGePoint3d> opposite = AskPoint("\n指定对角点: ", corner);
    if (opposite && !opposite->Equal2d(corner))
        CurrentScreen().view.Fit({UcsToWcs(corner), UcsToWcs(*opposite)});
}

}  // namespace

void ChangeUcs() {
    AcGePoint3d origin;
    acedInitGet(0, "Origin Z World");
    const int status = acedGetPoint({}, "\n指定 UCS 的原点或 [原点(O)/绕 Z 轴(Z)/世界(W)] <世界>: ", origin);
    if (status == RTCAN)
        return;
    const CString option = status == RTKWORD ? acedGetInput() : "World";
    if (status == RTNORM) {
        AimUcsFrom(origin);
    } else if (option == "World") {
        SetUcs({});
    } else if (option == "Z") {
        if (const std::optional<double> radians = AskRotation({}))
            PlaceUcs({}, *radians);
    } else if (const std::optional<AcGePoint3d> point = AskPoint("\n指定新原点: ")) {
        PlaceUcs(*point, 0);
    }
}

void Zoom() {
    AcGePoint3d corner;
    acedInitGet(0, "All Extents Window");
    const int status = acedGetPoint({}, "\n指定窗口的角点或 [全部(A)/范围(E)/窗口(W)] <范围>: ", corner);
    if (status == RTNORM) {
        ZoomToWindowFrom(corner);
    } else if (status == RTKWORD && acedGetInput() == "Window") {
        if (const std::optional<AcGePoint3d> first = AskPoint("\n指定第一个角点: "))
            ZoomToWindowFrom(*first);
    } else if (status != RTCAN) {
        FitViewToDrawing();
    }
}

void SetVariable() {
    CString name;
    if (acedGetString(false, "\n输入变量名: ", name) == RTNORM && !name.IsEmpty())
        AskForVariable(name.Upper());
}

void AskForVariable(const CString& name) {
    const resbuf current = acedGetVar(name);
    if (std::holds_alternative<std::monostate>(current.value))
        return PrintLine(Format("未知的变量名 \"%s\"。", name));
    const bool isText = std::holds_alternative<CString>(current.value);
    const CString prompt =
        Format("\n输入 %s 的新值 <%s>: ", name, isText ? current.AsText() : ExactText(current.AsReal()));
    for (CString typed; acedGetString(isText, prompt, typed) == RTNORM && !typed.IsEmpty();) {
        const std::optional<double> number = isText ? std::nullopt : ParseNumber(typed);
        if (acedSetVar(name, number ? resbuf::Value(*number) : resbuf::Value(typed.Trimmed())) == RTNORM)
            return;
        PrintLine(Format("%s 不能设为此值。", name));
    }
}

void UndoStep() {
    const ViewAfterUnitChange view;
    if (!Journal().Undo())
        PrintLine("没有可放弃的操作。");
}

void RedoStep() {
    const ViewAfterUnitChange view;
    if (!Journal().Redo())
        PrintLine("没有可重做的操作。");
}

void ControlUndo() {
    int steps = 1;
    acedInitGet(RSG_NOZERO | RSG_NONEG, "BEgin End Mark Back");
    const int status = acedGetInt("\n输入要放弃的操作数目或 [开始(BE)/结束(E)/标记(M)/后退(B)] <1>: ", steps);
    if (status == RTCAN)
        return;
    if (status != RTKWORD) {
        const ViewAfterUnitChange view;
        UndoStep();
        while (--steps > 0 && Journal().Undo()) {
        }
        return;
    }
    const CString option = acedGetInput();
    if (option == "BEgin")
        Journal().BeginGroup();
    else if (option == "End" && Journal().GroupDepth() > CommandGroupDepth())
        Journal().EndGroup();
    else if (option == "Mark")
        Journal().Mark();
    else if (option == "Back" && !Journal().Back())
        PrintLine("没有标记。");
}
