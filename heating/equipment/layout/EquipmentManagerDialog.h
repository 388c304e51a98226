#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "platform/ui/Ui.h"

// Browses the library of one kind, selects models by load, and edits the list of commonly used ones. OK stores it.
class EquipmentManagerDialog : public KyUiDialog {
public:
    EquipmentManagerDialog(const EquipmentKind& kind, CString currentEntry);

    // After OK.
    const CStringArray& CommonModels() const { return m_common; }
    const CString& ChosenEntry() const { return m_chosen; }

protected:
    // What stands above the lists.
    virtual ui::Items Heading() { return {}; }
    // Goes on to another kind, unless the present list is empty. OK stores the lists of all kinds shown.
    bool ShowKind(const EquipmentKind& kind);

private:
    enum {
        kTable = 97,
        kParameters = 100,
        kPreview = 200,
        kTree = 202,
        kCommonList = 217,
        kUpButton = 241,
        kDownButton,
        kAddButton,
        kRemoveButton,
        kMakerFilter = 1002,
        kFormFilter = 1005,
        kSelectButton = 1010,
        kRatioLabel,
        kHeatingEdit = 2009,
        kCoolingEdit,
        kCoolingRadio = 2092,
        kHeatingRadio,
        kClearButton = 2110,
    };
    enum TableColumn { kMakerColumn, kModelColumn };

    void OnInitDialog() override;
    void OnIdle() override;
    void OnOK() override;
    ui::Item CommonGroup();
    ui::Item ListButtons();
    ui::Item FilterGroup();
    void LoadLibrary();
    bool CheckCommonList() const;
    void AddTreeNode(const LibraryNode& node, int parent);

    void ShowCommonList(int selected);
    // Appends it unless it is there, and selects it. False when it was there.
    bool AddCommon(const CString& entry);
    void AddFromTree();
    void RemoveCommon();
    void MoveCommon(int step);

    void ShowModel(const CString& entry);
    void ShowRecord();
    const LibraryNode* TreeNode() const;
    // Empty for the blank row.
    CString TableEntry() const;

    bool Passes(const EquipmentData& record) const;
    std::vector<ModelKey> SelectedModels() const;
    void OnHeaderClick(int column);
    void FillTable(const std::vector<ModelKey>& models);

    const EquipmentKind* m_kind;
    CStringArray m_common;
    std::map<const EquipmentKind*, CStringArray> m_earlierLists;  // of the kinds that were shown before
    CString m_chosen;
    EquipmentData m_record;                   // the model that is shown
    std::vector<const LibraryNode*> m_nodes;  // by the tree's index
    double m_coolingLoad = 2.5;               // kW
    double m_heatingLoad = 2.5;
    bool m_byHeatingLoad = false;
    bool m_ascending = true;
    ui::Grid& m_table = AddGrid(kTable);
    ui::PropertyList& m_parameters = AddProperties(kParameters);
    ui::Picture& m_preview = AddPicture(kPreview);
    ui::Tree& m_tree = AddTree(kTree);
    ui::ListBox& m_list = AddList(kCommonList);
    ui::Combo& m_maker = AddCombo(kMakerFilter);
    ui::Combo& m_form = AddCombo(kFormFilter);
    ui::Label& m_ratio = AddLabel(kRatioLabel);
};
