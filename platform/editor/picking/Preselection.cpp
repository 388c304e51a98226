/*
 * Holds the entities selected ahead of a command and the grips shown on them. Adding to the
 * selection and taking it both end in ShowGrips, which rebuilds two parallel lists: the points on
 * the screen, and the entity and index behind each. GripAt searches those lists without opening an
 * entity.
 */
#include "platform/editor/picking/Preselection.h"

#include "platform/drawing/KyDbEntity.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/editor/picking/Gathering.h"

namespace {

// Beyond this many entities grips would only cover the drawing.
constexpr size_t kMaxEntitiesWithGrips = 100;

GatheredEntities& Preselected() {
    static GatheredEntities entities;
    return entities;
}

// In step with the screen's grip points.
std::vector<Grip> g_grips;

void ShowGrips() {
    g_grips.clear();
    CurrentScreen().grips.clear();
    // Both lists are already empty here, so 101 entities stay selected but GripAt finds no grip on
    // them.
    if (Preselected().Ids().size() > kMaxEntitiesWithGrips)
        return;
    for (const AcDbObjectId id : Preselected().Ids()) {
        const auto* entity = Peek<KyDbEntity>(id);
        // Starts again at 0 for each entity, since a grip's index is its place in that entity's
        // own GetGripPoints.
        int index = 0;
        for (const AcGePoint3d& point : entity ? entity->GetGripPoints() : AcGePoint3dArray()) {
            g_grips.push_back({id, index++});
            CurrentScreen().grips.push_back(point);
        }
    }
}

}  // namespace

void AddToPreselection(const AcDbObjectIdArray& ids) {
    if (KyPtGetVar("PICKFIRST") == 0)
        return;
    Preselected().Add(ids);
    ShowGrips();
}

AcDbObjectIdArray TakePreselection() {
    AcDbObjectIdArray ids = Preselected().Take();
    // The selection is empty by now, so this only clears the grips.
    ShowGrips();
    return ids;
}

std::optional<Grip> GripAt(const AcGePoint3d& point) {
    const AcDbExtents box = AcDbExtents::Around(point, GetPickBoxWcsSize() / 2);
    std::optional<Grip> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < g_grips.size(); ++i) {
        const AcGePoint3d& grip = CurrentScreen().grips[i];
        if (const double distance = grip.Distance2d(point); box.contains2d(grip) && distance < nearestDistance) {
            nearest = g_grips[i];
            nearestDistance = distance;
        }
    }
    return nearest;
}
