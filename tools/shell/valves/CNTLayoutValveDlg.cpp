/*
 * Builds the controls for placing or replacing valves and binds them to one set of settings, which
 * is loaded before the constructor body runs. Code that changes the settings calls
 * UpdateData(false) afterwards to bring the controls up to date. A click on a slot copies its
 * symbol to the chosen one, and a double click first changes the slot itself. The angle button
 * only leaves a request, which the caller collects with PickAngleIfRequested once its drag has
 * ended.
 */
#include "tools/shell/valves/CNTLayoutValveDlg.h"

#include "platform/catalog/CatalogDialogs.h"
#include "platform/editor/Editor.h"
#include "tools/shell/valves/SymbolLibrary.h"

namespace {

enum {
    kElevationEdit = 218,
    kAngleCombo = 219,
    kScaleEdit = 220,
    kBreakCheck = 222,
    kAlignCheck = 224,
    kPickAngleButton = 225,
    kFollowDiameterCheck = 226,
    kReplaceButton = 236,
    kNameEdit = 238,
    kFirstSlot = 240,
    kDiameterCombo = 537,
};

constexpr int kSlotsInARow = 3;

CStringArray UsualAngles() {
    CStringArray angles;
    for (int degrees = 0; degrees < 90; degrees += 5)
        angles.push_back(NT::itoa(degrees));
    return angles;
}

}  // namespace

// For replacing, the placing controls are not made, so their settings keep the loaded values and
// are saved again as they were.
CNTLayoutValveDlg::CNTLayoutValveDlg(Purpose purpose) : KyUiDialog("布置设备") {
    using namespace ui;
    Edit& name = AddEdit(kNameEdit).Bind(m_settings.chosen.name);
    if (purpose == Purpose::Layout)
        SetLayout({PlacingControls(), SymbolSlots(), Row({"名称：", name})});
    else
        SetLayout({SymbolSlots(), Row({"名称：", name, AddButton(kReplaceButton, "替换", [this] { OnOK(); })})});
}

void CNTLayoutValveDlg::SetAngle(double radians) {
    m_settings.angle = LeadingDouble(NT::ftoa(ToDegrees(radians)));
    UpdateData(false);
}

bool CNTLayoutValveDlg::PickAngleIfRequested() {
    // The exchange clears the request as it reads it, so one press asks once. The result is true
    // even if the prompt is cancelled, and the caller then resumes its drag with the old angle.
    if (!std::exchange(m_angleRequested, false))
        return false;
    if (ArxDbgUiPrAngle prompt("选取角度"); prompt.go() == ArxDbgUiPrBase::kOk)
        SetAngle(prompt.value());
    return true;
}

ui::Item CNTLayoutValveDlg::PlacingControls() {
    using namespace ui;
    const CStringArray diameters = {"DN10", "DN15", "DN20", "DN25", "DN32", "DN40", "DN50", "DN70", "DN80", "DN100"};
    const auto requestAngle = [this] {
        // The flag has to be up before the blank ends the drag, since it is what tells this ending
        // from a true Enter.
        m_angleRequested = true;
        KySendCmdString(" ");
    };
    return Form({
        {"缩放:", Row({AddNumber(kScaleEdit, kPositive).Decimals(2, false).Bind(m_settings.scale).Tip(">0"),
                       "标高(m):", AddNumber(kElevationEdit).Decimals(2, false).Bind(m_settings.elevation)})},
        {"旋转角度(°):", Row({AddCombo(kAngleCombo, UsualAngles()).Numeric().Bind(m_settings.angle),
                              AddButton(kPickAngleButton, "∠", requestAngle).Tip("在图中选取角度")})},
        {"旋转:", AddCheck(kAlignCheck, "自动取管线角度").Bind(m_settings.alignsToPipe)},
        {"打断:", AddCheck(kBreakCheck, "自动打断管线").Bind(m_settings.breaksPipes)},
        {"型号:", Row({AddCheck(kFollowDiameterCheck, "跟随管道管径").Bind(m_settings.takesPipeDiameter),
                       AddCombo(kDiameterCombo, diameters).Editable().Bind(m_settings.diameter)})},
    });
}

ui::Item CNTLayoutValveDlg::SymbolSlots() {
    std::vector<ui::Items> rows(ValveSettings::kSlots / kSlotsInARow);
    // Slot 4 gets control 244 and lands in the second row, as 4 / 3 = 1. The layout below names
    // two rows, so kSlots and kSlotsInARow must keep giving two.
    for (int slot = 0; slot < ValveSettings::kSlots; ++slot) {
        ui::Picture& picture = AddPicture(kFirstSlot + slot).AsSlot().Tip("双击更换图例");
        picture.OnClick([this, slot] { ChooseSlot(slot); }).OnDoubleClick([this, slot] { ChangeSlot(slot); });
        picture.ShowLibraryDrawing(m_settings.shortcuts[slot].path);
        rows[slot / kSlotsInARow].push_back(picture);
    }
    return ui::Column({ui::Row(rows[0]), ui::Row(rows[1])});
}

void CNTLayoutValveDlg::ChooseSlot(int slot) {
    m_settings.chosen = m_settings.shortcuts[slot];
    UpdateData(false);
}

void CNTLayoutValveDlg::ChangeSlot(int slot) {
    ValveSymbol& symbol = m_settings.shortcuts[slot];
    if (!SelectFromDmls(NT::GetNtDwgLibDir() + "LibGroup.dmls", symbol.path, symbol.name))
        return;
    Get<ui::Picture>(kFirstSlot + slot).ShowLibraryDrawing(symbol.path);
    ChooseSlot(slot);
}

void CNTLayoutValveDlg::OnIdle() {
    // Paths are compared, not slot numbers: two slots with the same symbol are both marked, and
    // none is when the chosen symbol is in no slot.
    for (int slot = 0; slot < ValveSettings::kSlots; ++slot)
        Get<ui::Picture>(kFirstSlot + slot).SetMarked(m_settings.shortcuts[slot].path == m_settings.chosen.path);
}
