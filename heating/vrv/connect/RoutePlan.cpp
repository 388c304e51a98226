/*
 * Decides which units each main serves, which of them form a group, and where a group's stub comes
 * down. Units are measured by station and offset, sorted, and gathered by side. GroupUnits sets
 * the stub feet, AlignFarthestGroups may set the farthest pair anew, and KeepStubsOffSingles
 * shifts them last, so these steps must keep their order. Mains too short for their units are
 * lengthened at the end.
 */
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

struct Sides {
    std::vector<UnitGroup> left, right;
};

struct MainEntry {
    AcDbObjectId mainId;
    std::vector<UnitEntry> units;
};

// Measured in plan, so height plays no part. On a main from (0, 0) to (5000, 0), a point at (-300,
// 800) has the station -300, and one past the end has more than 5000.
double StationOf(const AcGePoint3d& point, const CurveSegment& main) {
    return (main.end - main.start).inPlan().normal().dotProduct(point - main.start);
}

// The cross product gives the side, the distance gives the size: beside a main along +x, a unit at
// y = -800 gets the offset -800.
UnitEntry Locate(AcDbObjectId unit, const AcGePoint3d& location, const CurveSegment& main) {
    const double side = (main.end - main.start).inPlan().normal().cross2d(location - main.start);
    const double distance = main.InPlan().DistanceTo(location.inPlan());
    return {unit, StationOf(location, main), side < -g_distZero ? -distance : distance};
}

std::vector<MainEntry> AssignUnitsToMains(const AcDbObjectIdArray& units, const MainIndex& mains,
                                          const MayJoin& mayJoin) {
    std::vector<MainEntry> entries;
    std::unordered_map<AcDbObjectId, size_t> positions;
    for (const AcDbObjectId id : units) {
        const auto unit = OpenForRead<KyDbHvacPipeEquipment>(id);
        const auto joinable = [&](const CString& systemName) { return mayJoin(id, systemName); };
        const AcDbObjectId main = unit ? mains.NearestInPlan(unit->GetLocation(), joinable) : AcDbObjectId();
        if (!main)
            continue;
        // Units that go to mains A, B and A get the positions 0, 1 and 0. An index stays good
        // while the vector grows, a reference would not.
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
    // With a joint length of 200 and a branch length of 100, a last unit at 4000 needs 6100, so a
    // main of 5000 is taken to 14000. The second test skips units 10000 or more before the start,
    // as the new end would not lie past the start.
    if (needed - main.Length() > g_fZero && last + kExtraLength > 0)
        mains.Lengthen(entry.mainId, main.start + along * (last + kExtraLength));
    if (first < -g_fZero)
        mains.Lengthen(entry.mainId, main.start + along * first);
}

// Where both sides have units at one station, the side that comes second is moved on.
Sides GroupUnits(const std::vector<UnitEntry>& units, const CurveSegment& main, const JointSizes& sizes) {
    const AcGeVector3d along = main.TangentAt(0);
    Sides sides;
    for (auto unit = units.begin(); unit != units.end();) {
        bool onLeft = false, onRight = false;
        for (const double station = unit->station; unit != units.end() && unit->station - station <= g_distZero;
             ++unit) {
            const bool isLeft = unit->offset > 0, isSecondSide = onLeft || onRight;
            std::vector<UnitGroup>& side = isLeft ? sides.left : sides.right;
            if (!std::exchange(isLeft ? onLeft : onRight, true)) {
                // Offsets rise from negative to positive, so at equal stations the right side
                // comes first and the left is moved on. With a joint length of 200 and a margin of
                // 550, units at 3000 on both sides get feet at 5000 and 5550.
                const double stubStation = station + kStubLead * sizes.length + (isSecondSide ? sizes.Margin() : 0);
                side.push_back({.station = station, .stubFoot = main.start + along * stubStation});
            }
            side.back().units.push_back(unit->unitId);
            if (const AcGeVector3d way = along.perpVector() * unit->offset; way.length() > side.back().stubWay.length())
                side.back().stubWay = way;
        }
    }
    return sides;
}

// Whether a pipe hangs on the main beyond the station, seen from the source.
bool HasBranchBeyondStation(AcDbObjectId mainId, const CurveSegment& main, double station, bool towardEnd) {
    return std::ranges::any_of(Peek<KyDbHvacPipe>(mainId)->GetConnectEnt(KyDbHvacPipe::desc()), [&](AcDbObjectId id) {
        const auto* pipe = Peek<KyDbHvacPipe>(id);
        const AcGePoint3d start = pipe->GetStartPoint(), end = pipe->GetEndPoint();
        // The end nearer the main gives the pipe's station. Against a station of 3000, a pipe at
        // 1000 lies beyond if the source is toward the end, but not if it is toward the start.
        const double at = StationOf(main.DistanceTo(start) <= main.DistanceTo(end) ? start : end, main);
        return (towardEnd ? station - at : at - station) > g_fZero;
    });
}

// Such a port will go to the main itself, and not to the stub of its group.
bool HasPortNear(AcDbObjectId unitId, const CurveSegment& main, double distance) {
    const auto* unit = Peek<KyDbHvacPipeEquipment>(unitId);
    return std::ranges::any_of(unit->GetAllPortData(), [&](const KyHvacEquipPortDef& port) {
        return main.InPlan().DistanceTo(unit->GetPortPoint(port).inPlan()) - port.GetLength() < distance;
    });
}

// The last branch of a main gets no joint, so the two groups farthest from the source need no room between their
// stubs, unless the main goes on to other pipes. `towardEnd`: the source lies beyond the last unit.
void AlignFarthestGroups(Sides& sides, const MainEntry& entry, const CurveSegment& main, bool towardEnd,
                         const JointSizes& sizes) {
    if (sides.left.empty() || sides.right.empty())
        return;
    UnitGroup& left = towardEnd ? sides.left.front() : sides.left.back();
    UnitGroup& right = towardEnd ? sides.right.front() : sides.right.back();
    const int stubs = (left.units.size() > 1) + (right.units.size() > 1);
    // Exact comparison works here, because GroupUnits gives both sides the same station value when
    // it gathers them together.
    if (left.station != right.station || stubs < (towardEnd ? 1 : 2))
        return;
    const double stubStation = left.station + kStubLead * sizes.length;
    // Finds units whose own branches would meet the main farther from the source than the stubs
    // do. Ports at the groups' own station join before the stubs, which is farther out only if the
    // source lies toward the end.
    const auto joinsBeyondStubs = [&](const UnitEntry& unit) {
        if (std::abs(unit.station - left.station) <= g_distZero)
            return towardEnd && HasPortNear(unit.unitId, main, sizes.RoomOnStub());
        return unit.station > left.station && unit.station < stubStation + sizes.Margin();
    };
    const bool goesOn = HasBranchBeyondStation(entry.mainId, main, left.station, towardEnd) ||
                        (stubs == 2 && std::ranges::any_of(entry.units, joinsBeyondStubs));
    // Both feet are set anew, which drops the margin from GroupUnits. From a station of 3000 and a
    // joint length of 200 both land on 5000, or the right one a margin further if the main goes
    // on.
    left.stubFoot = main.start + main.TangentAt(0) * stubStation;
    right.stubFoot = left.stubFoot + main.TangentAt(0) * (goesOn ? sizes.Margin() : 0);
    right.sharesFoot = !goesOn;
}

// A stub that would come down beside a single unit's branch, and into its joint, is moved on past that unit.
void KeepStubsOffSingles(std::vector<UnitGroup>& side, const CurveSegment& main, const JointSizes& sizes) {
    for (auto group = side.begin(); group != side.end(); ++group) {
        for (auto next = std::next(group); next != side.end(); ++next) {
            const double ahead = next->station - StationOf(group->stubFoot, main);
            // Stations rise along a side, so no later group can be nearer.
            if (ahead >= sizes.ToLocation())
                break;
            // With 250 to the joint's location and a margin of 550, a foot at 5000 and a single
            // unit at 5100 give 100 ahead, so the foot moves to 5650. The next unit is measured
            // from there and may push it on again.
            if (next->units.size() == 1 && ahead > -sizes.ToLocation())
                group->stubFoot += main.TangentAt(0) * (ahead + sizes.Margin());
        }
    }
}

}  // namespace

