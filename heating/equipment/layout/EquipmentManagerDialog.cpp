/*
 * Browses one kind's library, filters its models and edits its list of common entries, which
 * OnOK() writes back. LoadLibrary() fills the controls for m_kind; ShowKind() runs it again after
 * filing the current list in m_earlierLists, so edits survive a change of kind. The buttons change
 * m_common first and then call ShowCommonList(), which keeps the list box on the same indices. A
 * selection in the tree, the table or the list goes through ShowModel() to m_record, which
 * ShowRecord() displays.
 */
#include "heating/equipment/layout/EquipmentManagerDialog.h"

#include "heating/equipment/layout/ParameterList.h"
#include "platform/drawing/Entities.h"

namespace {

const char* const kAll = "ALL";
constexpr double kLoadBand = 0.1;
constexpr int kModelColumnWidth = 150;
constexpr double kNoticeHeight = 100;

// The first entry lets everything pass.
bool IsFilterMatch(const ui::Combo& filter, const CString& value) {
    return filter.Index() == 0 || filter.Text() == value;
}

// Accepts a capacity within 10% of the load on either side, limits included: a load of 2.5 kW
// takes 2.25 to 2.75.
bool SuitsLoad(double capacity, double load) {
    return NT::GreaterOrEqual(capacity, (1 - kLoadBand) * load) && NT::LessOrEqual(capacity, (1 + kLoadBand) * load);
}

}  // namespace

EquipmentManagerDialog::EquipmentManagerDialog(const EquipmentKind& kind, CString currentEntry)
    : KyUiDialog(kind.traits.familyName + "数据管理"), m_kind(&kind), m_chosen(std::move(currentEntry)) {}

void EquipmentManagerDialog::OnInitDialog() {
    using namespace ui;
    m_tree.Size(230).OnDoubleClick([this] { AddFromTree(); }).OnChange([this] {
        if (const LibraryNode* node = TreeNode(); node && node->model)
            ShowModel(node->model->ListEntry());
    });
    m_table.Centered().VisibleRows(6).OnHeaderClick([this](int column) { OnHeaderClick(column); });
    m_table.OnChange([this] { ShowModel(TableEntry()); }).OnDoubleClick([this] {
        if (!TableEntry().IsEmpty())
            AddCommon(TableEntry());
    });
    SetLayout({
        Row(Heading()),
        Row({CommonGroup(), ListButtons(), Group("设备列表", m_tree),
             Group("设备参数", Row({m_preview.Size(200), m_parameters.VisibleRows(11)}))}),
        FilterGroup(),
        m_table,
        Row({m_ratio, Stretch(), OkCancel()}),
    });
    LoadLibrary();
}

ui::Item EquipmentManagerDialog::CommonGroup() {
    return ui::Group("常用设备", m_list.OnChange([this] { ShowModel(m_list.Text()); }));
}

ui::Item EquipmentManagerDialog::ListButtons() {
    const auto clear = [this] {
        m_common.clear();
        ShowCommonList(-1);
    };
    return ui::Column({
        ui::Stretch(),
        AddButton(kAddButton, "←", [this] { AddFromTree(); }),
        AddButton(kRemoveButton, "→", [this] { RemoveCommon(); }),
        AddButton(kUpButton, "↑", [this] { MoveCommon(-1); }),
        AddButton(kDownButton, "↓", [this] { MoveCommon(1); }),
        AddButton(kClearButton, "清除", clear),
        ui::Stretch(),
    });
}

ui::Item EquipmentManagerDialog::FilterGroup() {
    m_form.SetItems({kAll, "暗装", "明装", "嵌入式", "吸顶式"});
    const auto& loads = AddRadios({{kCoolingRadio, "冷负荷(kw)"}, {kHeatingRadio, "热负荷(kw)"}}).Bind(m_byHeatingLoad);
    auto& select = AddButton(kSelectButton, "选型", [this] { FillTable(SelectedModels()); });
    return ui::Group("过滤条件", ui::Row({"设备厂商", m_maker, "安装形式", m_form, loads[0],
                                          AddNumber(kCoolingEdit).Bind(m_coolingLoad), loads[1],
                                          AddNumber(kHeatingEdit).Bind(m_heatingLoad),
                                          select.Tip("冷热负荷的选型范围为输入值上下的10%!")}));
}

