/*
 * Edits the settings of a riser diagram and keeps the diagram up to date with them. The controls
 * write into m_riser, and OnIdle checks it, shows any objection and rebuilds both the full diagram
 * and a shortened preview. The settings are read from the history when the panel is made and
 * written back when it is destroyed, through the one list in Fields.
 */
#include "heating/diagram/RiserDiagramPanel.h"

#include "heating/common/DiagramParts.h"
#include "heating/diagram/RiserDiagram.h"
#include "platform/base/History.h"

namespace {

enum {
    kSystemCombo = 100,
    kRiserFormCombo,
    kArrangementCombo,
    kDistanceEdit,
    kFloorsEdit,
    kFloorHeightEdit,
    kElevationEdit,
    kLeftCheck,
    kRightCheck,
    kLabelCheck,
    kPrefixEdit,
    kCodeEdit,
    kPreview,
    kObjection,
};

constexpr char kHistoryGroup[] = "HVAC\\CZCN\\RISERDIAGRAM";
constexpr int kMostFloors = 200;
// Two floors show how the storeys repeat while the picture stays legible; the real diagram keeps
// its full count.
constexpr int kPreviewFloors = 2;

// The riser forms of a system follow each other, from this one on.
RiserForm FirstFormOf(RiserSystemForm system) {
    return system == RiserSystemForm::SinglePipe ? RiserForm::Downflow : RiserForm::SupplyLeft;
}

}  // namespace

RiserDiagramPanel::RiserDiagramPanel() : KyUiDialog("手绘立管系统图") {
    STHDrawRiserRadPairSet& radiators = m_riser.radPairSet;
    LoadHistory(kHistoryGroup, Fields());
    // The history may hold any number, and the control's limits apply to input alone. A stored 0
    // becomes 1 and 500 becomes 200, so the layout has at least one floor to work with.
    m_riser.floorSet.floorCount = std::clamp(m_riser.floorSet.floorCount, 1, kMostFloors);
    const auto load = [](AcDbObjectId& block, CString& path) {
        // The history keeps the valve's path but not its block id, which has to be obtained anew
        // each time. An empty path, as on first use, selects the stop valve.
        LoadValve(path.IsEmpty() ? kStopValveSymbol : SymbolNameIn(path), block, path);
    };
    load(radiators.inValveBlockId, radiators.inValvePath);
    load(radiators.outValveBlockId, radiators.outValvePath);
}

// Runs however the panel was closed, so the settings are kept after a cancel too.
RiserDiagramPanel::~RiserDiagramPanel() {
    SaveHistory(kHistoryGroup, Fields());
}

// Loading and saving share this list, so a new setting needs one entry here. Renaming a key makes
// the value stored under the old one go unread.
StoredFields RiserDiagramPanel::Fields() {
    STHDrawRiserPipeSet& pipes = m_riser.pipeSet;
    STHDrawRiserFloorSet& floors = m_riser.floorSet;
    STHDrawRiserRadPairSet& radiators = m_riser.radPairSet;
    STHDrawRiserLabelSet& label = m_riser.labelSet;
    // clang-format off
    return {{"SYSTEM", pipes.sysType}, {"FORM", pipes.riserType}, {"ARRANGEMENT", pipes.supRetType},
            {"DISTANCE", pipes.riserDistance},
            {"FLOORS", floors.floorCount}, {"FLOORHEIGHT", floors.floorHeight}, {"ELEVATION", floors.radElevation},
            {"LEFT", radiators.hasLeft}, {"RIGHT", radiators.hasRight}, {"BODIES", radiators.radCount},
            {"VENT", radiators.drawAirVent}, {"VALVESCALE", radiators.valveScale},
            {"IN\\POSITION", radiators.inPosition}, {"IN\\VALVE", radiators.drawInletValve},
            {"IN\\PATH", radiators.inValvePath}, {"IN\\NAME", radiators.inValveName},
            {"OUT\\POSITION", radiators.outPosition}, {"OUT\\VALVE", radiators.drawOutletValve},
            {"OUT\\PATH", radiators.outValvePath}, {"OUT\\NAME", radiators.outValveName},
            {"LABEL", label.hasLabel}, {"PREFIX", label.labelPrefix}, {"CODE", label.labelCode}};
    // clang-format on
}

void RiserDiagramPanel::OnInitDialog() {
    using namespace ui;
    const Item sides = Row({AddCheck(kLeftCheck, "左散热器").Bind(m_riser.radPairSet.hasLeft),
                            AddCheck(kRightCheck, "右散热器").Bind(m_riser.radPairSet.hasRight)});
    SetLayout(
        {Row({Column({Group("立管", AddPipeControls()), Group("楼层", AddFloorControls()),
                      Group("编号", AddLabelControls())}),
              Group("散热器", Column({sides, m_fittings.AddTo(*this), Stretch()})), AddPicture(kPreview).Size(220)}),
         AddLabel(kObjection)});
    // The combo for the forms was made without items. It is filled here, once it exists and the
    // system is known from the history.
    ListRiserForms();
}