std::vector<MainPlan> PlanVrvRoute(const AcDbObjectIdArray& units, const AcDbObjectIdArray& candidates,
                                   const MayJoin& mayJoin, const AcGePoint3d& directionPoint, MainIndex& mains,
                                   const JointSizes& sizes) {
    std::vector<MainPlan> plans;
    for (MainEntry& entry : AssignUnitsToMains(units, MainIndex(candidates), mayJoin)) {
        if (!OpenForWrite<KyDbHvacPipe>(entry.mainId))
            continue;
        // The second pass keeps the order by offset among units at one station, and GroupUnits
        // takes its first side from that order.
        SortBy(entry.units, &UnitEntry::offset);
        SortBy(entry.units, &UnitEntry::station);
        const CurveSegment main = mains.CourseOf(entry.mainId);
        const bool towardEnd = StationOf(directionPoint, main) - entry.units.back().station >= -g_fZero;
        Sides sides = GroupUnits(entry.units, main, sizes);
        AlignFarthestGroups(sides, entry, main, towardEnd, sizes);
        plans.push_back({entry.mainId});
        for (std::vector<UnitGroup>* side : {&sides.left, &sides.right}) {
            KeepStubsOffSingles(*side, main, sizes);
            std::ranges::copy(*side, std::back_inserter(plans.back().groups));
        }
        // The stub feet are points, not stations, so they hold even if the main's start moves.
        LengthenForUnits(entry, mains, sizes);
    }
    return plans;
}
