/*
 * Runs the material dialogs modally, and merges tables without one.
 */
#include "tools/material/MaterialCommands.h"

#include "tools/material/dialogs/CMateriaListDlg.h"
#include "tools/material/dialogs/CMaterialListSettingsDlg.h"
#include "tools/res/KyUtPushResource.h"

void CountMaterials() {
    RunModal<CMateriaListDlg>();
}

void EditMaterialTableSettings() {
    RunModal<CMaterialListSettingsDlg>();
}

void EditMaterialTable() {
    // Declared before the dialog, so it is destroyed after it and covers its whole life.
    const KyUtPushResource resources;
    CMateriaListDlg dialog;
    if (dialog.LoadFromTable())
        dialog.DoModal();
}

void MergeMaterialTables() {
    CMaterialListDraw::MergeTables();
}
