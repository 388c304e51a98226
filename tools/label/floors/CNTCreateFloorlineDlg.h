#pragma once

#include "platform/ui/Ui.h"

struct SFloorlineData {
    CString name;
    double height = 0;     // m
    double elevation = 0;  // m
};

// The floors of a building, from the lowest up. It ends with IDOK only when there is at least one.
class CNTCreateFloorlineDlg : public KyUiDialog {
public:
    CNTCreateFloorlineDlg();

    void SaveFloorData() const;

    std::vector<SFloorlineData> m_floors;

private:
    void LoadFloorData();
    void SetFloorCount(int count);
    void RebuildRows();
    std::optional<int> NextNameIndex();
    void AddRow(const CString& name, const CString& height, const CString& elevation = {});
    void OnCellEdited(int row, int column);
    void RecomputeElevations(int fromRow);
    void CollectRows();
    double NumberAt(int row, int column) const;

    void OnIdle() override;
    void OnOK() override;

    ui::Grid& m_list;
    CString m_strNamePrefix;  // of generated names: the "F" of a last row "F3"
    CString m_strStartFloor = "B1";
    int m_nFloorCount = 0;
};