ui::Item RiserDiagramPanel::AddPipeControls() {
    STHDrawRiserPipeSet& pipes = m_riser.pipeSet;
    ui::Combo& forms = AddCombo(kRiserFormCombo);
    // Not bound directly, because the combo counts from 0 within the chosen system. Index 1 means
    // the second single-pipe form or, with two pipes, SupplyRight. The items in ListRiserForms
    // must therefore keep the order of the enumeration.
    forms.OnChange([&pipes, &forms] {
        pipes.riserType = static_cast<RiserForm>(static_cast<int>(FirstFormOf(pipes.sysType)) + forms.Index());
    });
    return ui::Form({
        {"系统形式：",
         AddCombo(kSystemCombo, {"单管", "双管"}).Bind(pipes.sysType).OnChange([this] { ListRiserForms(); })},
        {"立管形式：", forms},
        {"供回水方式：",
         AddCombo(kArrangementCombo, {"上供下回", "上供上回", "下供上回", "下供下回"}).Bind(pipes.supRetType)},
        {"立管间距(m)：", AddNumber(kDistanceEdit, {.min = 0.01}).Bind(pipes.riserDistance)},
    });
}

ui::Item RiserDiagramPanel::AddFloorControls() {
    STHDrawRiserFloorSet& floors = m_riser.floorSet;
    return ui::Form({
        {"楼层数：", AddNumber(kFloorsEdit, {.min = 1, .max = kMostFloors, .wholeOnly = true}).Bind(floors.floorCount)},
        {"层高(m)：", AddNumber(kFloorHeightEdit, ui::kPositive).Bind(floors.floorHeight)},
        {"散热器相对于底层标高(m)：", AddNumber(kElevationEdit, {.min = 0.01, .max = 1000}).Bind(floors.radElevation)},
    });
}

ui::Item RiserDiagramPanel::AddLabelControls() {
    STHDrawRiserLabelSet& label = m_riser.labelSet;
    return ui::Form({
        {AddCheck(kLabelCheck, "标注立管编号").Bind(label.hasLabel)},
        {"前缀：", AddEdit(kPrefixEdit).Bind(label.labelPrefix)},
        {"编号：", AddNumber(kCodeEdit, {.min = 0, .wholeOnly = true}).Bind(label.labelCode)},
    });
}

void RiserDiagramPanel::ListRiserForms() {
    STHDrawRiserPipeSet& pipes = m_riser.pipeSet;
    auto& forms = Get<ui::Combo>(kRiserFormCombo);
    forms.SetItems(pipes.sysType == RiserSystemForm::SinglePipe ? CStringArray{"顺流式", "跨越1", "跨越2"}
                                                                : CStringArray{"供水在左", "供水在右"});
    // The reverse of the step in AddPipeControls. After a change of system the old form falls
    // outside the new list: Downflow lies before SupplyLeft and gives a negative index, so the
    // first form of the new system is taken. A form outside the list from the history is caught in
    // the same way.
    const int index = static_cast<int>(pipes.riserType) - static_cast<int>(FirstFormOf(pipes.sysType));
    if (index >= 0 && index < forms.Count())
        forms.SetIndex(index);
    else
        pipes.riserType = FirstFormOf(pipes.sysType);
}

void RiserDiagramPanel::OnIdle() {
    Enable({kDistanceEdit}, m_riser.pipeSet.sysType != RiserSystemForm::SinglePipe);
    Enable({kPrefixEdit, kCodeEdit}, m_riser.labelSet.hasLabel);
    // Asked before any layout is drawn; the two diagrams below are built only when there is no
    // objection.
    const CString objection = ObjectionTo(m_riser);
    Get(kObjection).SetText(objection);

    OrvoGroupRiser shortened = m_riser;
    shortened.floorSet.floorCount = std::min(m_riser.floorSet.floorCount, kPreviewFloors);
    // Emptied on an objection, so that no diagram of earlier settings remains. This one has the
    // full number of floors, unlike the preview.
    m_diagram = objection.IsEmpty() ? RiserDiagram(m_riser) : EntityList();
    Get<ui::Picture>(kPreview).ShowEntities(objection.IsEmpty() ? RiserDiagram(shortened) : EntityList());
}

void RiserDiagramPanel::NextCode() {
    CString& code = m_riser.labelSet.labelCode;
    // A code of "12" becomes "13", and any text after the leading number is dropped. The long long
    // operand lets the sum go past the largest int.
    code = NT::itoa(LeadingInt(code) + 1LL);
    UpdateData(false);
    // The label in m_diagram still has the old code. Calling this directly rebuilds the diagram
    // now instead of at the next idle moment.
    OnIdle();
}
