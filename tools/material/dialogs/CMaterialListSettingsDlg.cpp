/*
 * Edits the column widths, direction, border and title of the drawn material table. The widths are
 * written straight into the shared settings, while the other values wait in bound members until
 * OnOK copies them.
 */
#include "tools/material/dialogs/CMaterialListSettingsDlg.h"

#include "platform/base/Numbers.h"

namespace {

enum { kTotalLabel = 237, kUpwardRadio, kDownwardRadio, kThickRadio, kThinRadio, kTitleEdit };

struct WidthEdit {
    int id;
    const char* caption;
};

// In the order of the table's columns, which is also that of settings.widths. The ids do not
// follow this order: 243 stands between 234 and 235.
constexpr std::array<WidthEdit, kMaterialColumns> kWidthEdits = {
    {{232, "序号："}, {233, "设备名称："}, {234, "型号规格："}, {243, "单位："}, {235, "数量："}, {236, "备注："}}};

}  // namespace

void CMaterialListSettingsDlg::OnInitDialog() {
    using namespace ui;
    constexpr int kEditsInLine = 3;
    std::vector<Items> widths(kMaterialColumns / kEditsInLine);
    for (int i = 0; i < kMaterialColumns; ++i) {
        NumberEdit& edit = AddNumber(kWidthEdits[i].id).OnKillFocus([this] { StoreWidths(); });
        edit.SetDoubleValue(m_settings.widths[i], 2, false);
        Items& line = widths[i / kEditsInLine];
        line.insert(line.end(), {kWidthEdits[i].caption, edit});
    }
    SetLayout({
        Group("材料表横向尺寸", Column({Form(widths), AddLabel(kTotalLabel)})),
        Row({Group("材料表生成方向",
                   AddRadios({{kUpwardRadio, "向上"}, {kDownwardRadio, "向下"}}).InRow().Bind(m_direction)),
             Group("边框线型", AddRadios({{kThickRadio, "粗"}, {kThinRadio, "细"}}).InRow().Bind(m_border))}),
        Group("设备表名称", AddEdit(kTitleEdit).Bind(m_title)),
        OkCancel(),
    });
    ShowTotalWidth();
}

void CMaterialListSettingsDlg::OnOK() {
    // OK by the Enter key may come while a box still has the focus, so the widths are read once
    // more.
    StoreWidths();
    m_settings.title = m_title;
    m_settings.direction = m_direction;
    m_settings.border = m_border;
    KyUiDialog::OnOK();
}

void CMaterialListSettingsDlg::StoreWidths() {
    for (int i = 0; i < kMaterialColumns; ++i)
        m_settings.widths[i] = Get<ui::NumberEdit>(kWidthEdits[i].id).GetDoubleValue();
    ShowTotalWidth();
}

void CMaterialListSettingsDlg::ShowTotalWidth() {
    constexpr double kTitleBlockWidth = 180;
    // Widths that add up to 200 show a difference of 20, narrower tables a negative one.
    const double total = m_settings.GetTotalWidth();
    Get(kTotalLabel)
        .SetText(Format("总横向尺寸为：%s，标签栏尺寸默认值为180，差值：%s", NT::ftoa(total),
                        NT::ftoa(total - kTitleBlockWidth)));
}
