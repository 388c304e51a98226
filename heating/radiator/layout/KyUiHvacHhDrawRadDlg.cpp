/*
 * Runs the panel whose controls write into m_data, which the layout jig reads through Data() while
 * its prompts are running. The constructor fills m_data from the history and the destructor stores
 * it again. Controls that concern the running prompt, the mode radios and the room button, send it
 * a keyword, and the jig answers by calling SetLayoutMode or PickRoomData. For a building, the
 * riser numbers in use are gathered from the drawing once, and NextRiserCode adds to them with
 * each group placed.
 */
#include "heating/radiator/layout/KyUiHvacHhDrawRadDlg.h"

#include <QWidget>

#include "companions/pipekeeper/Rooms.h"
#include "heating/radiator/edit/KyUiHvacThRadTypeManagerDlg.h"
#include "heating/radiator/layout/RadiatorTypeCombo.h"
#include "platform/base/History.h"
#include "platform/editor/Editor.h"

namespace {

using enum EHvacRadType;

enum {
    kWallRadio = 209,
    kModelCombo = 215,
    kWidthEdit = 217,
    kSpaceToWallEdit,
    kElevationEdit,
    kHeatingLoadEdit,
    kTemperatureEdit,
    kRoomButton,
    kFloorHeightEdit,
    kWindowsRadio = 225,
    kTypesButton = 228,
    kRiserDistEdit,
    kPipeDist1Edit,
    kPipeDist2Edit,
    kPipeDist3Edit,
    kPlainWindowCheck,
    kDoorWindowCheck,
    kBayWindowCheck,
    kArcWindowCheck,
    kHeightEdit,
    kTypeCombo,
    kExchangedTypeCombo,
    kAutoLabelCheck = 246,
    kCodeEdit = 252,
    kLengthEdit = 2011,
    kFreeRadio,
    kViewButton,
    kExchangeButton = 2020,
};

constexpr struct {
    int id;
    const char* text;
    int bit;
} kWindowChecks[] = {
    {kPlainWindowCheck, "窗", kPlainWindows},
    {kDoorWindowCheck, "门联窗", kDoorWindows},
    {kArcWindowCheck, "弧形窗", kArcWindows},
    {kBayWindowCheck, "凸窗", kBayWindows},
};

constexpr char kUnfoldText[] = "详细设置↓";
constexpr char kFoldText[] = "简单设置↑";

// The keywords that switch a running prompt to each mode.
constexpr const char* kModeKeywords[] = {"E ", "C ", "Q "};

// The order matters: a combo index is an index into this list, and the first type is the fallback
// for a stored one that is not offered.
std::vector<EHvacRadType> OfferedTypes(SystemId system) {
    if (system == SystemId::HouseholdHeating)
        return {TwoRisers, RisersUnder, RiserAtEachEnd, PairTwoRisers, PairRiserAtEachEnd, TwoRisersBetween};
    return {NoRiser,       OneRiser,           TwoRisers,       RiserAtEachEnd,  PairOneRiser,
            PairTwoRisers, PairRiserAtEachEnd, OneRiserBetween, TwoRisersBetween};
}

}  // namespace

KyUiHvacHhDrawRadDlg::KyUiHvacHhDrawRadDlg(SystemId system)
    : KyUiDialog("散热器绘制"),
      m_system(system),
      m_types(OfferedTypes(system)),
      m_models(LoadCommonModels({system})),
      m_modes(AddRadios({{kFreeRadio, "任意布置"}, {kWindowsRadio, "窗中布置"}, {kWallRadio, "沿墙布置"}})) {
    // Has to come before the checks below, since it overwrites m_data with what was stored.
    LoadHistory(DrawRadHistoryGroup(m_system), Fields());
    // The mode serves as an index for the radios and for kModeKeywords, so a stored value outside
    // the range falls back to Free.
    if (m_data.mode < RadiatorLayoutMode::Free || m_data.mode > RadiatorLayoutMode::AlongWall)
        m_data.mode = RadiatorLayoutMode::Free;
    // A building's number comes from the drawing and replaces the one from the history. The codes
    // must be collected first, or NextFreeCode would see only the initial 0.
    if (!IsHousehold()) {
        CollectRiserCodes();
        m_data.code = NextFreeCode();
    }
}

