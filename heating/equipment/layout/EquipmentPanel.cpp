/*
 * Keeps the layout data of one unit in m_layout, in step with the controls, the preview and the
 * library. A choice of model runs through OnSelchangeModel() and TakeModel(), which copy the
 * library record into m_layout; UseRecordBlock() then derives the drawing file and refreshes the
 * preview. m_model keeps the library's own record, so that locking can undo a block picked by
 * hand. The constructor reads the remembered settings and the destructor saves them.
 * GetLayoutData() reads the edits afresh for its caller.
 */
#include "heating/equipment/layout/EquipmentPanel.h"

#include <QWidget>

#include "companions/pipekeeper/Rooms.h"
#include "heating/equipment/layout/EquipmentManagerDialog.h"
#include "heating/equipment/layout/ParameterList.h"
#include "heating/equipment/layout/UnitLabel.h"
#include "heating/res/KyUtPushResource.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/base/History.h"
#include "platform/base/Paths.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/editor/Screen.h"

namespace {

const char* const kFoldText = "简单参数 <<";
constexpr int kMoistureDecimals = 3;
constexpr AcGeVector3d kSolidView{-1, -1, 1};

// The blocks that go with a 2D block: those of the first model that uses it.
BlockNames FindBlockNames(const EquipmentKind& kind, const CString& block2DName) {
    for (const ModelKey& key : kind.Models()) {
        if (const auto model = kind.ReadModel(key); model && model->block2DName.EqualsNoCase(block2DName))
            return {block2DName, model->block3DName, model->blockSDName};
    }
    return {block2DName};
}

}  // namespace

// Each row joins an edit, its caption and the member it sets. The focus handlers made in
// SizeGroup() keep references to these rows, so the table must outlive the panel.
const EquipmentPanel::SizeEdit EquipmentPanel::kSizeEdits[] = {
    {kLengthEdit, "长", &EquipmentLayoutData::layoutLength},
    {kWidthEdit, "宽", &EquipmentLayoutData::layoutWidth},
    {kHeightEdit, "高", &EquipmentLayoutData::layoutHeight},
};

EquipmentPanel::EquipmentPanel(const EquipmentKind& kind, const CString& purpose)
    : KyUiDialog(kind.traits.name + purpose), m_kind(kind), m_showsSolid(!CurrentScreen().view.IsPlan()) {
    // The kind's own elevation goes in first, so that a remembered one can replace it.
    m_layout.elevation = m_kind.traits.elevation;
    LoadHistory(m_kind.traits.historyGroup, HistoryFields());
}

EquipmentPanel::~EquipmentPanel() {
    // Runs however the panel was closed, so the settings of a cancelled layout are remembered too.
    SaveHistory(m_kind.traits.historyGroup, HistoryFields());
}

// Serves both loading and saving, so the fields have to refer to the members themselves. The names
// are the keys in the history; a renamed key no longer finds the value saved before.
StoredFields EquipmentPanel::HistoryFields() {
    return {{"COMMONEQUIP", m_listEntry},
            {"ELEVATION", m_layout.elevation},
            {"LENGTH", m_layout.layoutLength},
            {"WIDTH", m_layout.layoutWidth},
            {"HEIGHT", m_layout.layoutHeight},
            {"LOCKTYPEWBLOCK", m_layout.lockTypeWithBlock},
            {"AUTOBzXh", m_layout.autoLabelModel},
            {"FILEPATH", m_layout.filePath},
            {"BLOCKNAME", m_layout.blockName},
            {"COOLLOAD", m_layout.coolLoad},
            {"MOISTURELOAD", m_layout.moistureLoad},
            {"MARKPOS", m_layout.markPos}};
}

void EquipmentPanel::OnInitDialog() {
    using namespace ui;
    const Item model = Column({
        m_models.OnChange([this] { OnSelchangeModel(); }),
        AddButton(kManagerButton, "常用" + m_kind.traits.name + "管理器...", [this] { OnCommonManager(); }),
        m_preview.Size(240, 140).OnDoubleClick([this] { OnPreviewDblClk(); }),
        Row({AddRadios({{kPlanRadio, "二维"}, {kSolidRadio, "三维"}}).InRow().Bind(m_showsSolid).OnChange([this] {
                 RefreshPreview();
             }),
             m_lock.OnChange([this] { OnLockClicked(); })}),
        SizeGroup(),
    });
    Items buttons = BottomButtons();
    buttons.insert(buttons.begin(), {AddButton(kDetailButton, kFoldText, [this] { ToggleDetail(); }), Stretch()});
    SetLayout({Row({model, Column({m_parameters, LoadGroup()})}), Row(buttons)});

    LoadModel();
    UseRecordBlock();
    ShowSizes();
    ShowLoads(m_layout.coolLoad, m_layout.moistureLoad);
    Number(kElevationEdit).SetDoubleValue(m_layout.elevation, 2, false);
    // The box is the reverse of the flag: lockTypeWithBlock is true while the block may differ
    // from the model's.
    m_lock.SetChecked(!m_layout.lockTypeWithBlock);
    m_labelText.SetText(m_layout.labelText);
    m_position.SetItems(LabelPositions());
    m_position.Select(m_layout.markPos);
    // m_detailed starts as true, so this call folds the details away and sets the button's text to
    // match.
    ToggleDetail();
}

