#include "tools/shell/ToolsCommands.h"

#include "tools/shell/SmallCommands.h"

namespace {

constexpr char kPipeMenu[] = "管线工具";
constexpr char kDraftingMenu[] = "绘图工具";
constexpr char kLabelMenu[] = "标注";
constexpr char kMaterialMenu[] = "材料表";
constexpr char kLayerMenu[] = "图层";

constexpr int kFlags = kCommandUsesPickFirst;

// clang-format off
constexpr KyCmdTable kCommands[] = {
    // Pipe crossings

    // Floor lines

    // Drafting
    {"KNT_SETXDATA", WriteUserXData, kFlags, kDraftingMenu, "写入扩展数据"},
    {"KNT_SYSCALCULATE", StartCalculator, kFlags, kDraftingMenu, "计算器"},

    // Labels

    // Valves

    // Editing properties

    // Material lists

    // Layers
};
// clang-format on

}  // namespace

std::span<const KyCmdTable> ToolsCommands() {
    return kCommands;
}
