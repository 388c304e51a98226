/*
 * Works out floor-heating results from a table of outputs, in one of two directions: watts from a
 * spacing, or a spacing from watts. OnInitDialog loads the stored choices, builds the controls and
 * calculates once; after that the button does it again. Insulation, covering and pipe form the key
 * under which the table is read, while the temperatures and the given spacing come from the texts
 * of their combos. Calculate passes the output per m² on to the floor temperature and its verdict,
 * then stores the inputs as the next defaults. OnIdle keeps captions and visible fields in line
 * with the direction.
 */
#include "heating/floor/calculation/KyUiHvacFhPipeCoilCalDlg.h"

#include "companions/pipekeeper/Rooms.h"
#include "heating/floor/calculation/CoilSizing.h"
#include "heating/floor/calculation/KyUiHvacFhHeatingReportDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "platform/base/DefaultValues.h"
#include "platform/ui/Messages.h"

namespace {

// 215 is left out because kDrawButton in the header has it, where the caller can compare it with
// what DoModal returns.
enum {
    kTableButton = 3,
    kCalculateButton = 4,
    kOutputRadio = 200,
    kSpacingRadio = 201,
    kCoveringCombo = 202,
    kPipeCombo = 203,
    kWaterCombo = 204,
    kRoomCombo = 205,
    kAreaEdit = 206,
    kSpacingCombo = 207,
    kGivenLabel = 208,
    kVerdictEdit = 209,
    kLimitsButton = 210,
    kResultLabel = 211,
    kUnitOutputEdit = 212,
    kFloorTemperatureEdit = 213,
    kResultEdit = 214,
    kAreaButton = 216,
    kHeatOutputEdit = 217,
    kLoadButton = 218,
    kInsulationCombo = 219,
    kSourceLabel = 220,
};

constexpr char kTitle[] = "地热盘管计算";
constexpr char kDefaultsGroup[] = "地板采暖/地热盘管计算";
// OnIdle tells a change of direction by comparing these two texts, so they must stay different.
constexpr char kSpacingCaption[] = "盘管间距(mm)：";
constexpr char kHeatOutputCaption[] = "有效散热量(W)：";

// `shown` goes into the combo and `inTable` into the table's key; they can differ, as with PE-X管
// and PE管.
struct Layer {
    const char* shown;
    const char* inTable;
};

// The members and the stored defaults hold places in these lists, so a new order would change what
// a stored choice means.
constexpr Layer kInsulations[] = {{"聚苯乙烯泡沫塑料", "聚苯乙烯"}, {"发泡水泥", "发泡水泥"}};
constexpr Layer kCoverings[] = {{"水泥或陶瓷", "水泥"}, {"塑料", "塑料"}, {"木地板", "木地板"}, {"厚地毯", "厚地毯"}};
constexpr Layer kPipes[] = {{"PB管", "PB管"}, {"PE-X管", "PE管"}, {"铜管", "铜管"}};
constexpr int kPolystyrene = 0;  // the only insulation on which the last pipe, copper, is laid

CStringArray NamesOf(std::span<const Layer> layers) {
    CStringArray names;
    for (const Layer& layer : layers)
        names.push_back(layer.shown);
    return names;
}

CString TableWord(std::span<const Layer> layers, int index) {
    return index >= 0 && index < std::ssize(layers) ? layers[index].inTable : "";
}

CStringArray TextsOf(const auto& numbers) {
    CStringArray texts;
    std::ranges::transform(numbers, std::back_inserter(texts), NT::itoa);
    return texts;
}

// 0 where there is no quotient to show.
double Quotient(double dividend, double divisor) {
    // A very small divisor can overflow the quotient to infinity, which also becomes 0.
    const double quotient = divisor > 0 ? dividend / divisor : 0;
    return std::isfinite(quotient) ? quotient : 0;
}

}  // namespace

KyUiHvacFhPipeCoilCalDlg::KyUiHvacFhPipeCoilCalDlg() : KyUiDialog(kTitle) {}

double KyUiHvacFhPipeCoilCalDlg::Spacing() const {
    // A spacing that was found may lie between those of the table and is taken from the result; a
    // given one is the combo's text.
    return LeadingDouble(Get(m_wanted == Wanted::Spacing ? kResultEdit : kSpacingCombo).Text());
}

