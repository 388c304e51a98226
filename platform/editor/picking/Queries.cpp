#include "platform/editor/picking/Queries.h"

#include <ranges>
#include <unordered_map>

#include "platform/base/Parallel.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/AcGiWorldDraw.h"
#include "platform/drawing/KyDbEntity.h"
#include "platform/editor/Screen.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/picking/EntityFilter.h"

namespace {

const AcDbLayerTableRecord* LayerOf(const AcDbEntity& entity) {
    return Peek<AcDbLayerTableRecord>(entity.layerId());
}

// What the user can point at: the picture, and a curve's course too, such as the axis of a pipe in double lines.
EntityOutline ShownOutline(const AcDbEntity& entity) {
    EntityOutline outline = EntityOutline::Of(entity, AcGiWorldDraw::Scope::Shown);
    const auto* curve = KyDbEntity::cast(&entity);
    if (CurvePath course = curve && !outline.curves.empty() ? curve->path() : CurvePath(); !course.IsEmpty())
        outline.curves.push_back(std::move(course));
    return outline;
}

void Transform(EntityOutline& outline, const AcGeMatrix3d& matrix) {
    const auto transformPoints = [&](AcGePoint3dArray& points) {
        for (AcGePoint3d& point : points)
            point = matrix * point;
    };
    for (CurvePath& curve : outline.curves)
        curve = curve.TransformedBy(matrix);
    std::ranges::for_each(outline.areas, transformPoints);
    transformPoints(outline.points);
}

AcDbExtents ExtentsOf(const EntityOutline& outline) {
    AcDbExtents extents;
    const auto addPoints = [&](const AcGePoint3dArray& points) {
        for (const AcGePoint3d& point : points)
            extents.addPoint(point);
    };
    for (const CurvePath& curve : outline.curves)
        extents.addExt(curve.Extents());
    std::ranges::for_each(outline.areas, addPoints);
    addPoints(outline.points);
    return extents;
}

// Whether the area catches the entity and, when a point of the world is given, how far from it the entity is drawn, as
// a pick there measures it: both from one outline, since building it is the dear part.
std::optional<double> Catch(const AcDbEntity& entity, const SelectionArea& area, const AcGeMatrix3d& toFrame,
                            const std::optional<AcGePoint3d>& from) {
    EntityOutline outline = ShownOutline(entity);
    const double distance = from ? outline.Distance2d(*from) : 0;
    // A pipe that is hidden under its twin, or covered by fittings, must not be left behind.
    if (const auto* custom = KyDbEntity::cast(&entity); custom && outline.curves.empty() && IsOnScreen(entity))
        outline.curves.push_back(custom->path());
    if (toFrame != AcGeMatrix3d())
        Transform(outline, toFrame);
    bool caught = false;
    if (area.crossing) {
        caught = outline.Meets2d(area.box);
    } else {
        const AcDbExtents extents = ExtentsOf(outline);
        caught = extents.isValid() && area.box.contains2d(extents);
    }
    return caught ? std::optional(distance) : std::nullopt;
}

// Entities are many and layers few: each layer is looked up once, and the first few are found without a hash.
class FrozenLayers {
public:
    bool IsFrozen(const AcDbEntity& entity) {
        const CString& name = entity.layer();
        for (const auto& [known, frozen] : m_atHand) {
            if (known == name)
                return frozen;
        }
        if (const auto known = m_more.find(name); known != m_more.end())
            return known->second;
        const AcDbLayerTableRecord* layer = LayerOf(entity);
        const bool frozen = layer && layer->isFrozen();
        if (m_atHand.size() < kAtHand)
            m_atHand.emplace_back(name, frozen);
        else
            m_more.emplace(name, frozen);
        return frozen;
    }

private:
    static constexpr size_t kAtHand = 16;
    std::vector<std::pair<CString, bool>> m_atHand;
    std::unordered_map<CString, bool> m_more;
};

// Entities with their distances, in drawing order, nearest first. Of those that lie on each other, within g_fZero of
// the same distance, the one drawn last comes first: it is the one that is seen.
AcDbObjectIdArray NearestFirst(std::vector<std::pair<double, AcDbObjectId>> found) {
    std::vector<size_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return found[i].first; });
    AcDbObjectIdArray ids;
    for (auto group = order.begin(); group != order.end();) {
        const double reach = found[*group].first + g_fZero;
        const auto end = std::find_if(group, order.end(), [&](size_t i) { return found[i].first > reach; });
        std::sort(group, end, std::greater());
        for (; group != end; ++group)
            ids.push_back(found[*group].second);
    }
    return ids;
}

}  // namespace

