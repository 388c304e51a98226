#pragma once

#include <functional>
#include <optional>

#include "platform/geometry/BoxIndex.h"

// Finds the nearest of many things, which are numbered in the order of adding.
class NearestInPlan {
public:
    // The thing's plan distance from the point, never less than that of its box; nothing for one that is not to be
    // used.
    using Distance = std::function<std::optional<double>(size_t index)>;

    void Add(const AcDbExtents& box) { m_boxes.Insert(box, m_count++); }
    std::vector<BoxIndex::Key> Around(const AcGePoint3d& point, double reach) const {
        return m_boxes.Find(AcDbExtents::Around(point, reach));
    }
    // Of equally near ones the first.
    std::optional<size_t> Find(const AcGePoint3d& point, const Distance& distanceOf) const;

private:
    BoxIndex m_boxes;
    size_t m_count = 0;
};
