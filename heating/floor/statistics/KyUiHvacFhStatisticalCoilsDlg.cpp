/*
 * Lets the user change the result lines while they are being dragged. A control writes into its
 * bound member, then AskForRefresh breaks off the drag, and the placing loop calls Texts again for
 * the new wording. Switches are stored as they change and prefixes when the texts are built; the
 * figures themselves are not stored.
 */
#include "heating/floor/statistics/KyUiHvacFhStatisticalCoilsDlg.h"

#include "kernel/nt/NT.h"
#include "platform/base/DefaultValues.h"

namespace {

constexpr char kShownKey[] = "ISSHOW";
constexpr char kPrefixKey[] = "PRE";
constexpr char kMaskKey[] = "ISLABELZD";

// ISSHOW with LENGTH gives HVAC/DBCN/PGTJ/ISSHOWLENGTH.
CString Setting(const CString& key, const CString& figure = {}) {
    return "HVAC/DBCN/PGTJ/" + key + figure;
}

void AskForRefresh() {
    // The key has to be set before Escape is sent, since it is what tells a refresh from a real
    // cancel once the drag has ended.
    OrvoSelect::GetInstance()->SetPressKey(KyUiHvacFhStatisticalCoilsDlg::kRefreshKey);
    NT::SendMessageToAcad("\x1b");
}

void LoadSwitch(const CString& key, bool& on) {
    // Without a stored value the switch keeps its default.
    if (int stored = 0; NT::GetDefaultValue(key, stored))
        on = stored != 0;
}

void StoreSwitch(const CString& key, bool on) {
    NT::SetDefaultValue(key, static_cast<int>(on));
    AskForRefresh();
}

}  // namespace

KyUiHvacFhStatisticalCoilsDlg::KyUiHvacFhStatisticalCoilsDlg(double metres, double spacing)
    : KyUiDialog("盘管长度"),
      m_length{kLengthCheck, kLengthPrefixEdit, kLengthEdit, "LENGTH", "盘管长度", "m", 2, metres},
      m_spacing{kSpacingCheck, kSpacingPrefixEdit, kSpacingEdit, "SPACE", "盘管间距", "mm", 0, spacing} {}

CStringArray KyUiHvacFhStatisticalCoilsDlg::Texts() {
    CStringArray texts;
    for (const Figure* figure : {&m_spacing, &m_length}) {
        if (!figure->shown)
            continue;
        NT::SetDefaultValue(Setting(kPrefixKey, figure->key), figure->prefix);
        // A spacing of 200 with no decimals and the default prefix reads "盘管间距:200mm".
        texts.push_back(figure->prefix + NT::ftoa(figure->value, figure->decimals) + figure->unit);
    }
    return texts;
}

void KyUiHvacFhStatisticalCoilsDlg::OnInitDialog() {
    LoadSwitch(Setting(kMaskKey), m_masked);
    const auto onMask = [this] { StoreSwitch(Setting(kMaskKey), m_masked); };
    SetLayout({ui::Form({ControlsOf(m_length), ControlsOf(m_spacing)}),
               AddCheck(kMaskCheck, "标注文字遮挡").Bind(m_masked).OnChange(onMask)});
}

ui::Items KyUiHvacFhStatisticalCoilsDlg::ControlsOf(Figure& figure) {
    // Stored values are loaded before the controls are bound, so that they open with them.
    LoadSwitch(Setting(kShownKey, figure.key), figure.shown);
    NT::GetDefaultValue(Setting(kPrefixKey, figure.key), figure.prefix);
    return {
        AddCheck(figure.checkId, {}).Bind(figure.shown).OnChange([this, &figure] { OnSwitch(figure); }),
        AddEdit(figure.prefixId).Bind(figure.prefix).OnKillFocus(AskForRefresh),
        AddNumber(figure.valueId)
            .Decimals(figure.decimals)
            .Bind(figure.value)
            .Tip(figure.name)
            .OnKillFocus(AskForRefresh),
        figure.unit,
    };
}

void KyUiHvacFhStatisticalCoilsDlg::OnIdle() {
    for (const Figure* figure : {&m_length, &m_spacing}) {
        for (const int id : {figure->prefixId, figure->valueId})
            Get<ui::LineEdit>(id).SetReadOnly(!figure->shown);
    }
}

// One of the two always stays on.
void KyUiHvacFhStatisticalCoilsDlg::OnSwitch(Figure& figure) {
    // The binding has already changed figure.shown. If that left both off, this one is turned on
    // again and UpdateData puts the tick back; nothing is stored and the drag goes on.
    if (m_length.shown || m_spacing.shown)
        return StoreSwitch(Setting(kShownKey, figure.key), figure.shown);
    figure.shown = true;
    UpdateData(false);
}
