#pragma once

#include "heating/floor/calculation/OrvoFhPipeCoilData.h"
#include "platform/ui/KyUiDialog.h"

// A reference table of floor heating. A double click on a cell closes it.
class KyUiHvacFhHeatingReportDlg : public KyUiDialog {
public:
    // The limits of the floor's temperature.
    KyUiHvacFhHeatingReportDlg();
    // The heat output of one construction.
    KyUiHvacFhHeatingReportDlg(const OrvoFhPipeCoilData& table, const CString& construction);

private:
    enum { kReportGrid = 100 };

    void Arrange(const std::vector<ui::Grid::Column>& columns);
    void AddOutputHeader(const SHvacPipeCoilData& sample);
    void AddOutputRows(const std::vector<SHvacPipeCoilData>& rows);
    void AddNote(const CString& note, int height);

    ui::Grid& m_report = AddGrid(kReportGrid);
    int m_columnCount = 0;
    int m_width = 0;
};
