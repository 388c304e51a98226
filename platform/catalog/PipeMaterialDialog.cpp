/*
 * Runs a dialog that edits a private copy of the pipe materials and returns the name of the chosen
 * one. Edits go into the copy at once, and the views are refilled from it after records are added
 * or removed. OK hands the copy to the manager if anything changed, while Cancel drops it. The
 * button handlers do not check the selection themselves; they rely on OnIdle to disable them when
 * there is nothing to act on.
 */
#include "platform/base/Numbers.h"
#include "platform/catalog/CatalogDialogs.h"
#include "platform/catalog/Materials.h"
#include "platform/catalog/NamedItems.h"
#include "platform/ui/Ui.h"

namespace {

// Maps grid columns to fields, for both showing and editing. The order must match the headings
// given to AddGrid.
constexpr double SNTPipeDNData::*kSizeColumns[] = {&SNTPipeDNData::size, &SNTPipeDNData::outerDiameter,
                                                   &SNTPipeDNData::wallThickness};

class PipeMaterialDialog : public KyUiDialog {
public:
    explicit PipeMaterialDialog(const CString& current) : KyUiDialog("管材管理") {
        using namespace ui;
        m_list.OnChange([this] { ShowSizes(); }).Size(190);
        m_sizes.VisibleRows(11).OnCellChanged([this](int row, int column) {
            // Grid rows are filled in the order of the sizes, so the row number is also the index
            // of the record. An edit does not sort the rows again or update the inner diameter;
            // Store does both.
            Current()->sizes[row].*kSizeColumns[column] = LeadingDouble(m_sizes.TextAt(row, column));
            m_changed = true;
        });
        const Item materials = Column({m_list, Form({{"名称：", m_name}, {"规格前缀：", m_prefix}}),
                                       Row({AddButton(kAddMaterial, "添加管材", [this] { AddMaterial(); }),
                                            AddButton(kRemoveMaterial, "删除管材", [this] { RemoveMaterial(); })})});
        const Item sizes = Column({m_sizes, ButtonRow({AddButton(kAddSize, "添加规格", [this] { AddSize(); }),
                                                       AddButton(kRemoveSize, "删除规格", [this] { RemoveSize(); })})});
        SetLayout({Row({Group("管材", materials), Group("规格", sizes)}), OkCancel()});
        ShowMaterials(current);
    }

    CString Chosen() const { return m_list.Text(); }

private:
    enum { kList = 100, kSizes, kName, kPrefix, kAddMaterial, kRemoveMaterial, kAddSize, kRemoveSize };

    // The list shows the materials in vector order, so its index serves for both. The pointer must
    // not be kept across a change to m_materials.
    CNTPipeMaterial* Current() { return m_list.Index() >= 0 ? &m_materials[m_list.Index()] : nullptr; }

    void ShowMaterials(const CString& current) {
        m_list.SetItems(NamesOf(m_materials));
        // Falls back to the first material when the name is unknown, as after a removal, which
        // passes an empty name.
        if (!m_list.Select(current))
            m_list.SetIndex(0);
        ShowSizes();
    }

    void ShowSizes() {
        m_sizes.Clear();
        if (!Current())
            return;
        for (const SNTPipeDNData& data : Current()->sizes) {
            std::vector<ui::Cell> cells;
            for (auto column : kSizeColumns)
                cells.push_back(ui::Cell::Number(NT::ftoa(data.*column), ui::kPositive));
            m_sizes.AddRow(std::move(cells));
        }
    }

    void AddMaterial() {
        const CString name = m_name.Text().Trimmed();
        if (name.IsEmpty() || FindNamed(m_materials, name))
            return ShowMessage("请输入一个尚未使用的管材名称。");
        // A new material starts with one default size, so its grid has a row to edit.
        m_materials.push_back({name, m_prefix.Text(), {SNTPipeDNData()}});
        m_changed = true;
        ShowMaterials(name);
    }

    void RemoveMaterial() {
        m_materials.erase(m_materials.begin() + m_list.Index());
        m_changed = true;
        ShowMaterials({});
    }

    void AddSize() {
        std::vector<SNTPipeDNData>& sizes = Current()->sizes;
        // The conditional yields a copy, so the vector may reallocate while it grows. The new row
        // repeats the last one, ready to be changed.
        sizes.push_back(sizes.empty() ? SNTPipeDNData() : sizes.back());
        m_changed = true;
        ShowSizes();
        m_sizes.Select(m_sizes.RowCount() - 1);
    }

    void RemoveSize() {
        Current()->sizes.erase(Current()->sizes.begin() + m_sizes.CurrentRow());
        m_changed = true;
        ShowSizes();
    }

    void OnIdle() override {
        Enable({kAddSize, IDOK}, Current());
        // The last material, and below it the last size of a material, cannot be removed.
        Enable({kRemoveMaterial}, Current() && m_materials.size() > 1);
        Enable({kRemoveSize}, m_sizes.CurrentRow() >= 0 && m_sizes.RowCount() > 1);
    }

    void OnOK() override {
        // Without a change the file is not written. When saving fails the dialog stays open with
        // the edits intact.
        if (m_changed && !CNTPipeMaterialManager::GetInstance().Store(m_materials))
            return ShowMessage("保存管材数据失败！");
        EndDialog(IDOK);
    }

    // A copy, so the manager's list stays untouched until OK.
    std::vector<CNTPipeMaterial> m_materials = CNTPipeMaterialManager::GetInstance().Materials();
    bool m_changed = false;
    ui::ListBox& m_list = AddList(kList);
    ui::Grid& m_sizes = AddGrid(kSizes, {{"规格"}, {"外径(mm)"}, {"壁厚(mm)"}});
    ui::Edit& m_name = AddEdit(kName);
    ui::Combo& m_prefix = AddCombo(kPrefix, {"DN", "De"});
};

}  // namespace

std::optional<CString> HVAC::ShowPipeMaterialDlg(const CString& material) {
    PipeMaterialDialog dialog(material);
    return dialog.DoModal() == IDOK ? std::optional(dialog.Chosen()) : std::nullopt;
}
