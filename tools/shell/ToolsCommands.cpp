/*
 * Ties command names to the functions that run them, with a menu and a caption for each. The rows
 * sit in one constant table, and ToolsCommands hands out a view of it for registration. Handlers
 * are plain functions, static members of CNTEditUserCmd, instances of SwitchLayers, or lambdas
 * without captures that make a fresh tool object and call its Go, so no tool object outlives its
 * command. A new command needs a row here and a function that takes no arguments.
 */
#include "tools/shell/ToolsCommands.h"

#include "tools/label/comment/CNTCommentLabelJig.h"
#include "tools/label/floors/CNTFloorline.h"
#include "tools/label/marks/CNTGradeLabelJig.h"
#include "tools/label/marks/CNTHeightLabelJig.h"
#include "tools/label/marks/CNTMarkLabelJig.h"
#include "tools/label/marks/CNTRadiatorLabelJig.h"
#include "tools/label/size/CNTPipeLabelJig.h"
#include "tools/material/MaterialCommands.h"
#include "tools/shell/SmallCommands.h"
#include "tools/shell/crossings/CrossingCommands.h"
#include "tools/shell/drafting/CHvacRevertHole.h"
#include "tools/shell/drafting/CNTEditGXRLJig.h"
#include "tools/shell/drafting/HvacLayerSwitch.h"
#include "tools/shell/grids/CNTEditUserCmd.h"
#include "tools/shell/valves/CDWGFmTh.h"
#include "tools/shell/valves/CNTLayoutValveJig.h"