KyUiHvacHhDrawRadDlg::~KyUiHvacHhDrawRadDlg() {
    // StoreCommonModels does not save the history itself, so it goes first.
    StoreCommonModels(m_system, m_models);
    SaveHistory(DrawRadHistoryGroup(m_system), Fields());
}

// One table serves both loading and saving. The entries refer to the members, and a renamed key no
// longer finds the value stored under the old one.
StoredFields KyUiHvacHhDrawRadDlg::Fields() {
    RadiatorLayout& layout = m_data.layout;
    return {
        {"RADTYPE", layout.type},
        {"EXCHANGERISER", layout.supplyPipeLeft},
        {"LENGTH", layout.length},
        {"WIDTH", layout.width},
        {"HEIGHT", layout.height},
        {"SPACETOWALL", m_data.spaceToWall},
        {"BOTELEVATION", m_data.botElevation},
        {"RISERDIST", layout.riserDist},
        {"PIPEDIST1", layout.pipeDist1},
        {"PIPEDIST2", layout.pipeDist2},
        {"PIPEDIST3", layout.pipeDist3},
        {"HEATINGLOAD", m_data.heatingLoad},
        {"INDOORTEMP", m_data.inDoorTemp},
        {"FLOORHEIGHT", m_data.floorHeight},
        {"WINDOWSTYPE", m_data.windowsType},
        {"AUTOLABEL", m_data.autoLabel},
        {"CODE", m_data.code},
        {"LAYOUTTYPE", m_data.mode},
        {"MODEL", m_data.model},
        {"SIMPLESET", m_simpleView},
    };
}

void KyUiHvacHhDrawRadDlg::OnInitDialog() {
    m_modes.InRow().OnChange([this] { OnLayoutMode(); });
    // The pane must exist before the layout takes it in, and its model combo before FillModels
    // looks it up.
    m_details = &AddPane(ui::kNoId, {}, MakeDetails());
    SetLayout({MakeTypeChooser(), MakeBasics(), m_modes,
               AddButton(kViewButton, kUnfoldText, [this] { m_simpleView = !m_simpleView; }), *m_details});
    FillModels();
    const auto type = std::ranges::find(m_types, m_data.layout.type);
    // A household that has OneRiser stored finds no such type on offer and starts with index 0,
    // TwoRisers.
    OnTypeChanged(type == m_types.end() ? 0 : static_cast<int>(type - m_types.begin()));
    SetLayoutMode(m_data.mode);
    Show({kFloorHeightEdit, kAutoLabelCheck, kCodeEdit}, !IsHousehold());
}

ui::NumberEdit& KyUiHvacHhDrawRadDlg::AddValue(int id, double& value, const ui::NumberRange& range) {
    return AddNumber(id, range).Decimals(2, false).Bind(value);
}

// Two combos offer the same types, one of them with the risers exchanged. OnTypeChanged keeps both
// at the same index and OnIdle shows the one that fits supplyPipeLeft.
ui::Item KyUiHvacHhDrawRadDlg::MakeTypeChooser() {
    ui::Items items;
    for (const int id : {kTypeCombo, kExchangedTypeCombo}) {
        ui::Combo& combo = Add<RadiatorTypeCombo>(id, m_types, id == kExchangedTypeCombo);
        items.emplace_back(combo.OnChange([this, &combo] {
            OnTypeChanged(combo.Index());
            Get(kLengthEdit).SetFocus();
        }));
    }
    bool& exchanged = m_data.layout.supplyPipeLeft;
    // The capture refers to the member of m_data, not to the local name, so it stays valid after
    // this method returns.
    items.emplace_back(AddButton(kExchangeButton, "交换供回水立管位置", [&exchanged] { exchanged = !exchanged; }));
    return ui::Column(items);
}

