#include "heating/floor/joints/KyUiHvacFhTelescopeCaseDlg.h"

#include "heating/floor/common/FloorHistory.h"
#include "kernel/nt/NT.h"
#include "platform/drawing/AcDbDatabase.h"

namespace {

enum { kDrawButton = 215, kWidthEdit = 2007, kUpdateButton = 2009, kThicknessEdit = 2010, kLengthEdit = 2011 };

constexpr char kPanel[] = "TELESCOPECASE";

}  // namespace

void KyUiHvacFhTelescopeCaseDlg::OnInitDialog() {
    using namespace ui;
    LoadHistory(FloorHistoryGroup(kPanel), HistoryFields());
    SetLayout({
        Group("伸缩套管",
              Form({
                  {"宽度(mm):", AddNumber(kWidthEdit, kNonNegative).Decimals(2, false).Bind(m_width)},
                  {"厚度(mm):", AddNumber(kThicknessEdit, kNonNegative).Decimals(2, false).Bind(m_thickness)},
                  {"长度(mm):", AddNumber(kLengthEdit, kPositive).Decimals(2, false).Bind(m_length)},
              })),
        ButtonRow({AddButton(kDrawButton, "绘制伸缩线", [this] { OnDrawTelescopeCase(); }),
                   AddButton(kUpdateButton, "更新伸缩线", [this] { OnUpdateTelescopeCase(); }),
                   AddButton(IDCANCEL, "关闭")}),
    });
}

void KyUiHvacFhTelescopeCaseDlg::OnCancel() {
    SaveHistory(FloorHistoryGroup(kPanel), HistoryFields());
    KyUiDialog::OnCancel();
}

StoredFields KyUiHvacFhTelescopeCaseDlg::HistoryFields() {
    return {{"WIDTH2D", m_width}, {"THICKNESS", m_thickness}, {"LENGTH", m_length}};
}

void KyUiHvacFhTelescopeCaseDlg::OnDrawTelescopeCase() {
    BeginEditorCommand();
    OrvoSelect& select = *OrvoSelect::GetInstance();
    AcGePoint3d start, end;
    if (select.SelectPoint("\n选择伸缩线起点", start) != SelectStatus::Normal ||
        select.SelectPoint("\n选择伸缩线终点", end, start) != SelectStatus::Normal)
        return;
    auto joint = std::make_unique<KyDbHvacTelescopeCase>();
    joint->SetTelescopeType(TelescopeType::Joint);
    joint->SetStartPoint(start);
    joint->SetEndPoint(end);
    WriteTo(*AddToCurrentSpaceAndKeepOpen(std::move(joint)));
    NT::FlushGraphics();
}

void KyUiHvacFhTelescopeCaseDlg::OnUpdateTelescopeCase() {
    BeginEditorCommand();
    const ResBufList joints{{AcDb::kDxfStart, KyDbHvacTelescopeCase::kDxfName},
                            {kFilterKind, static_cast<int>(TelescopeType::Joint)}};
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n选择需要更新的伸缩线", ids, joints) != SelectStatus::Normal)
        return;
    for (AcDbObjectId id : ids) {
        if (const auto joint = OpenForWrite<KyDbHvacTelescopeCase>(id))
            WriteTo(*joint);
    }
    NT::FlushGraphics();
}

void KyUiHvacFhTelescopeCaseDlg::WriteTo(KyDbHvacTelescopeCase& joint) const {
    joint.SetWidth2D(m_width);
    joint.SetLength(m_length);
    joint.SetThickness(m_thickness);
    HVAC::SetHvacEntLayer(joint, {}, true, SystemId::FloorHeating);
    joint.RefreshTelescopeCase();
}
