/*
 * Runs a dialog that shows radiator models in a tree under their groups, edits a private copy of
 * them and returns the chosen model. After each change the tree and the map from its items to
 * groups are rebuilt together. OK stores the copy when it was changed.
 */
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/RadiatorTypes.h"
#include "platform/ui/Ui.h"

namespace {

class RadiatorTypeDialog : public KyUiDialog {
public:
    explicit RadiatorTypeDialog(const CString& current) : KyUiDialog("散热器管理") {
        using namespace ui;
        m_tree.Size(300, 320).OnDoubleClick([this] {
            if (Chosen())
                OnOK();
        });
        SetLayout({m_tree,
                   Row({"型号：", m_name, AddButton(kAdd, "添加", [this] { AddModel(); }),
                        AddButton(kRemove, "删除", [this] { RemoveModel(); })}),
                   OkCancel()});
        ShowModels(current);
    }

    std::optional<CString> Chosen() const {
        // Only an item below a group counts as a model; with a group selected, or nothing, there
        // is no choice.
        return m_tree.Index() >= 0 && m_tree.ParentOf(m_tree.Index()) != ui::Tree::kRoot ? std::optional(m_tree.Text())
                                                                                         : std::nullopt;
    }

private:
    enum { kTree = 100, kName, kAdd, kRemove };

    // Needs a selected item, which OnIdle ensures for the buttons that lead here. A group's own
    // item works as well as one of its models.
    CStringArray& CurrentModels() { return m_groups[m_groupOfItem[m_tree.Index()]].models; }

    void ShowModels(const CString& current) {
        m_tree.Clear();
        m_groupOfItem.clear();
        for (size_t i = 0; i < m_groups.size(); ++i) {
            const int group = m_tree.AddItem(m_groups[i].name);
            for (const CString& model : m_groups[i].models)
                m_tree.AddItem(model, group);
            // Gives the group's item and its models the same group index. A group with two models
            // followed by one with a single model gives 0 0 0 1 1. This relies on the tree
            // numbering its items in the order they are added.
            m_groupOfItem.resize(m_tree.Count(), i);
        }
        m_tree.ExpandAll();
        m_tree.Select(current);
    }

    void AddModel() {
        const CString name = m_name.Text().Trimmed();
        if (name.IsEmpty() || m_tree.Find(name) >= 0)
            return ShowMessage("请输入一个尚未使用的散热器型号。");
        CurrentModels().push_back(name);
        m_changed = true;
        ShowModels(name);
    }

    void RemoveModel() {
        std::erase(CurrentModels(), m_tree.Text());
        m_changed = true;
        // The tree still shows the removed model at this point, so its index still finds the
        // group, which is then selected.
        ShowModels(m_groups[m_groupOfItem[m_tree.Index()]].name);
    }

    void OnIdle() override {
        Enable({kAdd}, m_tree.Index() >= 0);
        Enable({kRemove}, Chosen().has_value());
    }

    void OnOK() override {
        if (m_changed && !CNTRadiatorManager::GetInstance().Store(m_groups))
            return ShowMessage("保存散热器数据失败！");
        EndDialog(IDOK);
    }

    std::vector<CNTRadiatorManager::Group> m_groups = CNTRadiatorManager::GetInstance().Groups();
    std::vector<size_t> m_groupOfItem;
    bool m_changed = false;
    ui::Tree& m_tree = AddTree(kTree);
    ui::Edit& m_name = AddEdit(kName);
};

}  // namespace

std::optional<CString> HVAC::ShowRadMngDlg(const CString& model) {
    RadiatorTypeDialog dialog(model);
    // OK with a group selected also returns nothing, although edits have been saved by then.
    return dialog.DoModal() == IDOK ? dialog.Chosen() : std::nullopt;
}
