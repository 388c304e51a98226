#pragma once

#include "heating/floor/common/CFhBcgPropList.h"
#include "platform/hvac/floor/RectangleCoil.h"

// Edits those values of a coil's side records that its pattern uses.
class CoilSidesGrid : public CFhBcgPropList {
public:
    CoilSidesGrid(KyUiDialog& dialog, int id, CoilSides& sides);

    static CStringArray UsualSpacings() { return {"100", "150", "200", "250", "300"}; }

    void BuildGrid(CoilPattern pattern);

private:
    struct NamedSide {
        CString name;
        SCoilPipeBdData* side;
    };

    struct SpacingRow {
        int row;
        std::vector<double*> values;  // the row shows the first and sets them all
    };

    std::vector<NamedSide> SidesOf(CoilPattern pattern);
    void AddZoneRows(const std::vector<NamedSide>& sides);
    int AddSpacing(const CString& name, std::vector<double*> values);
    void ReadGrid();
    void RefreshGridValues();

    CoilSides& m_sides;
    std::map<int, SCoilPipeBdData*> m_depthRows;
    std::vector<SpacingRow> m_spacingRows;
};
