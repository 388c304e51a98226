#pragma once

#include "platform/base/CString.h"

// The radiator models that the engineer can name, in groups: Data/RadiatorTypes.xml.
class CNTRadiatorManager {
public:
    struct Group {
        CString name;
        CStringArray models;
    };

    static CNTRadiatorManager& GetInstance();

    static CString GetName() { return "散热器库"; }
    const std::vector<Group>& Groups() const { return m_groups; }
    // The model's name in the library; null when it is unknown.
    const CString* GetRadiator(const CString& model) const;
    // Changes nothing when the file cannot be saved.
    bool Store(std::vector<Group> groups);

private:
    CNTRadiatorManager();

    std::vector<Group> m_groups;
};
