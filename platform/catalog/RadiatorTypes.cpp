/*
 * Keeps the library of radiator models in memory, loaded from its XML file on first use. Store
 * rebuilds that same file object from the new groups and replaces the list in memory only after a
 * successful save.
 */
#include "platform/catalog/RadiatorTypes.h"

#include "platform/base/Paths.h"
#include "platform/catalog/CatalogFile.h"

namespace {

CatalogFile& TypeFile() {
    static CatalogFile file(NT::GetDataPath() + "RadiatorTypes.xml");
    return file;
}

}  // namespace

CNTRadiatorManager& CNTRadiatorManager::GetInstance() {
    static CNTRadiatorManager instance;
    return instance;
}

CNTRadiatorManager::CNTRadiatorManager() {
    for (const KyDtDictionary& group : TypeFile().Children()) {
        m_groups.push_back({group.GetName()});
        for (const KyDtDictionary& model : group.Children())
            m_groups.back().models.push_back(model.GetName());
    }
}

const CString* CNTRadiatorManager::GetRadiator(const CString& model) const {
    for (const Group& group : m_groups) {
        // Groups are searched in file order and the match is exact. The result points at the
        // string held in the library, so a successful Store makes it invalid.
        if (const auto found = std::find(group.models.begin(), group.models.end(), model); found != group.models.end())
            return &*found;
    }
    return nullptr;
}

bool CNTRadiatorManager::Store(std::vector<Group> groups) {
    // Starts from an empty tree, so groups and models that were removed do not survive in the
    // file.
    TypeFile().RemoveAll();
    for (const Group& group : groups) {
        KyDtDictionary& entry = TypeFile().AddChild(group.name);
        for (const CString& model : group.models)
            entry.AddChild(model);
    }
    if (!TypeFile().Save())
        return false;
    m_groups = std::move(groups);
    return true;
}
