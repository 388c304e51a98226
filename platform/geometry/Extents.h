/*
 * Keeps a lowest and a highest corner that start at +infinity and -infinity, so the first point
 * replaces both and emptiness needs no flag. Corners change through addPoint alone, which ignores
 * points that are not finite. That is why merging in an empty box changes nothing and an empty box
 * stays empty when expanded.
 */
#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "platform/geometry/Point.h"

// An axis-parallel box, empty until it is given a point.
class AcDbExtents {
public:
    AcDbExtents() = default;
    // The corners may come in any order, since addPoint sorts them by coordinate.
    AcDbExtents(const AcGePoint3d& corner, const AcGePoint3d& opposite) {
        addPoint(corner);
        addPoint(opposite);
    }
    static AcDbExtents Around(const AcGePoint3d& point, double halfSize) {
        return AcDbExtents(point, point).expandedBy(halfSize);
    }

    // Looking at x is enough, because addPoint sets the three coordinates together.
    bool isValid() const { return m_min.x <= m_max.x; }
    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    // An empty box would give infinity minus infinity, which is NaN, so the origin stands in.
    AcGePoint3d center() const { return isValid() ? MidPoint(m_min, m_max) : AcGePoint3d(); }
    AcGeVector3d size() const { return isValid() ? m_max - m_min : AcGeVector3d(); }
    // Counter-clockwise from the minimum, at its height.
    std::array<AcGePoint3d, 4> corners2d() const {
        return {m_min, AcGePoint3d(m_max.x, m_min.y, m_min.z), m_max.atZ(m_min.z),
                AcGePoint3d(m_min.x, m_max.y, m_min.z)};
    }

    void addPoint(const AcGePoint3d& p) {
        // One NaN or infinite coordinate discards the whole point.
        if (!p.isFinite())
            return;
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
    }
    void addExt(const AcDbExtents& other) {
        addPoint(other.m_min);
        addPoint(other.m_max);
    }
    [[nodiscard]] AcDbExtents expandedBy(double margin) const {
        const AcGeVector3d step(margin, margin, margin);
        return {m_min - step, m_max + step};
    }

    // In plan, edges included.
    bool contains2d(const AcGePoint3d& p) const {
        return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y;
    }
    bool contains2d(const AcDbExtents& other) const { return contains2d(other.m_min) && contains2d(other.m_max); }
    // Boxes that just touch meet. An empty box meets nothing, as its infinite minimum exceeds the
    // other's maximum.
    bool meets2d(const AcDbExtents& other) const {
        return m_min.x <= other.m_max.x && other.m_min.x <= m_max.x && m_min.y <= other.m_max.y &&
               other.m_min.y <= m_max.y;
    }

private:
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    AcGePoint3d m_min{kFar, kFar, kFar};
    AcGePoint3d m_max{-kFar, -kFar, -kFar};
};
