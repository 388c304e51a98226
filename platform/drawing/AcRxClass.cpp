/*
 * Finds run-time classes through one process-wide list, which registration objects fill and empty
 * as libraries load and unload, and tests descent by walking the parent pointers.
 */
#include "platform/drawing/AcRxClass.h"

namespace {

// Built on first use, because registrations are statics of other source files whose order of
// construction is not fixed.
std::vector<const AcRxClass*>& RegisteredClasses() {
    static std::vector<const AcRxClass*> classes;
    return classes;
}

}  // namespace

bool AcRxClass::isDerivedFrom(const AcRxClass* base) const {
    for (const AcRxClass* type = this; type; type = type->parent) {
        if (type == base)
            return true;
    }
    return false;
}

const AcRxClass* AcRxClass::FindByDxfName(const CString& dxfName) {
    for (const AcRxClass* type : RegisteredClasses()) {
        if (type->dxfName == dxfName)
            return type;
    }
    return nullptr;
}

AcRxClassRegistration::AcRxClassRegistration(const AcRxClass* type) : m_type(type) {
    RegisteredClasses().push_back(type);
}

AcRxClassRegistration::~AcRxClassRegistration() {
    std::erase(RegisteredClasses(), m_type);
}
