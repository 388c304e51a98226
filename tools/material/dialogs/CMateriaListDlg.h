#pragma once

#include "platform/ui/Ui.h"
#include "tools/material/SMaterialListOptions.h"
#include "tools/material/table/CMaterialListDraw.h"

// The material list: counted from the drawing, or after LoadFromTable that of a drawn table.
class CMateriaListDlg : public KyUiDialog {
public:
    CMateriaListDlg();

    // Lets the user pick a table. False changes nothing.
    bool LoadFromTable();

private:
    void OnInitDialog() override;
    void OnIdle() override;

    void FillList();
    void ReadRow(int row);

    void Count(bool wholeDrawing);
    void Pick();
    void AddLine();
    void DeleteLine();
    void MoveLine(int step);
    void Load();
    void EditOptions();
    void Draw();

    ui::Grid& m_list;
    MaterialList m_items;  // always as the list shows them
    CMaterialListDraw m_drawer;
    bool m_editsTable = false;
    SMaterialListOptions m_options;
};
