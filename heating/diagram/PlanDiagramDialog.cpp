/*
 * Lets the user pick plan entities floor by floor and shows the system diagram made from them.
 * Pick fills one floor and then calls UpdateDiagram, which stacks the floors in a fresh PlanModel
 * and turns it into the diagram that the preview shows. OnOK places that same diagram, so what is
 * drawn is what was last previewed.
 */
#include "heating/diagram/PlanDiagramDialog.h"

#include "heating/common/Cloning.h"
#include "heating/diagram/DiagramJig.h"
#include "heating/diagram/PlanDiagram.h"
#include "kernel/preview/CQvAcGsPreviewCtrl.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/hvac/core/HvacGeometry.h"

void PlanDiagramDialog::LayOut(const ui::Item& floors) {
    using namespace ui;
    const auto update = [this] { UpdateDiagram(); };
    Combo& angle = AddCombo(kAngleCombo, {"30", "45", "60", "135"}).Numeric({.min = 1, .max = 179}).Bind(m_degrees);
    auto& preview = Add<CQvAcGsPreviewCtrl>(kPreview).Size(480, 360);
    preview.SetEnableOrbiting(false);
    SetLayout({floors, Row({"系统图角度(°)：", angle.OnChange(update).OnKillFocus(update), Stretch()}),
               Group("预览", preview), OkCancel("绘制", "取消")});
}

void PlanDiagramDialog::Pick(Floor& floor) {
    OrvoSelect& select = *OrvoSelect::GetInstance();
    const ResBufList filter{
        {AcDb::kDxfStart,
         Join({KyDbHvacPipe::kDxfName, KyDbHvacValve::kDxfName, KyDbHvacPipeEquipment::kDxfName}, ",")},
        {kFilterSystemId, static_cast<int>(m_system)}};
    // Both prompts work on a copy. A cancel at the second prompt would otherwise leave the new
    // entities with the old base point.
    Floor picked = floor;
    BeginEditorCommand();
    if (select.SelectEntity("\n选择平面图中的管线、阀门和散热器", picked.entities, filter) == SelectStatus::Normal &&
        select.SelectPoint("\n请指定基准点", picked.base) == SelectStatus::Normal)
        floor = std::move(picked);
    CompleteEditorCommand();
    UpdateDiagram();
}

void PlanDiagramDialog::UpdateDiagram() {
    PlanModel model;
    // The level runs on from floor to floor: two repeats of 3 m stand at 0 and 3000, and the next
    // floor starts at 6000.
    double level = 0;
    for (const Floor& floor : m_floors) {
        for (int i = 0; i < floor.repeats; ++i, level += floor.height * kMmPerMetre)
            model.AddFloor(floor.entities, floor.base, level);
    }
    m_diagram = PlanDiagram(std::move(model), m_system, ToRadians(m_degrees));
    Get<CQvAcGsPreviewCtrl>(kPreview).init(PreviewOf(m_diagram));
}

// Without a point the dialog comes back.
void PlanDiagramDialog::OnOK() {
    if (m_diagram.empty())
        return;
    BeginEditorCommand();
    DiagramJig jig(m_diagram);
    if (!jig.Drag("\n请选插入点:"))
        return;
    jig.Commit();
    EndDialog(IDOK);
}