void KyUiHvacFhPipeCoilCalDlg::OnInitDialog() {
    using namespace ui;
    if (!m_table.IsDataValid()) {
        ShowMessage("地热盘管数据库打开失败，无法进行计算。");
        return EndDialog(IDCANCEL);
    }
    // Read before the controls are filled, because FillPipeMaterials shortens the pipe list
    // according to the stored insulation.
    NT::DefaultValues().GetFields(kDefaultsGroup, DefaultFields(m_heatOutput));
    SetLayout({
        AddRadios({{kOutputRadio, "计算有效散热量"}, {kSpacingRadio, "计算盘管间距"}}).InRow().Bind(m_wanted),
        Row({Group("计算条件", ConditionControls()), Group("计算结果", ResultControls())}),
        AddLabel(kSourceLabel, m_table.IsComputed() ? CString("散热量") + OrvoFhPipeCoilData::kComputedNote : ""),
        Row({AddButton(kTableButton, "技术规范...",
                       [this] { RunModal<KyUiHvacFhHeatingReportDlg>(m_table, Construction()); }),
             AddButton(kLimitsButton, "比较标准...", [] { RunModal<KyUiHvacFhHeatingReportDlg>(); }), Stretch(),
             AddButton(kCalculateButton, "计算", [this] { Calculate(); }), AddButton(kDrawButton, "绘图..."),
             AddButton(IDCANCEL, "取消")}),
    });
    Show({kSourceLabel}, m_table.IsComputed());
    FillPipeMaterials();
    // Before Calculate, since setting the caption for the first time empties the result field.
    OnIdle();
    Calculate();
}

void KyUiHvacFhPipeCoilCalDlg::OnIdle() {
    const bool findsSpacing = m_wanted == Wanted::Spacing;
    Show({kSpacingCombo}, !findsSpacing);
    Show({kHeatOutputEdit, kLoadButton}, findsSpacing);
    Get(kGivenLabel).SetText(findsSpacing ? kHeatOutputCaption : kSpacingCaption);
    // Watts that were found before must not pass for a spacing.
    if (const CString caption = findsSpacing ? kSpacingCaption : kHeatOutputCaption;
        caption != Get(kResultLabel).Text()) {
        Get(kResultLabel).SetText(caption);
        Get(kResultEdit).SetText({});
    }
}

// The heat output comes in as a parameter so that loading can fill m_heatOutput, while saving can
// store a computed value without touching it.
StoredFields KyUiHvacFhPipeCoilCalDlg::DefaultFields(double& heatOutput) {
    return {{"计算类型", m_wanted},   {"绝热层材料", m_insulation},     {"地面层材料", m_covering},
            {"盘管材料", m_pipe},     {"平均水温", m_waterTemperature}, {"室内温度", m_roomTemperature},
            {"有效散热面积", m_area}, {"盘管间距", m_spacing},          {"有效散热量", heatOutput}};
}

ui::Item KyUiHvacFhPipeCoilCalDlg::ConditionControls() {
    using namespace ui;
    // Both inputs share the row, and OnIdle shows one of them. The spacings are reversed to rise
    // from 100 to 500, so the default place 2 means 300 mm.
    const Item given =
        Row({AddCombo(kSpacingCombo, TextsOf(SHvacPipeCoilData::kSpacings | std::views::reverse)).Bind(m_spacing),
             AddNumber(kHeatOutputEdit, kNonNegative).Decimals(2).Bind(m_heatOutput),
             AddButton(kLoadButton, "...", [this] { PickLoad(); }).Tip("拾取房间的热负荷")});
    const Item area = Row({AddNumber(kAreaEdit, kNonNegative).Decimals(2).Bind(m_area),
                           AddButton(kAreaButton, "...", [this] { PickArea(); }).Tip("拾取房间的面积")});
    return Form({
        {"绝热层材料：", AddCombo(kInsulationCombo, NamesOf(kInsulations)).Bind(m_insulation).OnChange([this] {
             FillPipeMaterials();
         })},
        {"地面层材料：", AddCombo(kCoveringCombo, NamesOf(kCoverings)).Bind(m_covering)},
        {"盘管材料：", AddCombo(kPipeCombo, NamesOf(kPipes)).Bind(m_pipe)},
        {"平均水温(℃)：",
         AddCombo(kWaterCombo, TextsOf(OrvoFhPipeCoilData::kWaterTemperatures)).Bind(m_waterTemperature)},
        {"室内温度(℃)：", AddCombo(kRoomCombo, TextsOf(OrvoFhPipeCoilData::kRoomTemperatures)).Bind(m_roomTemperature)},
        {"有效散热面积(㎡)：", area},
        {AddLabel(kGivenLabel), given},
    });
}

ui::Item KyUiHvacFhPipeCoilCalDlg::ResultControls() {
    using namespace ui;
    return Column({Form({
                       {AddLabel(kResultLabel), AddEdit(kResultEdit).ReadOnly()},
                       {"单位面积散热量(W/㎡)：", AddEdit(kUnitOutputEdit).ReadOnly()},
                       {"室内地表平均温度(℃)：", AddEdit(kFloorTemperatureEdit).ReadOnly()},
                       {AddEdit(kVerdictEdit).ReadOnly()},
                   }),
                   Stretch()});
}

