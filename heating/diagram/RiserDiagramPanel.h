#pragma once

#include "heating/common/RadiatorFittings.h"
#include "kernel/equipment/riser/OrvoGroupRiser.h"
#include "platform/base/StoredField.h"

// The panel beside a riser that is being placed. It keeps its values in the history.
class RiserDiagramPanel : public KyUiDialog {
public:
    RiserDiagramPanel();
    ~RiserDiagramPanel() override;

    const OrvoGroupRiser& Settings() const { return m_riser; }
    // By the present values; empty while there is an objection to them.
    const EntityList& Diagram() const { return m_diagram; }
    void NextCode();

private:
    void OnInitDialog() override;
    void OnIdle() override;

    StoredFields Fields();
    ui::Item AddPipeControls();
    ui::Item AddFloorControls();
    ui::Item AddLabelControls();
    void ListRiserForms();

    OrvoGroupRiser m_riser;
    RadiatorFittings m_fittings{m_riser.radPairSet, [] {}};
    EntityList m_diagram;
};
