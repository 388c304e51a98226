/*
 * Shows the fan-coil catalogue as a tree of factories and their models, with a preview and a
 * property list for the selected model. The dialog holds its own CFCUManager, and the tree's items
 * map to pointers into that catalogue. Selecting an item refreshes the panes through ShowModel,
 * and the caller receives a copy of the chosen record.
 */
#include "companions/pipekeeper/CFCUManager.h"

#include "kernel/equipment/FanCoilBlocks.h"
#include "platform/ui/Ui.h"

namespace {

class FanCoilChooser : public KyUiDialog {
public:
    explicit FanCoilChooser(const CFCUEquipment& current) : KyUiDialog("风机盘管库") {
        using namespace ui;
        std::map<CString, int> factories;
        for (const CFCUEquipment& model : m_library.Models()) {
            // A factory's item is made when its first model turns up, so the models need not be
            // sorted by factory.
            if (!factories.contains(model.factory))
                factories[model.factory] = m_tree.AddItem(model.factory);
            const int item = m_tree.AddItem(model.model, factories[model.factory]);
            m_modelOfItem[item] = &model;
            // Addresses are compared, so if a model and factory occur twice only the first record
            // is selected.
            if (&model == m_library.GetFCUEquipment(current.model, current.factory))
                m_tree.SetIndex(item);
        }
        m_tree.ExpandAll();
        m_tree.Size(200).OnChange([this] { ShowModel(); }).OnDoubleClick([this] { OnOK(); });
        SetLayout({Row({m_tree, Column({m_preview.Size(280, 160), m_parameters})}), OkCancel()});
        ShowModel();
    }

    // Null for a factory's item, which is not in the map, as well as for no selection.
    const CFCUEquipment* Chosen() const {
        const auto found = m_modelOfItem.find(m_tree.Index());
        return found == m_modelOfItem.end() ? nullptr : found->second;
    }

private:
    enum { kTree = 100, kPreview, kParameters };

    void ShowModel() {
        // Cleared before the check, so that choosing a factory leaves no data of the former model
        // behind.
        m_preview.Clear();
        m_parameters.Clear();
        const CFCUEquipment* model = Chosen();
        if (!model)
            return;
        m_preview.ShowLibraryDrawing(NT::GetFCUDwgFile(model->block));
        m_parameters.AddProperty("形式", model->structureForm + model->installForm);
        m_parameters.AddProperty("长×宽×高(mm)", Format("%g×%g×%g", model->length, model->width, model->height));
        const std::pair<const char*, double> numbers[] = {
            {"高速风量(m³/h)", model->airFlowHigh}, {"全冷量(kW)", model->totalCooling},
            {"显冷量(kW)", model->sensibleCooling}, {"制热量(kW)", model->heating},
            {"水流量(L/s)", model->waterFlow},      {"水压降(kPa)", model->waterPressureDrop}};
        for (const auto& [name, value] : numbers)
            m_parameters.AddProperty(name, NT::ftoa(value, 3));
    }

    void OnIdle() override { Enable({IDOK}, Chosen()); }

    void OnOK() override {
        // A double click on a factory also comes here, so the disabled button alone is not enough.
        if (Chosen())
            EndDialog(IDOK);
    }

    // Must live as long as the map below, which points into its records.
    CFCUManager m_library;
    std::map<int, const CFCUEquipment*> m_modelOfItem;
    ui::Tree& m_tree = AddTree(kTree);
    ui::Picture& m_preview = AddPicture(kPreview);
    ui::PropertyList& m_parameters = AddProperties(kParameters, "参数", "值");
};

}  // namespace

// The pointer is valid only while this manager lives.
const CFCUEquipment* CFCUManager::GetFCUEquipment(const CString& model, const CString& factory) const {
    const auto found = std::ranges::find_if(
        m_models, [&](const CFCUEquipment& item) { return item.model == model && item.factory == factory; });
    return found == m_models.end() ? nullptr : &*found;
}

std::optional<CFCUEquipment> NT::ShowFCUMngDlg(const CFCUEquipment& current) {
    FanCoilChooser dialog(current);
    // Copied because the catalogue goes with the dialog. OnOK closes only with a model chosen, so
    // the pointer is not null here.
    return dialog.DoModal() == IDOK ? std::optional(*dialog.Chosen()) : std::nullopt;
}
