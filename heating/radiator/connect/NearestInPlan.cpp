/*
 * Gathers the candidates in a box about the point and doubles the box from 1000 until the answer
 * is settled.
 */
#include "heating/radiator/connect/NearestInPlan.h"

namespace {

constexpr double kFirstReach = 1000;

}  // namespace

// The search widens until nothing outside it can be nearer than what it found.
std::optional<size_t> NearestInPlan::Find(const AcGePoint3d& point, const Distance& distanceOf) const {
    for (double reach = kFirstReach; std::isfinite(reach); reach *= 2) {
        std::optional<size_t> nearest;
        double least = std::numeric_limits<double>::infinity();
        const std::vector<BoxIndex::Key> candidates = Around(point, reach);
        for (const size_t index : candidates) {
            if (const auto distance = distanceOf(index); distance && *distance < least - g_distZero) {
                nearest = index;
                least = *distance;
            }
        }
        // Something found at 1200 in a corner of the first box doesn't settle it, since another at
        // 1050 may lie just outside; the box of 2000 does. Once the candidates are all there are,
        // the search ends even with nothing usable.
        if (least + g_distZero < reach || candidates.size() == m_count)
            return nearest;
    }
    return std::nullopt;
}
