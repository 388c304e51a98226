#pragma once

#include "platform/drawing/AcDbEntity.h"
#include "tools/label/size/PipeLabelSettings.h"

// The size labels of several pipes, which are dragged together.
class SizeLabelGroup {
public:
    virtual ~SizeLabelGroup() = default;

    // For the cursor and the panel's present values.
    virtual void Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) = 0;
    // Writes them into the drawing as they stand. False when they have no place yet.
    virtual bool Commit() = 0;

    const EntityList& Parts() const { return m_parts; }

    bool m_atMiddle = true;   // labels along pipes stand at the middles, whatever the cursor
    bool m_reversed = false;  // the shelves of leader labels run the other way

protected:
    EntityList m_parts;
};
