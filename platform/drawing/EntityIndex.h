#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/drawing/AcDbStub.h"
#include "platform/geometry/BoxIndex.h"

// Model space by place and by class. Boxes are worked out when a query first needs them. Private to this folder.
class EntityIndex {
public:
    void Add(AcDbStub& stub);
    void MarkStale(AcDbStub& stub);

    AcDbObjectIdArray InBox(const AcDbExtents& box);
    AcDbObjectIdArray OfKind(const std::function<bool(const AcRxClass*, const CString& dxfName)>& wanted) const;
    AcDbExtents BoxOf(const AcDbStub& stub);
    AcDbExtents Total();
    const CString& KeptLayerName(const AcDbStub& stub) const { return m_layerNames[stub.keptLayer - 1]; }
    // Takes in what changed since; the searches do it first.
    void Refresh();

private:
    void KeepTraits(AcDbStub& stub);

    struct Kind {
        const AcRxClass* type;
        CString dxfName;
        AcDbObjectIdArray ids;
    };

    std::vector<AcDbStub*> m_entities;
    std::vector<AcDbStub*> m_stale;
    std::vector<Kind> m_kinds;
    // Those that the entities name, for their kept traits.
    std::vector<CString> m_layerNames;
    std::unordered_map<CString, std::uint16_t> m_layerPlaces;
    BoxIndex m_boxes;
    std::optional<AcDbExtents> m_total;  // kept while entities are only added
    bool m_refreshing = false;
};
