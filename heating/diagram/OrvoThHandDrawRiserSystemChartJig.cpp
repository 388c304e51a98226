/*
 * Places risers one after another until the user gives no point. The jig drags the panel's own
 * diagram, so changes in the panel apply to the riser in hand.
 */
#include "heating/diagram/OrvoThHandDrawRiserSystemChartJig.h"

#include "heating/diagram/RiserDiagram.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

void OrvoThHandDrawRiserSystemChartJig::Run() {
    m_panel.Create();
    const TemporarySnaps snaps(SnapPoint::kEnd | SnapPoint::kNearest);
    while (m_jig.Drag("\n请指定供水点:")) {
        // Checked for each point, because the settings can change between risers. An objection
        // places nothing, and the drag starts again.
        if (const CString objection = ObjectionTo(m_panel.Settings()); objection.IsEmpty())
            AddRiser();
        else
            acutPrintf("\n%s", objection);
    }
}

void OrvoThHandDrawRiserSystemChartJig::AddRiser() {
    const AcDbObjectIdArray ids = m_jig.Commit();
    for (const AcDbObjectId id : ids) {
        if (Peek<KyDbHvacPipe>(id))
            NT::SetXdata(id, kRiserMarkName, kRiserMarkValue);
    }
    // Relies on the diagram's order: the label, if there is one, comes last and is attached to the
    // first entity. Without a label the last entity is of another class and is left alone.
    if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(ids.back()))
        label->Attach(ids.front(), label->GetAttachPoint());
    KyReactors::GetCurDocReactor()->Update();
    // Only a riser that shows its code uses it up.
    if (m_panel.Settings().labelSet.hasLabel)
        m_panel.NextCode();
}
