#include "heating/vrv/connect/RoutePlan.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/equipment/KyDbHvacPipeEquipment.h"

namespace {

constexpr double kStubLead = 10;        // joint lengths from a group to its stub
constexpr double kExtraLength = 10000;  // beyond the last unit, for a main that was too short

struct UnitEntry {
    AcDbObjectId unitId;
    double station;  // along the main from its start
    double offset;   // from the main, positive on its left
};

struct MainEntry {
    AcDbObjectId mainId;
    std::vector<UnitEntry> units;
};

UnitEntry Locate(AcDbObjectId unit, const AcGePoint3d& location, const CurveSegment& main) {
    const AcGeVector3d along = (main.end - main.start).inPlan().normal(), toUnit = location - main.start;
    const double distance = main.InPlan().DistanceTo(location.inPlan());
    return {unit, along.dotProduct(toUnit), along.cross2d(toUnit) < -g_distZero ? -distance : distance};
}

std::vector<MainEntry> AssignUnitsToMains(const AcDbObjectIdArray& units, const MainIndex& mains) {
    std::vector<MainEntry> entries;
    std::unordered_map<AcDbObjectId, size_t> positions;
    for (const AcDbObjectId id : units) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
        const AcDbObjectId main = unit ? mains.NearestInPlan(unit->GetLocation()) : AcDbObjectId();
        if (!main)
            continue;
        const auto [position, isNew] = positions.try_emplace(main, entries.size());
        if (isNew)
            entries.push_back({main});
        entries[position->second].units.push_back(Locate(id, unit->GetLocation(), mains.CourseOf(main)));
    }
    return entries;
}

// By insertion, so that entries within the tolerance of each other keep their order.
void SortBy(std::vector<UnitEntry>& units, double UnitEntry::*key) {
    for (auto next = units.begin(); next != units.end(); ++next) {
        auto place = next;
        while (place != units.begin() && (*std::prev(place)).*key - (*next).*key > g_angleZero)
            --place;
        std::rotate(place, next, std::next(next));
    }
}

void LengthenForUnits(const MainEntry& entry, MainIndex& mains, const JointSizes& sizes) {
    const CurveSegment main = mains.CourseOf(entry.mainId);
    const AcGeVector3d along = main.TangentAt(0);
    const double first = entry.units.front().station, last = entry.units.back().station;
    const double needed = std::abs(last) + kStubLead * sizes.length + sizes.branchLength;
    if (needed - main.Length() > g_fZero && last + kExtraLength > 0)
        mains.Lengthen(entry.mainId, main.start + along * (last + kExtraLength));
    if (first < -g_fZero)
        mains.Lengthen(entry.mainId, main.start + along * first);
}

// Where both sides have units at one station, the side that comes second is moved on.
std::vector<UnitGroup> GroupUnits(const std::vector<UnitEntry>& units, const CurveSegment& main,
                                  const JointSizes& sizes) {
    const AcGeVector3d along = main.TangentAt(0);
    std::vector<UnitGroup> left, right;
    for (auto unit = units.begin(); unit != units.end();) {
        bool onLeft = false, onRight = false;
        for (const double station = unit->station; unit != units.end() && unit->station - station <= g_distZero;
             ++unit) {
            const bool isLeft = unit->offset > 0, isSecondSide = onLeft || onRight;
            std::vector<UnitGroup>& side = isLeft ? left : right;
            if (!std::exchange(isLeft ? onLeft : onRight, true)) {
                const double stubStation = station + kStubLead * sizes.length + (isSecondSide ? sizes.Margin() : 0);
                side.push_back({.stubFoot = main.start + along * stubStation});
            }
            side.back().units.push_back(unit->unitId);
            if (const AcGeVector3d way = along.perpVector() * unit->offset; way.length() > side.back().stubWay.length())
                side.back().stubWay = way;
        }
    }
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

}  // namespace

std::vector<MainPlan> PlanVrvRoute(const AcDbObjectIdArray& units, const AcDbObjectIdArray& candidates,
                                   MainIndex& mains, const JointSizes& sizes) {
    std::vector<MainPlan> plans;
    for (MainEntry& entry : AssignUnitsToMains(units, MainIndex(candidates))) {
        if (!OpenForWrite<KyDbHvacPipe>(entry.mainId))
            continue;
        SortBy(entry.units, &UnitEntry::offset);
        SortBy(entry.units, &UnitEntry::station);
        plans.push_back({entry.mainId, GroupUnits(entry.units, mains.CourseOf(entry.mainId), sizes)});
        LengthenForUnits(entry, mains, sizes);
    }
    return plans;
}