bool IsOnScreen(const AcDbEntity& entity) {
    const AcDbLayerTableRecord* layer = LayerOf(entity);
    return entity.isVisible() && !(layer && (layer->isOff() || layer->isFrozen())) &&
           !CurrentScreen().hidden.contains(entity.objectId());
}

AcDbObjectIdArray Filtered(AcDbObjectIdArray ids, const ResBufList& filter) {
    const EntityFilter compiled(filter);
    std::erase_if(ids, [&](AcDbObjectId id) {
        const auto* entity = Peek<AcDbEntity>(id);
        return !entity || !compiled.Passes(*entity);
    });
    return ids;
}

AcDbObjectIdArray SelectInArea(const SelectionArea& area, const ResBufList& filter,
                               const std::optional<AcGePoint3d>& nearestTo) {
    AcDbExtents reach;
    for (const AcGePoint3d& corner : area.box.corners2d())
        reach.addPoint(area.frame * corner);
    const AcGeMatrix3d toFrame = area.frame.inverse();
    std::vector<std::pair<double, AcDbObjectId>> found;
    for (const AcDbObjectId id : Filtered(WorkingDatabase().entitiesInBox(reach), filter)) {
        if (const std::optional<double> distance = Catch(*Peek<AcDbEntity>(id), area, toFrame, nearestTo))
            found.emplace_back(*distance, id);
    }
    if (nearestTo)
        return NearestFirst(found);
    AcDbObjectIdArray ids;
    for (const AcDbObjectId id : found | std::views::values)
        ids.push_back(id);
    return ids;
}

AcDbObjectIdArray SelectCrossing(const AcGePoint3d& corner, const AcGePoint3d& opposite, const ResBufList& filter) {
    return SelectInArea({{corner, opposite}, true, UcsToWcsMatrix()}, filter);
}

AcDbObjectIdArray SelectCrossingNearestFirst(const AcGePoint3d& corner, const AcGePoint3d& opposite,
                                             const AcGePoint3d& point, const ResBufList& filter) {
    return SelectInArea({{corner, opposite}, true, UcsToWcsMatrix()}, filter, point);
}

AcDbObjectIdArray SelectWindow(const AcGePoint3d& corner, const AcGePoint3d& opposite, const ResBufList& filter) {
    return SelectInArea({{corner, opposite}, false, UcsToWcsMatrix()}, filter);
}

AcDbObjectIdArray SelectAll(const ResBufList& filter) {
    const EntityFilter compiled(filter);
    AcDbObjectIdArray ids =
        WorkingDatabase().entitiesOfType([&](const CString& dxfName) { return compiled.MayPassType(dxfName); });
    // The filter remembers what it has decided, so only the layers' test is shared out over the cores: it only reads.
    if (!filter.empty())
        std::erase_if(ids, [&](AcDbObjectId id) { return !compiled.Passes(*Peek<AcDbEntity>(id)); });
    constexpr size_t kPiece = 65536;
    std::vector<char> frozen(ids.size());
    ForEachPiece(ids.size(), kPiece, [&](size_t begin, size_t end) {
        FrozenLayers layers;
        for (size_t i = begin; i < end; ++i)
            frozen[i] = layers.IsFrozen(*Peek<AcDbEntity>(ids[i]));
    });
    size_t kept = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!frozen[i])
            ids[kept++] = ids[i];
    }
    ids.resize(kept);
    return ids;
}

AcDbObjectIdArray PickEntities(const AcGePoint3d& point, const ResBufList& filter) {
    const AcDbExtents box = AcDbExtents::Around(point, GetPickBoxWcsSize() / 2);
    std::vector<std::pair<double, AcDbObjectId>> found;
    for (const AcDbObjectId id : Filtered(WorkingDatabase().entitiesInBox(box), filter)) {
        const EntityOutline outline = ShownOutline(*Peek<AcDbEntity>(id));
        if (!CurrentScreen().hidden.contains(id) && outline.Meets2d(box))
            found.emplace_back(outline.Distance2d(point), id);
    }
    return NearestFirst(found);
}

AcDbObjectId PickEntity(const AcGePoint3d& point, const ResBufList& filter) {
    const AcDbObjectIdArray ids = PickEntities(point, filter);
    return ids.empty() ? AcDbObjectId() : ids.front();
}

double GetPickBoxWcsSize() {
    return 2 * KyPtGetVar("PICKBOX") * CurrentScreen().view.pixelSize;
}
