#pragma once

#include "kernel/equipment/ports/Ports.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

// Shows ports in the drawing, each as its shortest pipe or duct, until they are erased or shown anew.
class PortStubs {
public:
    PortStubs() = default;
    PortStubs(const PortStubs&) = delete;
    ~PortStubs() { Erase(); }

    void Show(const KyDbHvacPipeEquipment& unit, const KyArray<PipePort>& ports, SystemId system);
    void Show(const KyDbHvacPipeEquipment& unit, const KyArray<DuctPort>& ports);
    void Highlight(int port) const;
    void Erase();

private:
    AcDbObjectIdArray m_ids;
};
