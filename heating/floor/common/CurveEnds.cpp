/*
 * Reads the end points of the curves once and files each in a box index under the curve's place in
 * the list. Touching takes candidates from the index and confirms them by comparing points,
 * without opening the curves again.
 */
#include "heating/floor/common/CurveEnds.h"

#include "platform/drawing/AcDbCurve.h"
#include "platform/drawing/Open.h"

CurveEnds::CurveEnds(const AcDbObjectIdArray& curves) : m_ends(curves.size()) {
    std::vector<BoxIndex::Entry> boxes;
    for (size_t i = 0; i < curves.size(); ++i) {
        if (const auto curve = OpenForRead<AcDbCurve>(curves[i])) {
            const CurvePath path = curve->path();
            m_ends[i] = {path.StartPoint(), path.EndPoint()};
        }
        for (const AcGePoint3d& end : m_ends[i])
            boxes.emplace_back(AcDbExtents(end, end), i);
    }
    m_index = BoxIndex(boxes);
}

std::vector<size_t> CurveEnds::Touching(size_t curve) const {
    std::vector<size_t> found;
    for (const AcGePoint3d& end : m_ends[curve]) {
        const auto isThere = [&](const AcGePoint3d& point) { return point.Equal3d(end); };
        for (const size_t other : m_index.Find(AcDbExtents::Around(end, g_distZero))) {
            if (other != curve && std::ranges::any_of(m_ends[other], isThere))
                found.push_back(other);
        }
    }
    // A curve that touches at both ends is found twice, and unique drops only neighbouring
    // duplicates, so the list is sorted first.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}
