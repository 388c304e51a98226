/*
 * Draws temporary pipes or ducts at a unit's ports and keeps their ids in m_ids in the order of
 * the ports, so that Highlight finds a stub by its port's index and Erase can take them all away.
 * A new set replaces the old one, and the flush comes last, when the whole set is in place.
 */
#include "heating/equipment/ports/PortStubs.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/equipment/mains/BranchPipes.h"
#include "kernel/nt/EditorUtilities.h"
#include "platform/catalog/Catalog.h"
#include "platform/drawing/AcDbDatabase.h"

void PortStubs::Show(const KyDbHvacPipeEquipment& unit, const KyArray<PipePort>& ports, SystemId system) {
    Erase();
    for (const PipePort& port : ports) {
        const auto pipe = PortPipe(port, system, CNTPipeMaterialManager::GetInstance().FirstMaterialName());
        const CurveSegment lead = LeadOf(unit, port);
        m_ids.push_back(AddToCurrentSpace(PipeLike(*pipe, lead.start, lead.end, PipeType::Riser)));
    }
    NT::FlushGraphics();
}

void PortStubs::Show(const KyDbHvacPipeEquipment& unit, const KyArray<DuctPort>& ports) {
    Erase();
    for (const DuctPort& port : ports) {
        const CurveSegment lead = LeadOf(unit, port);
        m_ids.push_back(AddToCurrentSpace(PortDuct(port, lead.start, lead.end)));
    }
    NT::FlushGraphics();
}

void PortStubs::Highlight(int port) const {
    // With three stubs on show, port 3 is past the last and nothing happens.
    if (port < std::ssize(m_ids))
        NT::EntityRedraw(m_ids[port], RedrawMode::Highlight);
}

// Also from a locked layer, since they are not the user's.
void PortStubs::Erase() {
    // The exchange empties m_ids before the loop starts, so a further call, such as the
    // destructor's after an explicit Erase, finds nothing left to do.
    for (const AcDbObjectId id : std::exchange(m_ids, {})) {
        NT::EntityRedraw(id, RedrawMode::Unhighlight);
        if (const Opened<AcDbEntity> stub(id, AcDb::kForWriteOnAnyLayer); stub)
            stub->erase();
    }
}
