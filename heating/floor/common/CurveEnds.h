#pragma once

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/BoxIndex.h"

// Which curves of a list meet end to end, as they lay when it was made. Curves are named by their place in the list.
class CurveEnds {
public:
    explicit CurveEnds(const AcDbObjectIdArray& curves);

    // Ascending, without the curve itself.
    std::vector<size_t> Touching(size_t curve) const;

private:
    std::vector<AcGePoint3dArray> m_ends;  // none for what does not open as a curve
    BoxIndex m_index;
};
