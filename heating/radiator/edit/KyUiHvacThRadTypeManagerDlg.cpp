/*
 * Edits a copy of the common models beside a tree of the type library, and hands the copy back to
 * the caller of Edit only on OK. The buttons change m_models first and then call ShowList, so the
 * list box is just a view of that array. MayClose stands before OK, and before Cancel while the
 * library has groups, to keep the list from ending up empty.
 */
#include "heating/radiator/edit/KyUiHvacThRadTypeManagerDlg.h"

#include "heating/radiator/edit/CommonModels.h"
#include "heating/res/KyUtPushResource.h"
#include "platform/catalog/Catalog.h"

namespace {

enum { kManagerButton = 239, kList, kUpButton, kDownButton, kAddButton, kRemoveButton, kTree };

constexpr size_t kDefaultListSize = 8;

const CNTRadiatorManager& Library() {
    return CNTRadiatorManager::GetInstance();
}

// Needs at least one library group, because it reads the first. With twelve new models in that
// group, the first seven join kDefaultModel.
CStringArray DefaultList() {
    CStringArray models{kDefaultModel};
    for (const CString& model : Library().Groups().front().models) {
        if (models.size() < kDefaultListSize)
            AddModel(models, model);
    }
    return models;
}

}  // namespace

bool KyUiHvacThRadTypeManagerDlg::Edit(CStringArray& models) {
    const KyUtPushResource resources;
    KyUiHvacThRadTypeManagerDlg dialog(models);
    if (dialog.DoModal() != IDOK)
        return false;
    models = dialog.m_models;
    return true;
}

KyUiHvacThRadTypeManagerDlg::KyUiHvacThRadTypeManagerDlg(const CStringArray& models)
    : KyUiDialog("常用散热器管理"), m_models(models), m_list(AddList(kList)), m_tree(AddTree(kTree)) {}

void KyUiHvacThRadTypeManagerDlg::OnInitDialog() {
    using namespace ui;
    // Ends before any layout is made. Edit then returns false and the caller's list stays as it
    // was.
    if (Library().Groups().empty()) {
        ShowMessage("散热器类型库为空!");
        return EndDialog(IDCANCEL);
    }
    m_tree.OnDoubleClick([this] { AddFromTree(); });
    const Item arrows = Column({
        Stretch(),
        AddButton(kAddButton, "←", [this] { AddFromTree(); }).Tip("加入常用类型"),
        AddButton(kRemoveButton, "→", [this] { Remove(); }).Tip("移出常用类型"),
        AddButton(kUpButton, "↑", [this] { Move(-1); }).Tip("上移"),
        AddButton(kDownButton, "↓", [this] { Move(1); }).Tip("下移"),
        Stretch(),
    });
    SetLayout({Row({Group("常用散热器类型", m_list), arrows, Group("散热器类型", m_tree)}),
               Row({AddButton(kManagerButton, "散热器管理器", [this] { OpenManager(); }), OkCancel()})});
    FillTree();
    ShowList();
}

// The depth carries meaning: root, then groups, then models. AddModelsBelow tells a model by it.
void KyUiHvacThRadTypeManagerDlg::FillTree() {
    m_tree.Clear();
    const int root = m_tree.AddItem(CNTRadiatorManager::GetName());
    for (const CNTRadiatorManager::Group& group : Library().Groups()) {
        const int parent = m_tree.AddItem(group.name, root);
        for (const CString& model : group.models)
            m_tree.AddItem(model, parent);
    }
    m_tree.Expand(root);
}

void KyUiHvacThRadTypeManagerDlg::ShowList(int selected) {
    m_list.SetItems(m_models);
    m_list.SetIndex(selected);
}

void KyUiHvacThRadTypeManagerDlg::AddFromTree() {
    if (m_tree.Index() >= 0)
        AddModelsBelow(m_tree.Index());
    ShowList();
}

// Only an item with two levels above it is a model. The root fails the first test and a group the
// second, so picking a group adds its models and picking the root adds the whole library.
void KyUiHvacThRadTypeManagerDlg::AddModelsBelow(int item) {
    const int parent = m_tree.ParentOf(item);
    if (parent != ui::Tree::kRoot && m_tree.ParentOf(parent) != ui::Tree::kRoot)
        AddModel(m_models, m_tree.ItemText(item));
    for (const int child : m_tree.ChildrenOf(item))
        AddModelsBelow(child);
}

void KyUiHvacThRadTypeManagerDlg::Remove() {
    const int index = m_list.Index();
    if (index >= 0)
        m_models.erase(m_models.begin() + index);
    // Keeps the selection in place: in a list of five, removing index 1 selects 1 again, and
    // removing index 4 selects 3. Removing the last model left gives -1, no selection.
    ShowList(std::min(std::max(index, 0), static_cast<int>(m_models.size()) - 1));
}

void KyUiHvacThRadTypeManagerDlg::Move(int step) {
    const int from = m_list.Index(), to = from + step;
    // Without a selection, from is -1 and a step down would give 0, so testing only the target
    // would not do.
    if (from < 0 || to < 0 || to >= std::ssize(m_models))
        return;
    std::swap(m_models[from], m_models[to]);
    ShowList(to);
}

void KyUiHvacThRadTypeManagerDlg::OpenManager() {
    HVAC::ShowRadMngDlg(m_list.Text());
    // The library may have changed in the manager, so models that it no longer knows leave the
    // list. That can empty it, which MayClose catches.
    std::erase_if(m_models, [](const CString& model) { return !Library().GetRadiator(model); });
    FillTree();
    ShowList();
}

bool KyUiHvacThRadTypeManagerDlg::MayClose() {
    if (!m_models.empty())
        return true;
    // The refilled list is shown but not yet accepted: the dialog stays open, and the user has to
    // confirm again.
    ShowMessage("常用散热器类型不能为空!");
    if (!Library().Groups().empty())
        m_models = DefaultList();
    ShowList();
    return false;
}

void KyUiHvacThRadTypeManagerDlg::OnOK() {
    if (MayClose())
        EndDialog(IDOK);
}

// A library that was emptied meanwhile has no default list to offer.
void KyUiHvacThRadTypeManagerDlg::OnCancel() {
    if (Library().Groups().empty() || MayClose())
        EndDialog(IDCANCEL);
}
