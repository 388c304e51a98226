#pragma once

#include <optional>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// Flips or replaces valves of the drawing, all at once or one after the other in reading order.
class CDWGFmTh {
public:
    void Go();

private:
    void SortByPosition();
    void Modify();
    // The valves that the next key acts on.
    AcDbObjectIdArray Current() const;
    // The key, an empty text for Enter, or nothing for Esc.
    std::optional<CString> AskKey() const;
    void Mirror(const AcGeVector3d& axis);
    void ReplaceValves();

    AcDbObjectIdArray m_valves;  // those that the user has not passed yet
    bool m_together = true;
};
