#pragma once

#include <optional>

#include "kernel/equipment/CKTDatabaseOperation.h"

using CFCUEquipment = SKTFCUEquipmentData;

// The fan-coil catalogue as it is when this is made.
class CFCUManager {
public:
    const std::vector<CFCUEquipment>& Models() const { return m_models; }
    // The first model; an empty record for an empty catalogue.
    CFCUEquipment GetInitialFCU() const { return m_models.empty() ? CFCUEquipment() : m_models.front(); }
    // Null when it is unknown.
    const CFCUEquipment* GetFCUEquipment(const CString& model, const CString& factory) const;

private:
    std::vector<CFCUEquipment> m_models = CKTDatabaseOperation().GetAllEquipment();
};

namespace NT {

// Lets the user choose a model, starting at the given one. Nothing for Cancel.
std::optional<CFCUEquipment> ShowFCUMngDlg(const CFCUEquipment& current);

}  // namespace NT
