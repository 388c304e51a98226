#pragma once

#include "heating/floor/coils/KyUiHvacFhSpecialShapedCoilsDlg.h"

// Draws coils in polygons whose corners the user picks, one polygon after another.
class OrvoFhSpecialShapeCoilsJig {
public:
    void RunSpecialShapeCoilLayout();

private:
    bool GetPolygonPoints(AcGePoint3dArray& corners);
    void CreateSpecialCoil(AcGePoint3dArray corners);

    std::optional<KyUiHvacFhSpecialShapedCoilsDlg> m_panel;
};
