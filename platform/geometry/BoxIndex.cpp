/*
 * Keeps plan boxes with their keys in a Boost R-tree, which only this file knows. Inserting,
 * removing and searching convert a box in the same way and pass over an invalid one.
 */
#include "platform/geometry/BoxIndex.h"

// GCC 12 sees uninitialised values and overruns in the R-tree's fixed-size node arrays.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#pragma GCC diagnostic pop

namespace {

namespace bg = boost::geometry;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, BoxIndex::Key>;

// The tree multiplies sizes, which must not overflow.
Point ToPoint(const AcGePoint3d& p) {
    // The area of the largest box is then 4e200, well within a double.
    constexpr double kLimit = 1e100;
    return {std::clamp(p.x, -kLimit, kLimit), std::clamp(p.y, -kLimit, kLimit)};
}

Box ToBox(const AcDbExtents& box) {
    return {ToPoint(box.minPoint()), ToPoint(box.maxPoint())};
}

}  // namespace

// A struct of its own, not an alias, so that the header can declare it without Boost.
struct BoxIndex::Tree : bg::index::rtree<Value, bg::index::quadratic<16>> {
    using rtree::rtree;
};

BoxIndex::BoxIndex(const std::vector<Entry>& entries) {
    std::vector<Value> values;
    values.reserve(entries.size());
    for (const auto& [box, key] : entries) {
        if (box.isValid())
            values.emplace_back(ToBox(box), key);
    }
    m_tree = std::make_unique<Tree>(values.begin(), values.end());
}

BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;
// Defaulted here because destroying the pointer needs the complete Tree. An index that was moved
// from has no tree until it is assigned again.
BoxIndex::~BoxIndex() = default;

void BoxIndex::Insert(const AcDbExtents& box, Key key) {
    if (box.isValid())
        m_tree->insert(Value(ToBox(box), key));
}

void BoxIndex::Remove(const AcDbExtents& box, Key key) {
    // Takes out one entry at most, and only if box and key both match.
    if (box.isValid())
        m_tree->remove(Value(ToBox(box), key));
}

std::vector<BoxIndex::Key> BoxIndex::Find(const AcDbExtents& box) const {
    std::vector<Value> found;
    if (box.isValid())
        m_tree->query(bg::index::intersects(ToBox(box)), std::back_inserter(found));
    std::vector<Key> keys;
    keys.reserve(found.size());
    for (const Value& value : found)
        keys.push_back(value.second);
    // Several boxes may share a key, and unique drops only neighbours: 7, 3, 7 becomes 3, 7.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}
