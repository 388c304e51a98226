#pragma once

#include "platform/ui/Ui.h"

// Picks the common radiator models from the type library.
class KyUiHvacThRadTypeManagerDlg : public KyUiDialog {
public:
    // Runs the dialog. False, with the list as it was, for Cancel.
    static bool Edit(CStringArray& models);

private:
    explicit KyUiHvacThRadTypeManagerDlg(const CStringArray& models);

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void FillTree();
    void ShowList(int selected = -1);
    void AddFromTree();
    void AddModelsBelow(int item);
    void Remove();
    void Move(int step);
    void OpenManager();
    bool MayClose();

    CStringArray m_models;
    ui::ListBox& m_list;
    ui::Tree& m_tree;
};