void EquipmentManagerDialog::LoadLibrary() {
    // Takes the list out of the map, so that m_earlierLists is left with kinds that are off show
    // and OnOK() stores each kind once.
    const auto earlier = m_earlierLists.extract(m_kind);
    m_common = earlier ? earlier.mapped() : m_kind->CommonModels();
    if (m_chosen.IsEmpty() && !m_common.empty())
        m_chosen = m_common.front();
    if (!m_chosen.IsEmpty())
        AddCommon(m_chosen);

    CStringArray makers{kAll};
    for (const LibraryNode& maker : m_kind->Library().children)
        makers.push_back(maker.name);
    // Sorting starts after the first entry, because IsFilterMatch() takes index 0 as no filter.
    std::sort(makers.begin() + 1, makers.end());
    m_maker.SetItems(makers);

    m_tree.Clear();
    m_nodes.clear();
    AddTreeNode(m_kind->Library(), ui::Tree::kRoot);
    m_tree.ExpandAll();
    m_tree.SetIndex(0);

    std::vector<ui::Grid::Column> columns;
    // An empty key will do for the labels; FillTable() asks again with each model's key for the
    // values.
    for (const ModelParameter& column : m_kind->TableColumns({}))
        columns.push_back({column.label});
    columns[kMakerColumn].width = columns[kModelColumn].width = kModelColumnWidth;
    m_table.SetColumns(columns);
    FillTable(m_kind->Models());

    // An unknown entry gives a blank record here, unlike in ShowModel(), so nothing of a former
    // kind stays on show.
    m_record = m_kind->FindModel(m_chosen).value_or(EquipmentData());
    ShowRecord();
}

bool EquipmentManagerDialog::CheckCommonList() const {
    if (m_common.empty())
        ShowMessage("常用设备列表不能为空!");
    return !m_common.empty();
}

bool EquipmentManagerDialog::ShowKind(const EquipmentKind& kind) {
    // An empty list is let through only when the kind has no models to choose from.
    if (!m_kind->Models().empty() && !CheckCommonList())
        return false;
    // The exchange yields the old kind as the key, so m_common is filed under the kind it belongs
    // to. If the same kind is passed again, LoadLibrary() takes this list straight back out.
    m_earlierLists[std::exchange(m_kind, &kind)] = m_common;
    // Emptied so that LoadLibrary() chooses from the new kind's list; an entry of the former kind
    // would be appended to it.
    m_chosen = {};
    // LoadLibrary() does not touch the list box when the new kind has no entries, so the old ones
    // are removed here.
    m_list.SetItems({});
    LoadLibrary();
    return true;
}

// Goes depth first, a parent before its children, and pushes one node for each tree item. Both
// must keep the same order, because TreeNode() uses the tree's index in m_nodes.
void EquipmentManagerDialog::AddTreeNode(const LibraryNode& node, int parent) {
    const int index = m_tree.AddItem(node.name, parent);
    m_nodes.push_back(&node);
    for (const LibraryNode& child : node.children)
        AddTreeNode(child, index);
}

void EquipmentManagerDialog::OnIdle() {
    const bool byLoad = m_kind->traits.selectsByLoad;
    Enable({kCoolingRadio, kHeatingRadio}, byLoad);
    Enable({kCoolingEdit}, byLoad && !m_byHeatingLoad);
    Enable({kHeatingEdit}, byLoad && m_byHeatingLoad);
    m_ratio.Show(byLoad);
}

void EquipmentManagerDialog::OnOK() {
    if (!CheckCommonList())
        return;
    for (const auto& [kind, list] : m_earlierLists)
        kind->StoreCommonModels(list);
    m_kind->StoreCommonModels(m_common);
    // With nothing selected the index is negative and the first entry is chosen; the check above
    // guarantees that there is one.
    m_chosen = m_common[std::max(m_list.Index(), 0)];
    EndDialog(IDOK);
}

void EquipmentManagerDialog::ShowCommonList(int selected) {
    m_list.SetItems(m_common);
    // Clamps to the last entry: after the last of three is removed, index 2 becomes 1. An empty
    // list gives -1, no selection.
    m_list.SetIndex(std::min(selected, m_list.Count() - 1));
}

bool EquipmentManagerDialog::AddCommon(const CString& entry) {
    const int index = static_cast<int>(std::ranges::find(m_common, entry) - m_common.begin());
    const bool isNew = index == std::ssize(m_common);
    if (isNew)
        m_common.push_back(entry);
    ShowCommonList(index);
    return isNew;
}