ui::Item KyUiHvacHhDrawRadDlg::MakeBasics() {
    using namespace ui;
    NumberEdit& code = AddNumber(kCodeEdit, kWhole);
    // A household has no riser number to enter. The edit stays unbound, so its 0 never reaches
    // m_data, and OnInitDialog hides it.
    if (IsHousehold())
        code.SetText("0");
    else
        code.Bind(m_data.code);
    return Form({
        {"长(mm):", AddValue(kLengthEdit, m_data.layout.length, kNonNegative)},
        {"宽(mm):", AddValue(kWidthEdit, m_data.layout.width, kNonNegative)},
        {"高(mm):", AddValue(kHeightEdit, m_data.layout.height, kNonNegative)},
        {"中心距墙、窗内侧(mm):", AddValue(kSpaceToWallEdit, m_data.spaceToWall)},
        {"相对本层底标高(m):", AddValue(kElevationEdit, m_data.botElevation)},
        {"所在楼层层高(m):", AddValue(kFloorHeightEdit, m_data.floorHeight, kNonNegative)},
        {AddCheck(kAutoLabelCheck, "自动布置立管编号:").Bind(m_data.autoLabel), code},
    });
}

ui::Item KyUiHvacHhDrawRadDlg::MakeDetails() {
    using namespace ui;
    Combo& model = AddCombo(kModelCombo);
    model.OnChange([this, &model] { m_data.model = model.Text(); });
    Button& types = AddButton(kTypesButton, "类型管理", [this] {
        if (KyUiHvacThRadTypeManagerDlg::Edit(m_models))
            FillModels();
    });
    // The pick is left to the running prompt: the space ends the keyword like Enter, and the jig
    // then calls PickRoomData.
    Button& room = AddButton(kRoomButton, "...", [] { KySendCmdString("I "); }).Tip("从图中的房间提取");
    const Item values = Form({
        {"节点间距(mm):", AddValue(kRiserDistEdit, m_data.layout.riserDist, kNonNegative)},
        {"接管1长度(mm):", AddValue(kPipeDist1Edit, m_data.layout.pipeDist1, kNonNegative)},
        {"接管2长度(mm):", AddValue(kPipeDist2Edit, m_data.layout.pipeDist2, kNonNegative)},
        {"接管3长度(mm):", AddValue(kPipeDist3Edit, m_data.layout.pipeDist3, kNonNegative)},
        {"热负荷(W):", AddValue(kHeatingLoadEdit, m_data.heatingLoad), room},
        {"房间温度(℃):", AddValue(kTemperatureEdit, m_data.inDoorTemp)},
    });
    return Column({Row({"型号:", model, types}), values, Group("窗中布置的窗类型", MakeWindowKinds())});
}

ui::Item KyUiHvacHhDrawRadDlg::MakeWindowKinds() {
    ui::Items checks;
    for (const auto& kind : kWindowChecks) {
        ui::CheckBox& check = AddCheck(kind.id, kind.text);
        // Set before OnChange is attached, so filling the box cannot run the handler.
        check.SetChecked(m_data.windowsType & kind.bit);
        checks.emplace_back(check.OnChange([this, &check, bit = kind.bit] {
            // Clears the box's own bit and sets it again if checked; the others stay. With 5
            // stored, unchecking the box of bit 4 leaves 1.
            m_data.windowsType = (m_data.windowsType & ~bit) | (check.IsChecked() ? bit : 0);
        }));
    }
    return ui::Row(checks);
}

// Derives the state of the controls from m_data again each time, so code that changes the type or
// the exchange flag need not update them.
void KyUiHvacHhDrawRadDlg::OnIdle() {
    const EHvacRadType type = m_data.layout.type;
    Enable({kRiserDistEdit}, type == TwoRisers || type == TwoRisersBetween || type == RisersUnder);
    Enable({kPipeDist1Edit, kAutoLabelCheck, kCodeEdit}, type != NoRiser);
    // A range test that relies on the order of EHvacRadType: a type inserted between these two is
    // enabled as well.
    Enable({kPipeDist2Edit}, type >= RiserAtEachEnd && type <= TwoRisersBetween);
    Enable({kPipeDist3Edit}, type == PairRiserAtEachEnd);
    Enable({kExchangeButton}, RiserCountOf(type) == 2);
    Show({kTypeCombo}, !m_data.layout.supplyPipeLeft);
    Show({kExchangedTypeCombo}, m_data.layout.supplyPipeLeft);

    // The details are folded away rather than hidden, so that scripts reach them in either view.
    Get(kViewButton).SetText(m_simpleView ? kUnfoldText : kFoldText);
    m_details->Widget().setMaximumHeight(m_simpleView ? 0 : QWIDGETSIZE_MAX);
}