ui::Item EquipmentPanel::SizeGroup() {
    std::vector<ui::Items> lines;
    for (const SizeEdit& edit : kSizeEdits) {
        lines.push_back({Format("%s(mm):", edit.name),
                         AddNumber(edit.id).Tip("必须大于0").OnKillFocus([&] { OnKillfocusSize(edit); })});
    }
    lines.push_back({"标高(m):", AddNumber(kElevationEdit).OnKillFocus([this] {
                         m_layout.elevation = Number(kElevationEdit).GetDoubleValue();
                     })});
    lines.push_back({AddCheck(kLabelCheck, "标注型号").Bind(m_layout.autoLabelModel).OnChange([this] {
                         m_labelText.SetText(m_layout.labelText);
                     }),
                     m_labelText});
    lines.push_back(
        {AddLabel(kPositionLabel, "标注位置"), m_position.OnChange([this] { m_layout.markPos = m_position.Text(); })});
    return AddPane(kSizeGroup, "参数", ui::Form(lines));
}

ui::Item EquipmentPanel::LoadGroup() {
    const auto storeCoolLoad = [this] { m_layout.coolLoad = Number(kCoolLoadEdit).GetDoubleValue(); };
    const auto takeLoads = [this] {
        OnTakeLoads();
        Number(kElevationEdit).SetFocus();
    };
    return AddPane(kLoadGroup, "承担负荷",
                   ui::Form({{"冷负荷(W)", AddNumber(kCoolLoadEdit).OnKillFocus(storeCoolLoad),
                              AddButton(kTakeLoadsButton, "提取", takeLoads)},
                             {"湿负荷(kg/h)", AddNumber(kMoistureEdit)}}));
}

void EquipmentPanel::OnIdle() {
    Enable({kLabelEdit, kPositionLabel, kPositionCombo}, m_layout.autoLabelModel);
}

// Reads the edits again, because the handler of an edit that still has the focus has not run yet.
// It fills a copy and leaves m_layout alone. A size of zero or less is passed over: with 800
// stored and 0 typed, the result keeps 800.
EquipmentLayoutData EquipmentPanel::GetLayoutData() const {
    EquipmentLayoutData layout = m_layout;
    for (const SizeEdit& edit : kSizeEdits) {
        if (const double size = Number(edit.id).GetDoubleValue(); size > 0)
            layout.*edit.value = size;
    }
    layout.elevation = Number(kElevationEdit).GetDoubleValue();
    layout.coolLoad = Number(kCoolLoadEdit).GetDoubleValue();
    layout.moistureLoad = Number(kMoistureEdit).GetDoubleValue();
    layout.labelText = m_labelText.Text();
    layout.markPos = m_position.Text();
    return layout;
}

void EquipmentPanel::LoadModel() {
    ShowModels(m_kind.CommonModels(), m_listEntry);
    // The remembered entry may be gone from the list; the first one then takes its place.
    m_models.SetIndex(std::max(m_models.Index(), 0));
    OnSelchangeModel();
}

void EquipmentPanel::ShowModels(const CStringArray& entries, const CString& chosen) {
    m_models.SetItems(entries);
    m_models.SetIndex(m_models.Find(chosen));
}

bool EquipmentPanel::StepModel(int step) {
    const int count = m_models.Count();
    if (count < 2 || m_models.Index() < 0)
        return false;
    // The count is added because % keeps a negative sign: from index 0 of 5, a step of -1 gives (0
    // - 1 + 5) % 5 = 4, the last entry.
    m_models.SetIndex((m_models.Index() + step + count) % count);
    OnSelchangeModel();
    return true;
}

void EquipmentPanel::TakeModel(const ModelKey& key, const std::optional<EquipmentData>& model) {
    // Refers to the library part of m_layout, so the assignment below replaces that part and
    // leaves the layout's own fields as they are.
    EquipmentData& record = m_layout;
    if (model) {
        record = m_model = *model;
        FillParameterGrid(m_parameters, m_kind.ParameterRows(*model));
    } else if (!key.modelName.IsEmpty()) {
        AskOkCancel("选择的" + m_kind.traits.familyName + "类型在数据库中不存在!");
    }
    // These follow the key even when the model was not found; the rest of the record then stays as
    // it was.
    record.factoryName = key.factoryName;
    record.modelName = m_layout.labelText = key.modelName;
}

