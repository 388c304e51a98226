#pragma once

#include "tools/material/SMaterialList.h"

// Draws material tables, and reads drawn ones. Reading a table also takes its look into the table settings.
class CMaterialListDraw {
public:
    // The user places the table; then the sources of its lines are labelled.
    static void DrawTable(const MaterialList& items);
    // Draws the sum of the tables that the user picks.
    static bool MergeTables();

    // Lets the user pick a table. False after a pick without one leaves no table and no lines; a cancelled pick changes
    // nothing.
    bool SelectTable();
    bool HasTable() const { return !m_tableIds.empty(); }
    const MaterialList& GetMaterialList() const { return m_items; }
    // Puts a new table in the place of the picked one.
    void UpdateTable(const MaterialList& items);

private:
    MaterialList m_items;
    AcDbObjectIdArray m_tableIds;  // a sheet, or the parts of a line-drawn table
};
