#pragma once

#include "heating/equipment/EquipmentKind.h"
#include "heating/equipment/ports/PortStubs.h"
#include "platform/ui/Ui.h"

// Defines the ports of a placed unit. OK stores them for its block, and gives them to all units of that block.
class PortDialog : public KyUiDialog {
public:
    // The user may go on to any unit of the kinds. The tab that was open last is the default value `tabKey`.
    PortDialog(AcDbObjectId unit, EquipmentKinds kinds, CString tabKey);

protected:
    // The columns of a pipe port's size; here, its diameter. `renamed`: the user has just chosen the port's system.
    virtual std::vector<ui::Grid::Column> SizeColumns() const { return {{"引出管径"}}; }
    virtual std::vector<ui::Cell> SizeCells(const PipePort& port, bool renamed) const;
    virtual double& SizeValue(PipePort& port, int /*sizeColumn*/) const { return port.diameter; }

private:
    enum { kTabs = 226, kPipeGrid, kReselectButton = 229, kSizeTable, kDuctGrid };
    enum Tab { kPipeTab, kDuctTab };
    // Both grids begin with these. The columns of the size follow, and then those of the lead.
    enum Column { kSystemColumn, kDirectionColumn, kPickColumn, kFirstSizeColumn };
    enum LeadColumn { kMinLength, kLevel, kSpacing };

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    ui::Item SizeTable();

    bool LoadUnit(AcDbObjectId id);
    void Reselect();
    void ShowStubs();

    std::vector<ui::Cell> RowCells(const PipePort& port, bool renamed);
    std::vector<ui::Cell> RowCells(const DuctPort& port, bool renamed);
    std::vector<ui::Cell> FirstCells(Tab tab, const EquipmentPort* port);
    void StoreCell(PipePort& port, int sizeColumn, const CString& text) const;
    void StoreCell(DuctPort& port, int sizeColumn, const CString& text) const;
    template <class Port>
    void FillGrid(Tab tab, const KyArray<Port>& ports);
    template <class Port>
    void OnCellChanged(Tab tab, KyArray<Port>& ports, int row, int column);
    void OnPick(Tab tab);
    ui::Grid& GridOf(Tab tab) const { return tab == kPipeTab ? m_pipeGrid : m_ductGrid; }

    AcDbObjectId m_unit;
    EquipmentKinds m_kinds;
    const EquipmentKind* m_kind = nullptr;
    CString m_tabKey;
    Tab m_tab = kPipeTab;
    PortSet m_ports;
    PortStubs m_stubs;
    ui::Grid& m_pipeGrid = AddGrid(kPipeGrid);
    ui::Grid& m_ductGrid = AddGrid(kDuctGrid);
};
