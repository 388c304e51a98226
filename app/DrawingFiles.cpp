#include "app/DrawingFiles.h"

#include <QCoreApplication>

#include "platform/base/Paths.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Session.h"
#include "platform/ui/Ui.h"

namespace {

FileRequest DrawingRequest(const CString& suggestion) {
    return {"DXF 图形 (*.dxf *.DXF);;所有文件 (*)", "dxf", suggestion};
}

// Shows progress while the work lasts, then what went wrong. Menus and shortcuts chosen meanwhile wait for it.
bool Attempt(const CString& activity, const std::function<std::optional<CString>()>& work) {
    const ActionsWait actionsWait;
    std::optional<CString> error;
    {
        const CProgressWnd progress(activity);
        error = work();
    }
    // The progress held back the keys and clicks of the meantime: they reach the window now, since a message box
    // would block it and lose them.
    QCoreApplication::processEvents();
    if (error)
        ShowMessage(*error);
    return !error;
}

bool SaveTo(const CString& path) {
    const size_t notesBefore = SaveNotes().size();
    if (!Attempt("正在保存 " + FileNameOf(path), [&] { return SaveDrawing(path); }))
        return false;
    PrintLine("已保存 " + path);
    // What the new file could not keep of the old one is shown as a failed save is, since it changes who may use it.
    if (const CStringArray& notes = SaveNotes(); notes.size() > notesBefore)
        ShowMessage(Join(CStringArray(notes.begin() + static_cast<std::ptrdiff_t>(notesBefore), notes.end()), "\n"));
    return true;
}

}  // namespace

void NewDrawingAsking() {
    if (MayLeaveDrawing())
        NewDrawing();
}

void OpenDrawingAsking() {
    if (!MayLeaveDrawing())
        return;
    if (const std::optional<CString> path = AskFileToOpen(DrawingRequest({})))
        OpenDrawingShowingProgress(*path);
}

void OpenDrawingShowingProgress(const CString& path) {
    // What is chosen while the drawing opens is meant for it, so it waits for the question too.
    const ActionsWait actionsWait;
    if (!Attempt("正在打开 " + FileNameOf(path), [&] { return OpenDrawing(path); })) {
        if (const int dropped = DropWaitingActions())
            PrintLine(Format("%s 未打开，打开期间选择的 %d 项菜单或快捷键操作未执行。", FileNameOf(path), dropped));
        return;
    }
    if (const std::optional<CString> note = ForeignUnitNote()) {
        if (AskYesNo(*note + "\n是否将图形换算为毫米？全部对象将以原点为基点缩放，Ctrl+Z 可撤销换算。"))
            ConvertDrawingToMillimetres();
        else
            PrintLine(*note + "图形未换算。");
    }
}

bool SaveDrawingAsking() {
    return DrawingPath().IsEmpty() ? SaveDrawingAs() : SaveTo(CString(DrawingPath()));
}

bool SaveDrawingAs() {
    const std::optional<CString> path = AskFileToSave(DrawingRequest(DrawingName()));
    return path && SaveTo(*path);
}

bool MayLeaveDrawing() {
    if (!HasUnsavedChanges())
        return true;
    const int answer = AskYesNoCancel(Format("是否将改动保存到 %s？", DrawingName()));
    return answer == IDNO || (answer == IDYES && SaveDrawingAsking());
}

CString DrawingName() {
    return DrawingPath().IsEmpty() ? "未命名.dxf" : FileNameOf(DrawingPath());
}
