/*
 * Lets the user choose which systems are counted and how pipes and ducts are measured. The
 * controls are bound to m_options, the dialog's own copy, and OnIdle enables the boxes that depend
 * on another choice. Measures builds the block that pipes and ducts have in common. A small second
 * dialog edits the parts of the air system in the same manner, on a copy that is taken over with
 * OK.
 */
#include "tools/material/dialogs/CStatisticalSettingsDlg.h"

namespace {

// The gaps in this list are taken by the ids of kPipeRadios and kDuctRadios, so a new name in the
// middle can collide with a radio button.
enum {
    kInsulationCombo = 208,
    kLineDrawnWaterCheck = 243,
    kAirCheck,
    kHeatingCheck,
    kFittingSurfaceRadio = 247,
    kWaterCheck = 250,
    kMultiSplitCheck,
    kPipeDensityEdit = 254,
    kPipeInsulationCheck,
    kDuctDensityEdit = 260,
    kFittingPiecesRadio,
    kDuctSystemCheck,
    kPipeSystemCheck,
    kAirPartsButton,
    kSplitPairsCheck,
    kLabelCheck,
    kDuctInsulationCheck,
};

// The order is that of the captions in Measures: length, surface, volume, weight.
constexpr std::array kPipeRadios = {248, 249, 252, 253};
constexpr std::array kDuctRadios = {256, 257, 258, 259};

// Works on its own copy of the parts, which EditAirParts reads after OK.
class CCountDetailSettingsDlg : public KyUiDialog {
public:
    explicit CCountDetailSettingsDlg(const SMaterialListOptions::AirParts& parts)
        : KyUiDialog("具体统计项"), m_parts(parts) {}

    SMaterialListOptions::AirParts m_parts;

private:
    // These ids overlap with those of the outer dialog from 265 on. They belong to another window,
    // so the two sets do not meet.
    enum { kDuctsCheck = 265, kFlangesCheck, kValvesCheck, kTerminalsCheck, kEquipmentCheck, kFittingsCheck };

    void OnInitDialog() override {
        SetLayout({ui::Form({{AddCheck(kDuctsCheck, "统计风管").Bind(m_parts.ducts),
                              AddCheck(kFlangesCheck, "统计法兰").Bind(m_parts.flanges)},
                             {AddCheck(kValvesCheck, "统计风阀").Bind(m_parts.valves),
                              AddCheck(kTerminalsCheck, "统计风口").Bind(m_parts.terminals)},
                             {AddCheck(kEquipmentCheck, "统计设备").Bind(m_parts.equipment),
                              AddCheck(kFittingsCheck, "统计构件").Bind(m_parts.fittings)}}),
                   OkCancel()});
    }
};

}  // namespace

// The controls are bound to the conduits passed in, so these must live as long as the dialog, as
// the members of m_options do.
ui::Item CStatisticalSettingsDlg::Measures(SMaterialListOptions::Conduits& conduits, const std::array<int, 4>& radioIds,
                                           int densityId) {
    return ui::Column(
        {AddRadios({{radioIds[0], "按规格统计长度"},
                    {radioIds[1], "按壁厚统计表面积"},
                    {radioIds[2], "按规格统计体积"},
                    {radioIds[3], "按规格统计重量"}})
             .Bind(conduits.countType),
         ui::Form({{"流体密度(kg/m3):", AddNumber(densityId).Decimals(2, false).Bind(conduits.density)}})});
}

void CStatisticalSettingsDlg::OnInitDialog() {
    using namespace ui;
    // The combo box offers just volume and surface. Any other stored value becomes volume before
    // the box is bound to it.
    if (m_options.ductInsulation != InsulationCountType::Surface)
        m_options.ductInsulation = InsulationCountType::Volume;
    const Item systems = Row({
        AddCheck(kAirCheck, "风系统").Bind(m_options.air),
        AddButton(kAirPartsButton, "详细项", [this] { EditAirParts(); }),
        AddCheck(kLineDrawnWaterCheck, "空调水路").Bind(m_options.lineDrawnWater),
        AddCheck(kHeatingCheck, "采暖系统").Bind(m_options.heating),
        AddCheck(kWaterCheck, "智能水路").Bind(m_options.water),
        AddCheck(kMultiSplitCheck, "多联机").Bind(m_options.multiSplit),
    });
    const Item pipes = Column({
        Measures(m_options.pipes, kPipeRadios, kPipeDensityEdit),
        AddCheck(kPipeInsulationCheck, "统计保温层").Bind(m_options.pipes.insulation),
        AddCheck(kPipeSystemCheck, "区分系统类型").Bind(m_options.pipes.bySystemName),
        AddCheck(kSplitPairsCheck, "冷媒管分开统计").Bind(m_options.splitRefrigerantPairs),
        Stretch(),
    });
    const Item ducts = Column({
        Measures(m_options.ducts, kDuctRadios, kDuctDensityEdit),
        AddCheck(kDuctSystemCheck, "区分系统类型").Bind(m_options.ducts.bySystemName),
        AddCheck(kLabelCheck, "标注设备编号").Bind(m_options.labelEquipment),
        Row({AddCheck(kDuctInsulationCheck, "统计保温层 统计方式:").Bind(m_options.ducts.insulation),
             AddCombo(kInsulationCombo, {"按体积", "按面积"}).Bind(m_options.ductInsulation)}),
        Group("构件统计设置", AddRadios({{kFittingPiecesRadio, "统计数量"}, {kFittingSurfaceRadio, "统计表面积"}})
                                  .InRow()
                                  .Bind(m_options.ductFittings)),
    });
    SetLayout(
        {Group("统计项大类", systems), Row({Group("水路统计设置", pipes), Group("风管统计设置", ducts)}), OkCancel()});
}

void CStatisticalSettingsDlg::OnIdle() {
    // The density matters for a count by weight, so its box is open only then.
    Enable({kPipeDensityEdit}, m_options.pipes.countType == CountType::Weight);
    Enable({kDuctDensityEdit}, m_options.ducts.countType == CountType::Weight);
    Enable({kInsulationCombo}, m_options.ducts.insulation);
}

// The parts go into m_options, which is itself a copy: cancelling the outer dialog drops them too.
void CStatisticalSettingsDlg::EditAirParts() {
    CCountDetailSettingsDlg dialog(m_options.airParts);
    if (dialog.DoModal() == IDOK)
        m_options.airParts = dialog.m_parts;
}
