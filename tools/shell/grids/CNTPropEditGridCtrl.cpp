#include "tools/shell/grids/CNTPropEditGridCtrl.h"

#include "platform/base/DefaultValues.h"

CNTPropEditGridCtrl::CNTPropEditGridCtrl(KyUiDialog& dialog, int id, const CString& tickGroup)
    : Grid(dialog, id, {{"", 20}, {"参数名", 115}, {"参数值", 190}}), m_tickGroup("辅助工具/通用编辑/" + tickGroup) {
    SelectsCells();
    OnCellChanged([this](int row, int column) {
        if (column == kTickColumn && TickLocksValue(row))
            Change(row, kValueColumn).editable = IsChecked(row);
        OnItemChanged(row);
    });
}

void CNTPropEditGridCtrl::SetEntityIds(const AcDbObjectIdArray& ids) {
    m_ids = ids;
    if (!m_ids.empty())
        Load(m_ids.front());
}

void CNTPropEditGridCtrl::ApplyToEntities() {
    if (!m_ids.empty())
        Apply();
}

void CNTPropEditGridCtrl::SaveCheckStates() const {
    std::map<int, bool> ticks;
    StoredFields fields;
    for (const auto& [row, key] : m_tickKeys)
        fields.emplace_back(key, ticks[row] = IsChecked(row));
    NT::DefaultValues().SetFields(m_tickGroup, fields);
}

void CNTPropEditGridCtrl::AddRows(const std::vector<RowSpec>& rows) {
    bool ticked = true;
    for (const RowSpec& spec : rows) {
        if (spec.tickKey) {
            NT::GetDefaultValue(m_tickGroup + "/" + spec.tickKey, ticked);
            m_tickKeys[AddRow({ui::Cell::Check(ticked), spec.name, spec.value})] = spec.tickKey;
        } else {
            EnableRow(AddRow({"", spec.name, spec.value}), false);
        }
    }
    VisibleRows(RowCount());
}