namespace {

// A row's menu is set by these constants, not by the comment groups of the table: crossings,
// valves and property editing share kPipeMenu, and floor lines share kDraftingMenu with the
// drafting commands.
constexpr char kPipeMenu[] = "管线工具";
constexpr char kDraftingMenu[] = "绘图工具";
constexpr char kLabelMenu[] = "标注";
constexpr char kMaterialMenu[] = "材料表";
constexpr char kLayerMenu[] = "图层";

// Every row passes this value, so a change here reaches all the commands.
constexpr int kFlags = kCommandUsesPickFirst;

// Makes one function without arguments for each pair of layer set and change, since a table row
// has no place for arguments. For example, SwitchLayers<LayerSet::Hvac, LayerChange::Off> serves
// ORVOLAYEROP_CLOSEHVAC.
template <LayerSet set, LayerChange change>
void SwitchLayers() {
    // The commands with FREEZE and THAW in their names pass Lock and Unlock, and those with OPEN
    // and CLOSE pass On and Off.
    SwitchHvacLayers(set, change);
}

// clang-format off
constexpr KyCmdTable kCommands[] = {
    // Pipe crossings
    {"KNT_GXZS", PutPipesOver, kFlags, kPipeMenu, "管线置上"},
    {"KNT_GXZX", PutPipesUnder, kFlags, kPipeMenu, "管线置下"},
    {"KNT_ZDDD", BreakAtCrossings, kFlags, kPipeMenu, "自动打断"},
    {"KNT_DDHY", RestoreBrokenPipes, kFlags, kPipeMenu, "打断还原"},

    // Floor lines
    {"KNT_SCLBX", DrawFloorLines, kFlags, kDraftingMenu, "生成楼板线"},

    // Drafting
    {"KNT_DYT", InsertHeatEntrance, kFlags, kDraftingMenu, "热力入口大样图"},
    {"KNT_YLBK", [] { CHvacRevertHole().Go(); }, kFlags, kDraftingMenu, "预留板孔"},
    {"KNT_SETXDATA", WriteUserXData, kFlags, kDraftingMenu, "写入扩展数据"},
    {"KNT_SYSCALCULATE", StartCalculator, kFlags, kDraftingMenu, "计算器"},

    // Labels
    {"KNT_PDBZ", [] { CNTGradeLabelJig().Go(); }, kFlags, kLabelMenu, "坡度标注"},
    {"KNT_BGBZ", [] { CNTHeightLabelJig().Go(); }, kFlags, kLabelMenu, "标高标注"},
    {"KNT_ZSBZ", [] { CNTCommentLabelJig().Go(); }, kFlags, kLabelMenu, "注释标注"},
    {"KNT_GJBZ", [] { CNTPipeLabelJig().Go(); }, kFlags, kLabelMenu, "管径标注"},
    {"KNT_SRQBZ", [] { CNTRadiatorLabelJig().Go(); }, kFlags, kLabelMenu, "散热器标注"},
    {"KNT_DHBZ", [] { CNTMarkLabelJig().Go(); }, kFlags, kLabelMenu, "代号标注"},

    // Valves
    {"KNT_QVINSERTNTLIB", [] { CNTLayoutValveJig().Go(); }, kFlags, kPipeMenu, "布置阀门"},
    {"KNT_FMTH", [] { CDWGFmTh().Go(); }, kFlags, kPipeMenu, "阀门换向与替换"},

    // Editing properties
    {"KNT_GXBJ", CNTEditUserCmd::EditMainPipe, kFlags, kPipeMenu, "管线编辑"},
    {"KNT_LGBJ", CNTEditUserCmd::EditRiserPipe, kFlags, kPipeMenu, "立管编辑"},
    {"KNT_SRQBJ", CNTEditUserCmd::EditRadiator, kFlags, kPipeMenu, "散热器编辑"},
    {"KNT_GXRL", [] { CNTEditGXRLJig().Go(); }, kFlags, kPipeMenu, "管线绕梁"},
    {"KNT_FJPGBJOLD", CNTEditUserCmd::EditFCU, kFlags, kPipeMenu, "风机盘管编辑"},

    // Material lists
    {"KNT_CLBTJ", CountMaterials, kFlags, kMaterialMenu, "材料表统计"},
    {"KNT_CLBSZ", EditMaterialTableSettings, kFlags, kMaterialMenu, "材料表设置"},
    {"KNT_CLBBJ", EditMaterialTable, kFlags, kMaterialMenu, "材料表编辑"},
    {"KNT_CLBHB", MergeMaterialTables, kFlags, kMaterialMenu, "材料表合并"},

    // Layers
    {"ORVOLAYEROP_OPENHVAC", SwitchLayers<LayerSet::Hvac, LayerChange::On>, kFlags, kLayerMenu, "打开暖通图层"},
    {"ORVOLAYEROP_CLOSEHVAC", SwitchLayers<LayerSet::Hvac, LayerChange::Off>, kFlags, kLayerMenu, "关闭暖通图层"},
    {"ORVOLAYEROP_FREEZEHVAC", SwitchLayers<LayerSet::Hvac, LayerChange::Lock>, kFlags, kLayerMenu, "锁定暖通图层"},
    {"ORVOLAYEROP_THAWHVAC", SwitchLayers<LayerSet::Hvac, LayerChange::Unlock>, kFlags, kLayerMenu, "解锁暖通图层"},
    {"ORVOLAYEROP_OPENNONHVAC", SwitchLayers<LayerSet::Others, LayerChange::On>, kFlags, kLayerMenu, "打开其他图层"},
    {"ORVOLAYEROP_CLOSENONHVAC", SwitchLayers<LayerSet::Others, LayerChange::Off>, kFlags, kLayerMenu, "关闭其他图层"},
    {"ORVOLAYEROP_FREEZENONHVAC", SwitchLayers<LayerSet::Others, LayerChange::Lock>, kFlags, kLayerMenu, "锁定其他图层"},
    {"ORVOLAYEROP_THAWNONHVAC", SwitchLayers<LayerSet::Others, LayerChange::Unlock>, kFlags, kLayerMenu, "解锁其他图层"},
};
// clang-format on

}  // namespace

// The span refers to the constant table itself, which lives as long as the module is loaded; the
// rows need no copying but must not be used after unloading.
std::span<const KyCmdTable> ToolsCommands() {
    return kCommands;
}
