#pragma once

#include "heating/equipment/mains/Branches.h"

// Leads each free pipe port of the selected units to the nearest selected main of its system name.
class OrvoKTFCUConnectMainPipe {
public:
    void ConnectEquipmentToMains();

private:
    void ConnectUnit(const KyDbHvacPipeEquipment& unit);
    bool Lay(const Branch& planned);
    // The nearest way for the branch on which it meets no other pipe.
    std::optional<Branch> Cleared(const Branch& planned) const;

    std::optional<MainIndex> m_mains;
};