// Keeps the present model if the list still has it and takes the first otherwise. Reading the
// combo back makes m_data agree with what is shown.
void KyUiHvacHhDrawRadDlg::FillModels() {
    ui::Combo& combo = Get<ui::Combo>(kModelCombo);
    combo.SetItems(m_models);
    combo.SetIndex(std::max(IndexOfModel(m_models, m_data.model), 0));
    m_data.model = combo.Text();
}

void KyUiHvacHhDrawRadDlg::OnTypeChanged(int index) {
    m_data.layout.type = m_types[index];
    for (const int id : {kTypeCombo, kExchangedTypeCombo})
        Get<ui::Combo>(id).SetIndex(index);
}

// Serves both the radios and the keywords typed at the prompt. The distance to the wall is off for
// Free, where the cursor alone gives the position.
void KyUiHvacHhDrawRadDlg::SetLayoutMode(RadiatorLayoutMode mode) {
    m_data.mode = mode;
    m_modes.SetIndex(static_cast<int>(mode));
    Enable({kSpaceToWallEdit}, mode != RadiatorLayoutMode::Free);
}

// The jig turns the modes off for prompts that do not accept the mode keywords, such as rotating
// or confirming windows.
void KyUiHvacHhDrawRadDlg::EnableLayoutModes(bool enabled) {
    Enable({kFreeRadio, kWindowsRadio, kWallRadio}, enabled);
}

void KyUiHvacHhDrawRadDlg::OnLayoutMode() {
    // Only a real change sends a keyword. When the jig has set the mode itself, m_data.mode
    // already matches the radio and nothing goes back to the prompt.
    if (const auto mode = static_cast<RadiatorLayoutMode>(m_modes.Index()); mode != m_data.mode) {
        SetLayoutMode(mode);
        // The keywords stand in the order of the radios: index 2, along the wall, sends Q.
        KySendCmdString(kModeKeywords[m_modes.Index()]);
    }
}

void KyUiHvacHhDrawRadDlg::PickRoomData() {
    // When the pick fails, the old load and temperature stay.
    if (double load = 0, temperature = 0; NT::GetSelHvacSpaceWinData(load, temperature)) {
        m_data.heatingLoad = load;
        m_data.inDoorTemp = temperature;
        UpdateData(false);
    }
}

void KyUiHvacHhDrawRadDlg::CollectRiserCodes() {
    AcDbObjectIdArray risers;
    OrvoSelect::GetInstance()->AllSelectEntity(risers, {{AcDb::kDxfStart, KyDbHvacPipe::kDxfName},
                                                        {kFilterKind, static_cast<int>(PipeType::Riser)},
                                                        {kFilterSystemId, static_cast<int>(m_system)}});
    for (const AcDbObjectId id : risers) {
        if (const auto riser = OpenForRead<KyDbHvacPipe>(id))
            m_usedCodes.insert(riser->GetCode());
    }
}

// Relies on m_usedCodes being sorted and holding at least its initial 0. With 0, 1, 2 and 5 in
// use, filling gaps gives 3 and otherwise the result is 6. The 0 also lets a gap at the very start
// be found: 0 and 4 give 1.
int KyUiHvacHhDrawRadDlg::NextFreeCode() const {
    if (KyHvacDrawSetManager::GetInstance().GetCnDrawSetData().fillRiserCodeGaps) {
        const auto gap = std::ranges::adjacent_find(m_usedCodes, [](int code, int next) { return next > code + 1; });
        if (gap != m_usedCodes.end())
            return *gap + 1;
    }
    // Adding 1.0 makes the sum a double, so the largest int does not overflow here.
    return TruncateToInt(*m_usedCodes.rbegin() + 1.0);
}

void KyUiHvacHhDrawRadDlg::NextRiserCode() {
    // A group without risers uses up no number.
    if (m_data.layout.type == NoRiser)
        return;
    // Must come before NextFreeCode, which could otherwise return the same number again.
    m_usedCodes.insert(m_data.code);
    m_data.code = NextFreeCode();
    Get(kCodeEdit).UpdateData(false);
}
