#pragma once

#include "platform/editor/EntitySet.h"
#include "platform/editor/input/ActivePrompt.h"

// The entities that the user has selected so far, in order. They are highlighted while it lives.
class GatheredEntities {
public:
    GatheredEntities() = default;
    GatheredEntities(const GatheredEntities&) = delete;
    ~GatheredEntities() { Take(); }

    const AcDbObjectIdArray& Ids() const { return m_entities.Ids(); }
    void Add(const AcDbObjectIdArray& ids);
    void Remove(const AcDbObjectIdArray& ids);
    AcDbObjectIdArray Take();

private:
    EntitySet m_entities;
};

// What an event selects; nothing if it is no way of selecting. A click on empty space opens a window and waits for
// its other corner, unless `picksOnly`.
std::optional<AcDbObjectIdArray> SelectionBy(const ReceivedInput& input, const ActivePrompt& prompt,
                                             const ResBufList& filter, bool picksOnly);
