/*
 * Lets the user edit the connection settings of diagram radiators beside a sketch of the result.
 * The fittings controls are handed the dialog's own copy of the settings and UpdatePreview as
 * their callback, and the caller reads that copy back through Settings().
 */
#include "heating/radiator/riser/KyUiHvacThReplaceRadDlg.h"

#include "heating/common/Cloning.h"
#include "heating/common/DiagramParts.h"
#include "kernel/preview/CQvAcGsPreviewCtrl.h"

namespace {

enum { kPreviewGroup = 2053, kPreview };

// The preview's two risers, and its radiator beside the return.
constexpr double kReturnX = 200;
constexpr double kRiserTop = 1000;
constexpr double kLocationY = 650;

}  // namespace

KyUiHvacThReplaceRadDlg::KyUiHvacThReplaceRadDlg(const STHDrawRiserRadPairSet& settings)
    : KyUiDialog("散热器替换"), m_settings(settings) {}

void KyUiHvacThReplaceRadDlg::OnInitDialog() {
    auto& preview = Add<CQvAcGsPreviewCtrl>(kPreview).Size(360, 260);
    preview.SetEnableOrbiting(false);
    SetLayout(
        {ui::Row({m_fittings.AddTo(*this), AddPane(kPreviewGroup, "散热器连接形式预览图", preview)}), OkCancel()});
    // The first picture has to wait until the preview control exists, because UpdatePreview looks
    // it up by its id.
    UpdatePreview();
}

void KyUiHvacThReplaceRadDlg::UpdatePreview() {
    // The outlet sits on the return riser at x = 200 and the supply riser is at x = 0, so the
    // radiator points towards minus X.
    DiagramRadiator radiator{.outlet = {{kReturnX, 0}}, .direction = -AcGeVector3d::kXAxis};
    SetUpDiagramRadiator(radiator, m_settings);
    LayoutPorts(radiator, 0);

    EntityList entities;
    entities.push_back(DiagramPipe({0, 0}, {0, kRiserTop}, kSupplyName));
    entities.push_back(DiagramPipe({kReturnX, 0}, {kReturnX, kRiserTop}, kReturnName));
    entities.push_back(DiagramRadiatorAt({kReturnX, kLocationY}, radiator));
    Get<CQvAcGsPreviewCtrl>(kPreview).init(PreviewOf(entities));
}
