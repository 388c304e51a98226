#include "tools/shell/grids/CNTRadiatorEditGridCtrl.h"

#include "companions/pipekeeper/CHKRadiator.h"
#include "platform/catalog/CatalogDialogs.h"

using ui::Cell;

namespace {

constexpr int kTypeRow = 0;
constexpr const char* kKeyOfRow[] = {plain::kRadiatorType, plain::kHeatingLoad, plain::kRoomTemperature,
                                     plain::kElevation};

}  // namespace

CNTRadiatorEditGridCtrl::CNTRadiatorEditGridCtrl(KyUiDialog& dialog, int id)
    : CNTPropEditGridCtrl(dialog, id, "管线编辑") {
    AddRows({{"散热器类型", Cell::Picker("T型管650型", [this] { PickType(); }), "勾选散热器类型"},
             {"热负荷(W)", Cell::Number("600"), "勾选热负荷"},
             {"室内温度(℃)", Cell::Number("20"), "勾选室内温度"},
             {"相对标高(m)", Cell::Number("0"), "勾选相对标高"}});
}

void CNTRadiatorEditGridCtrl::PickType() {
    if (const std::optional<CString> type = HVAC::ShowRadMngDlg(GetRowValue(kTypeRow)))
        SetRowValue(kTypeRow, *type);
}

void CNTRadiatorEditGridCtrl::Load(AcDbObjectId first) {
    for (int row = 0; row < RowCount(); ++row) {
        CString text;
        if (IsChecked(row) && (CHKRadiator(first).GetText(kKeyOfRow[row], text) || row == kTypeRow))
            SetRowValue(row, text);
    }
}

void CNTRadiatorEditGridCtrl::Apply() {
    for (const AcDbObjectId id : m_ids) {
        for (int row = 0; row < RowCount(); ++row) {
            if (IsChecked(row) && !CHKRadiator(id).SetText(kKeyOfRow[row], GetRowValue(row)) && row != kTypeRow)
                return;
        }
    }
}