// A folder adds the models directly in it.
void EquipmentManagerDialog::AddFromTree() {
    const LibraryNode* node = TreeNode();
    if (!node)
        return;
    if (node->model && !AddCommon(node->model->ListEntry()))
        ShowMessage("所选择的设备已经在常用设备列表中!");
    // Goes on only for a folder whose first child is a model, so a folder of folders adds nothing.
    // The loop then relies on every child having a model.
    if (node->children.empty() || !node->children.front().model)
        return;
    for (const LibraryNode& child : node->children)
        AddCommon(child.model->ListEntry());
    // AddCommon() leaves the last child selected, which may be an older entry further up, so the
    // selection is moved to the end.
    m_list.SetIndex(m_list.Count() - 1);
}

void EquipmentManagerDialog::RemoveCommon() {
    const int index = m_list.Index();
    if (index >= 0)
        m_common.erase(m_common.begin() + index);
    // The index stays, so the entry after the removed one becomes selected. With no selection
    // nothing is removed and the first entry is selected.
    ShowCommonList(std::max(index, 0));
}

void EquipmentManagerDialog::MoveCommon(int step) {
    const int from = m_list.Index(), to = from + step;
    if (from < 0 || to < 0 || to >= m_list.Count())
        return;
    std::swap(m_common[from], m_common[to]);
    ShowCommonList(to);
}

void EquipmentManagerDialog::ShowModel(const CString& entry) {
    // The blank table row has an empty entry; a lookup that finds nothing keeps the record on
    // show.
    m_record = m_kind->FindModel(entry).value_or(m_record);
    ShowRecord();
}

void EquipmentManagerDialog::ShowRecord() {
    FillParameterGrid(m_parameters, m_kind->ParameterRows(m_record));
    if (!m_preview.ShowLibraryDrawing(m_kind->BlockPath(m_record.block2DName))) {
        EntityList notice;
        notice.push_back(std::make_unique<AcDbText>(AcGePoint3d::kOrigin, "Failed to Open Files!", kNoticeHeight));
        m_preview.ShowEntities(std::move(notice));
    }
    // The load as a share of the capacity: 2.5 kW on a 5 kW unit gives 50%. A capacity of zero
    // shows dashes instead of dividing by it.
    const double capacity = m_record.coolingCapacity;
    m_ratio.SetText("冷负荷配置率：" + (capacity > 0 ? NT::ftoa(m_coolingLoad / capacity * 100) + "%" : "--"));
}

const LibraryNode* EquipmentManagerDialog::TreeNode() const {
    return m_tree.Index() < 0 ? nullptr : m_nodes[m_tree.Index()];
}

CString EquipmentManagerDialog::TableEntry() const {
    const int row = m_table.CurrentRow();
    const ModelKey key{.factoryName = m_table.TextAt(row, kMakerColumn),
                       .modelName = m_table.TextAt(row, kModelColumn)};
    return key.modelName.IsEmpty() ? CString() : key.ListEntry();
}

bool EquipmentManagerDialog::Passes(const EquipmentData& record) const {
    const bool suitsLoad = m_byHeatingLoad ? SuitsLoad(record.heatingCapacity, m_heatingLoad)
                                           : SuitsLoad(record.coolingCapacity, m_coolingLoad);
    return IsFilterMatch(m_maker, record.factoryName) && IsFilterMatch(m_form, record.installForm) &&
           (suitsLoad || !m_kind->traits.selectsByLoad);
}

std::vector<ModelKey> EquipmentManagerDialog::SelectedModels() const {
    std::vector<ModelKey> models;
    for (const ModelKey& key : m_kind->Models()) {
        if (const auto record = m_kind->ReadModel(key); record && Passes(*record))
            models.push_back(key);
    }
    return models;
}

void EquipmentManagerDialog::OnHeaderClick(int column) {
    // Each click reverses the direction for the next one, even on a column that is not sorted. The
    // first click sorts ascending.
    const bool ascending = std::exchange(m_ascending, !m_ascending);
    if (column != kMakerColumn && column != kModelColumn)
        return;
    std::vector<ModelKey> models = SelectedModels();
    // Models of the same maker keep the library's order. Descending swaps the operands rather than
    // reversing the result, so this holds in both directions.
    std::ranges::stable_sort(
        models, [&](const CString& a, const CString& b) { return ascending ? a < b : b < a; },
        column == kMakerColumn ? &ModelKey::factoryName : &ModelKey::modelName);
    FillTable(models);
}

void EquipmentManagerDialog::FillTable(const std::vector<ModelKey>& models) {
    m_table.Clear();
    for (const ModelKey& key : models) {
        std::vector<ui::Cell> cells;
        for (const ModelParameter& column : m_kind->TableColumns(key))
            cells.emplace_back(column.value);
        m_table.AddRow(std::move(cells));
    }
    m_table.AddRow({" "});
}
