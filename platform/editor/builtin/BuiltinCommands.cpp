/*
 * Registers the editor's own commands in one table that ties each name to its function and flags.
 */
#include "platform/editor/builtin/BuiltinCommands.h"

#include "platform/editor/Commands.h"

void DefineBuiltinCommands() {
    // ERASE, MOVE and LIST can work on a selection made beforehand. U, REDO and UNDO are marked to
    // make no undo step, since they move through those steps themselves; they also leave the last
    // two fields at their defaults.
    static constexpr KyCmdTable kCommands[] = {
        {"LINE", DrawLines, 0, "绘图", "直线"},
        {"PLINE", DrawPolyline, 0, "绘图", "多段线"},
        {"ARC", DrawArc, 0, "绘图", "圆弧"},
        {"CIRCLE", DrawCircle, 0, "绘图", "圆"},
        {"TEXT", DrawText, 0, "绘图", "单行文字"},
        {"INSERT", InsertBlock, 0, "绘图", "插入块"},
        {"ERASE", EraseEntities, kCommandUsesPickFirst, "修改", "删除"},
        {"MOVE", MoveEntities, kCommandUsesPickFirst, "修改", "移动"},
        {"PEDIT", EditPolylines, 0, "修改", "编辑多段线"},
        {"FILLET", FilletPolyline, 0, "修改", "多段线圆角"},
        {"LAYER", EditLayers, 0, "工具", "图层"},
        {"LIST", ListEntities, kCommandUsesPickFirst, "工具", "列表查询"},
        {"UCS", ChangeUcs, 0, "工具", "用户坐标系"},
        {"ZOOM", Zoom, 0, "工具", "缩放"},
        {"SETVAR", SetVariable, 0, "工具", "系统变量"},
        {"U", UndoStep, kCommandNoUndoStep},
        {"REDO", RedoStep, kCommandNoUndoStep},
        {"UNDO", ControlUndo, kCommandNoUndoStep},
    };
    KyDefineCommand("Editor", kCommands);
}