void KyUiHvacFhPipeCoilCalDlg::FillPipeMaterials() {
    CStringArray pipes = NamesOf(kPipes);
    if (m_insulation != kPolystyrene)
        pipes.pop_back();
    // With copper at place 2, a change to foamed cement leaves two pipes, so the choice falls back
    // to the first.
    if (m_pipe < 0 || m_pipe >= std::ssize(pipes))
        m_pipe = 0;
    auto& combo = Get<ui::Combo>(kPipeCombo);
    combo.SetItems(pipes);
    combo.SetIndex(m_pipe);
}

CString KyUiHvacFhPipeCoilCalDlg::Construction() const {
    // Places 0, 0 and 1 give 聚苯乙烯水泥PE管, the name under which the table is searched.
    return TableWord(kInsulations, m_insulation) + TableWord(kCoverings, m_covering) + TableWord(kPipes, m_pipe);
}

void KyUiHvacFhPipeCoilCalDlg::Calculate() {
    const bool findsSpacing = m_wanted == Wanted::Spacing;
    const std::optional<double> output = findsSpacing ? CalculateSpacing() : CalculateOutput();
    if (output)
        ShowNumber(kUnitOutputEdit, *output);
    const double floorTemperature = output ? FloorTemperature(NumberIn(kRoomCombo), *output) : 0;
    ShowNumber(kFloorTemperatureEdit, floorTemperature);
    Get(kVerdictEdit).SetText(FloorTemperatureVerdict(floorTemperature));
    // When watts are sought, the found value is stored: 80 W/m² on 25 m² is kept as 2000 W.
    double heatOutput = findsSpacing ? m_heatOutput : output.value_or(0) * m_area;
    NT::DefaultValues().SetFields(kDefaultsGroup, DefaultFields(heatOutput));
}

// This and the next show their result and return the output in W/m².
std::optional<double> KyUiHvacFhPipeCoilCalDlg::CalculateOutput() {
    const auto found =
        m_table.GetPipeCoilValue(Construction(), NumberIn(kWaterCombo), NumberIn(kRoomCombo), NumberIn(kSpacingCombo));
    // The table has no such construction or pair of temperatures.
    if (!found)
        return std::nullopt;
    ShowNumber(kResultEdit, found->output * m_area);
    return found->output;
}

// Returns the required output even when no spacing gives it, so that Calculate can still show the
// floor temperature for it.
double KyUiHvacFhPipeCoilCalDlg::CalculateSpacing() {
    const SHvacPipeCoilData row = m_table.GetPipeCoilData(Construction(), NumberIn(kWaterCombo), NumberIn(kRoomCombo));
    const double output = Quotient(m_heatOutput, m_area);
    // 1500 W on 25 m² needs 60 W/m². Without an area there is no quotient, so no spacing is looked
    // for and 0 is shown.
    const std::optional<double> spacing = m_area > 0 ? SpacingForOutput(row, output) : std::nullopt;
    ShowNumber(kResultEdit, spacing.value_or(0));
    if (!spacing)
        ReportOutOfRange(row);
    return output;
}

void KyUiHvacFhPipeCoilCalDlg::ReportOutOfRange(const SHvacPipeCoilData& row) {
    // The widest spacing comes first and gives the least. The greatest output needs the smallest
    // area: with limits of 50 and 100 W/m², 1500 W needs 15 to 30 m².
    const double least = row.values.front().output, most = row.values.back().output;
    const CString range = Format("单位面积散热量在%.2fW/㎡至%.2fW/㎡范围之间。", least, most);
    ShowMessage(
        Format("             计算失败！\r\n1、%s\r\n"
               "2、在保持有效散热面积不变情况下，有效散热量\r\n应该在%.2fW至%.2fW范围之间。\r\n"
               "3、在保持有效散热量不变情况下，有效散热面积\r\n应该在%.2f㎡至%.2f㎡范围之间。",
               range, least * m_area, most * m_area, Quotient(m_heatOutput, most), Quotient(m_heatOutput, least)));
    SetTitle(CString(kTitle) + " -- " + range);
}

// A picked value is used as it is shown, rounded.
void KyUiHvacFhPipeCoilCalDlg::PickArea() {
    BeginEditorCommand();
    if (double area = 0; NT::GetAreaFromDwg(area))
        ShowNumber(kAreaEdit, area);
    UpdateData();
}

void KyUiHvacFhPipeCoilCalDlg::PickLoad() {
    BeginEditorCommand();
    // The moisture load comes along with the heating load but is not used.
    if (double heating = 0, moisture = 0; NT::GetSelHvacSpaceHMLoad(heating, moisture))
        ShowNumber(kHeatOutputEdit, heating);
    UpdateData();
}
