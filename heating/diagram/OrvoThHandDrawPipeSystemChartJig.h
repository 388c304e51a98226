#pragma once

#include "heating/diagram/DiagramMainsPanel.h"
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"

// Draws the mains of a building's system diagram. The return lies to the left of the supply.
class OrvoThHandDrawPipeSystemChartJig : public OrvoDrawMultiPipeJig {
public:
    // A main that runs on from a riser, or across one, must leave the riser's pieces as they are.
    OrvoThHandDrawPipeSystemChartJig() { m_bAutoMerge = false; }

private:
    using OrvoDrawMultiPipeJig::CalculatePipe;

    void Initial() override { m_panel.Create(); }
    void RefreshMultiPipeData() override;
    SelectStatus DrawLine() override;
    bool IsUseScalePan() const override;
    void CalculatePipe(const AcGePoint3d& end) override;
    void DealIntersectPipe(const AcDbObjectIdArray& /*pipes*/) override {}

    DiagramMainsPanel m_panel;
};
