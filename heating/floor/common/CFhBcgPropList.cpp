/*
 * A property list in which a row's check box decides whether its value can be edited and whether a
 * linked row is enabled. SetCheck applies both effects, for new rows and for clicks alike.
 */
#include "heating/floor/common/CFhBcgPropList.h"

CFhBcgPropList::CFhBcgPropList(KyUiDialog& dialog, int id, ui::Handler onChanged, const CString& nameTitle,
                               const CString& valueTitle)
    : PropertyList(dialog, id, nameTitle, valueTitle) {
    OnCellChanged([this, onChanged = std::move(onChanged)](int row, int column) {
        // The dependent cells are brought up to date before the owner's handler runs.
        if (column == kName)
            SetCheck(row, IsChecked(row));
        onChanged();
    });
}

void CFhBcgPropList::RemoveAll() {
    Clear();
    // Row numbers are used again after clearing, so an old link would act on an unrelated row.
    m_linkedRows.clear();
}

int CFhBcgPropList::AddCheckBoxProp(const CString& name, const CString& value, bool checked) {
    const int row = AddProperty(ui::Cell::Check(checked, name), ui::Cell::Number(value));
    SetCheck(row, checked);
    return row;
}

int CFhBcgPropList::AddComboBoxProp(const CString& name, double value, const CStringArray& options) {
    return AddProperty(name, ui::Cell::EditableChoice(NT::ftoa(value), options));
}

void CFhBcgPropList::Link(int checkRow, int linkedRow) {
    m_linkedRows[checkRow] = linkedRow;
    // The check box was set before the link existed, so its state is applied here.
    EnableRow(linkedRow, IsChecked(checkRow));
}

void CFhBcgPropList::SetCheck(int row, bool checked) {
    SetChecked(row, checked);
    Change(row, kValue).editable = checked;
    if (const auto linked = m_linkedRows.find(row); linked != m_linkedRows.end())
        EnableRow(linked->second, checked);
}
