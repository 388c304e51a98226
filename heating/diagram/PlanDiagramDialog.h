#pragma once

#include "platform/drawing/AcDbEntity.h"
#include "platform/hvac/core/SystemId.h"
#include "platform/ui/Ui.h"

// What the two dialogs share that make a system diagram from plans: the angle, the preview, and placing the result.
class PlanDiagramDialog : public KyUiDialog {
protected:
    struct Floor {
        AcDbObjectIdArray entities;
        AcGePoint3d base;   // the same place of the building on every floor
        double height = 3;  // m
        int repeats = 1;
    };

    enum { kPickButton = 100, kAngleCombo, kPreview, kFirstOwnId };

    PlanDiagramDialog(const CString& title, SystemId system) : KyUiDialog(title), m_system(system) {}

    // With the controls for the floors on top.
    void LayOut(const ui::Item& floors);
    // Asks for the entities and the base point. A cancel changes nothing.
    void Pick(Floor& floor);
    void UpdateDiagram();

    std::vector<Floor> m_floors{1};  // from the lowest up

private:
    void OnIdle() override { Enable({IDOK}, !m_diagram.empty()); }
    void OnOK() override;

    SystemId m_system;
    double m_degrees = 45;
    EntityList m_diagram;
};
