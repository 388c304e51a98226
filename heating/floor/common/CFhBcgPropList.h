#pragma once

#include <map>

#include "platform/ui/KyUiDialog.h"

// A property list in which a number can have a check box before its name. The tick decides whether the number can be
// edited, and whether the row that is linked to it is enabled.
class CFhBcgPropList : public ui::PropertyList {
public:
    // `onChanged` runs after the user has changed a tick or a value.
    CFhBcgPropList(KyUiDialog& dialog, int id, ui::Handler onChanged, const CString& nameTitle = {},
                   const CString& valueTitle = {});

    void RemoveAll();
    // Both return the row.
    int AddCheckBoxProp(const CString& name, const CString& value, bool checked);
    int AddComboBoxProp(const CString& name, double value, const CStringArray& options);

    void Link(int checkRow, int linkedRow);
    void SetCheck(int row, bool checked);
    void Lock(int row, bool locked) { Change(row, kName).editable = !locked; }  // the tick only

    std::optional<double> NumberAt(int row) const { return ParseDouble(Value(row)); }
    void SetNumberAt(int row, double value) { SetValue(row, NT::ftoa(value)); }

private:
    std::map<int, int> m_linkedRows;
};

using CFHSMyPropList = CFhBcgPropList;