void EquipmentPanel::OnSelchangeModel() {
    // Saved before TakeModel() overwrites it, since an unlocked block outlives a change of model.
    // When it is empty there is nothing to keep, and the model's own block is used.
    const CString formerBlock = m_layout.block2DName;
    m_listEntry = m_models.Text();
    TakeModel(ModelKey::FromListEntry(m_listEntry), m_kind.FindModel(m_listEntry));
    if (m_layout.lockTypeWithBlock && !formerBlock.IsEmpty())
        m_layout.block2DName = formerBlock;
    UseRecordBlock();

    // A new model brings its own size, which replaces one typed for the former model.
    m_layout.layoutLength = m_layout.length;
    m_layout.layoutWidth = m_layout.width;
    m_layout.layoutHeight = m_layout.height;
    ShowSizes();
    m_labelText.SetText(m_layout.labelText);
}

void EquipmentPanel::OnKillfocusSize(const SizeEdit& edit) {
    if (const double size = Number(edit.id).GetDoubleValue(); size > 0) {
        m_layout.*edit.value = size;
    } else {
        // The last accepted size goes back into the edit before the message opens.
        Number(edit.id).SetDoubleValue(m_layout.*edit.value, 2, false);
        ShowMessage(Format("%s度必须为正数!", edit.name));
    }
}

void EquipmentPanel::OnLockClicked() {
    m_layout.lockTypeWithBlock = !m_lock.IsChecked();
    if (!m_lock.IsChecked())
        return;
    // Locking brings back the library's block names and ports together, because the ports have to
    // match the block.
    static_cast<BlockNames&>(m_layout) = m_model;
    static_cast<PortSet&>(m_layout) = m_model;
    UseRecordBlock();
}

void EquipmentPanel::OnPreviewDblClk() {
    if (!m_layout.lockTypeWithBlock)
        return;
    const CString path =
        KyDtEquipLibSelectDrawing(m_kind.traits.libraryFolder + "\\LibGroup.dmls", m_kind.traits.blockParameter);
    if (path.IsEmpty())
        return;
    // A result without .dwg names no drawing, so the present block stays. The test uses the
    // lower-case path, so .DWG counts as well.
    const CString picked = path.Lower().Contains(".dwg") ? FileNameOf(path) : m_layout.block2DName;
    static_cast<BlockNames&>(m_layout) = FindBlockNames(m_kind, picked);
    // Cleared first, so that no port of the former block is left when ReadPorts() runs for the new
    // one.
    static_cast<PortSet&>(m_layout) = {};
    m_kind.ReadPorts(m_layout);
    UseRecordBlock();
}

void EquipmentPanel::OnCommonManager() {
    const KyUtPushResource resources;
    EquipmentManagerDialog manager(m_kind, m_models.Text());
    if (manager.DoModal() != IDOK)
        return;
    ShowModels(manager.CommonModels(), manager.ChosenEntry());
    OnSelchangeModel();
}

// A panel cannot prompt beside the jig's own prompt, so it sends the jig's keyword.
void EquipmentPanel::OnTakeLoads() {
    // The space ends the keyword, as Enter would at the command line.
    NT::SendMessageToAcad("I ");
}

void EquipmentPanel::TakeLoadsFromSpace() {
    // If no loads are obtained, both edits stay as they are. The values go only to the edits,
    // where GetLayoutData() picks them up.
    if (double cooling = 0, moisture = 0; NT::GetSelHvacSpaceCMLoad(cooling, moisture))
        ShowLoads(cooling, moisture);
}

// The details are only folded away: they keep their values, and a script still reaches them.
void EquipmentPanel::ToggleDetail() {
    m_detailed = !m_detailed;
    for (const int id : {kParameters, kLoadGroup})
        Get(id).Widget().setVisible(m_detailed);
    Get(kDetailButton).SetText(m_detailed ? kFoldText : "详细参数 >>");
}

// The block's name and file follow from block2DName, so this must run after each change of it;
// otherwise the preview and the layout keep the former drawing.
void EquipmentPanel::UseRecordBlock() {
    m_layout.blockName = m_layout.block2DName;
    m_layout.filePath = m_kind.BlockPath(m_layout.block2DName);
    RefreshPreview();
}

void EquipmentPanel::ShowSizes() {
    for (const SizeEdit& edit : kSizeEdits)
        Number(edit.id).SetDoubleValue(m_layout.*edit.value, 2, false);
}

void EquipmentPanel::ShowLoads(double cooling, double moisture) {
    Number(kCoolLoadEdit).SetDoubleValue(cooling, 2, false);
    Number(kMoistureEdit).SetDoubleValue(moisture, kMoistureDecimals, false);
}

void EquipmentPanel::RefreshPreview() {
    // Without a file the last picture stays. The 2D path decides this for the solid view too.
    if (m_layout.filePath.IsEmpty())
        return;
    m_preview.From(m_showsSolid ? kSolidView : AcGeVector3d::kZAxis)
        .ShowLibraryDrawing(m_showsSolid ? m_kind.BlockPath(m_layout.block3DName) : m_layout.filePath);
}
