#pragma once

#include "heating/diagram/DiagramJig.h"
#include "heating/diagram/RiserDiagramPanel.h"

// Places whole risers in a building's system diagram, each by the point at which it leaves the supply main.
class OrvoThHandDrawRiserSystemChartJig {
public:
    void Run();

private:
    void AddRiser();

    RiserDiagramPanel m_panel;
    DiagramJig m_jig{m_panel.Diagram()};
};
