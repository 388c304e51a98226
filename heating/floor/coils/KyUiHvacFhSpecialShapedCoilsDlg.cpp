/*
 * Holds the five settings of a polygon coil, loaded from the history at the start and saved there
 * on destruction, in both uses. With a coil, its values replace the loaded ones and OK writes them
 * back through ChangeCoil. Without one, the caller takes them with Spacing and WriteTo while the
 * panel is open.
 */
#include "heating/floor/coils/KyUiHvacFhSpecialShapedCoilsDlg.h"

#include "heating/floor/coils/CoilEditing.h"
#include "heating/floor/common/FloorHistory.h"
#include "kernel/nt/CNTSystemSettings.h"

namespace {

enum {
    kSpacingEdit = 218,
    kWallDistanceEdit = 219,
    kRadiusEdit = 220,
    kSingleLineRadio = 221,
    kDoubleLineRadio = 222,
    kLineTypeGroup = 2005,
    kElevationEdit = 2069,
};

constexpr char kPanel[] = "YXPG";

}  // namespace

KyUiHvacFhSpecialShapedCoilsDlg::KyUiHvacFhSpecialShapedCoilsDlg() : KyUiDialog("异型盘管") {
    LoadHistory(FloorHistoryGroup(kPanel), HistoryFields());
}

KyUiHvacFhSpecialShapedCoilsDlg::KyUiHvacFhSpecialShapedCoilsDlg(KyDbHvacCoilPipe& coil)
    : KyUiHvacFhSpecialShapedCoilsDlg() {
    // The delegated constructor has already loaded the history; all five values are now
    // overwritten with the coil's.
    m_coil = &coil;
    m_spacing = coil.GetCoilsDist();
    m_wallDistance = coil.GetSpaceToWall();
    m_radius = coil.GetRadius();
    m_elevation = coil.GetElevation();
    m_drawType = coil.GetCoilsDrawType();
}

KyUiHvacFhSpecialShapedCoilsDlg::~KyUiHvacFhSpecialShapedCoilsDlg() {
    SaveHistory(FloorHistoryGroup(kPanel), HistoryFields());
}

void KyUiHvacFhSpecialShapedCoilsDlg::WriteTo(KyDbHvacCoilPipe& coil) const {
    coil.SetRadius(m_radius);
    coil.SetSpaceToWall(m_wallDistance);
    coil.SetCoilsDist(m_spacing);
    coil.SetCoilsDrawType(m_drawType);
    coil.SetElevation(m_elevation);
}

void KyUiHvacFhSpecialShapedCoilsDlg::OnInitDialog() {
    using namespace ui;
    RadioGroup& lineType = AddRadios({{kSingleLineRadio, "单线盘管"}, {kDoubleLineRadio, "双线盘管"}});
    SetLayout({
        Form({
            {"盘管间距(mm)：", AddLength(kSpacingEdit, m_spacing)},
            {"距墙距离(mm)：", AddLength(kWallDistanceEdit, m_wallDistance)},
            {"倒角半径(mm)：", AddLength(kRadiusEdit, m_radius)},
            {"标高(m)：", AddNumber(kElevationEdit).Decimals(2, false).Bind(m_elevation)},
        }),
        AddPane(kLineTypeGroup, "盘管类型", lineType.InRow().Bind(m_drawType)),
        OkCancel(),
    });
    Show({IDOK, IDCANCEL}, m_coil);
}

void KyUiHvacFhSpecialShapedCoilsDlg::OnOK() {
    if (m_coil)
        ChangeCoil(*m_coil, [this] { WriteTo(*m_coil); });
    KyUiDialog::OnOK();
}

StoredFields KyUiHvacFhSpecialShapedCoilsDlg::HistoryFields() {
    // Loading and saving share this list, so a field added here takes part in both. The fields
    // must refer to the members, since loading fills them through a temporary list.
    return {
        {"PGJJ", m_spacing}, {"JQJL", m_wallDistance}, {"DJBJ", m_radius}, {"BG", m_elevation}, {"PGLX", m_drawType}};
}

// The edit opens with the length in drawing units. Only what the user types is a real length, to be converted.
ui::NumberEdit& KyUiHvacFhSpecialShapedCoilsDlg::AddLength(int id, double& length) {
    ui::NumberEdit& edit = AddNumber(id);
    // The text is set before OnChange is attached, so filling the edit does not count as typing.
    edit.SetDoubleValue(length, 2, false);
    edit.OnChange([this, &edit] { m_typedLength = ParseDouble(edit.Text()); });
    return edit.OnKillFocus([this, &length] {
        // The exchange empties m_typedLength, so each typed value is converted once. At a drawing
        // scale of 2, typing 600 stores 300; passing through the edit again without typing leaves
        // 300 instead of dividing further. One member serves the three edits because it is emptied
        // when the focus leaves.
        if (const std::optional<double> typed = std::exchange(m_typedLength, {}))
            length = *typed / NT::GetDrawingScale();
    });
}
