#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/geometry/Extents.h"

// Finds boxes by place, in plan. The caller's key, usually a position in its own list, names each box.
class BoxIndex {
public:
    using Key = std::uint64_t;
    using Entry = std::pair<AcDbExtents, Key>;

    // Entries given at once are packed, which is quicker than inserting them. Empty boxes are never found.
    explicit BoxIndex(const std::vector<Entry>& entries = {});
    BoxIndex(BoxIndex&&) noexcept;
    BoxIndex& operator=(BoxIndex&&) noexcept;
    ~BoxIndex();

    void Insert(const AcDbExtents& box, Key key);
    void Remove(const AcDbExtents& box, Key key);  // the box as it was inserted
    // The keys of the boxes that meet this one, ascending, each once.
    std::vector<Key> Find(const AcDbExtents& box) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};
