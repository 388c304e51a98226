/*
 * Supplies the general multi-pipe tool with one or two mains, built from the panel's settings, and
 * keeps the drawing flat at z = 0.
 */
#include "heating/diagram/OrvoThHandDrawPipeSystemChartJig.h"

#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"

void OrvoThHandDrawPipeSystemChartJig::RefreshMultiPipeData() {
    const DiagramMainsPanel::Settings& settings = m_panel.Data();
    m_aryPipeData.RemoveAll();
    for (const FlowSide side : kFlowSides) {
        if (!settings.drawn[side])
            continue;
        // The first main drawn has offset 0, and the second lies at the spacing: 0 and 200 for
        // both sides, but 0 for the return alone. The layer is that of the building's heating,
        // while the pipe itself belongs to the diagram's system.
        m_aryPipeData.Append({.m_dOffset = m_aryPipeData.IsEmpty() ? 0 : settings.spacing,
                              .m_entProp = HVAC::GetPropPipeLayer(NameOf(side), false, SystemId::BuildingHeating),
                              .m_dDiameter = settings.diameter,
                              .m_strSysName = NameOf(side),
                              .m_strMaterial = settings.material,
                              .m_nSysType = SystemId::BuildingHeatingDiagram});
    }
}

SelectStatus OrvoThHandDrawPipeSystemChartJig::DrawLine() {
    // A tick changed in the middle of a line would change the number of mains, so the ticks are
    // locked until the line ends, whatever its status.
    m_panel.EnableSides(false);
    const SelectStatus status = OrvoDrawMultiPipeJig::DrawLine();
    m_panel.EnableSides(true);
    return status;
}

bool OrvoThHandDrawPipeSystemChartJig::IsUseScalePan() const {
    return DrawSettingsOf(SystemId::BuildingHeating).showAngleDial;
}

void OrvoThHandDrawPipeSystemChartJig::CalculatePipe(const AcGePoint3d& end) {
    // The current point and the end are both flattened, or a snap to something higher would tilt
    // the pipes.
    m_ptCur.z = 0;
    OrvoDrawMultiPipeJig::CalculatePipe(end.inPlan());
}
