/*
 * Finds where ducts meet and which fitting stands there, for tees and crosses. DuctJunction::Find
 * pairs the main duct with the first other that crosses it, and IsConfirmed tests whether one more
 * duct leads to that point. Regenerated lets the reactor rebuild the fitting at a point and hands
 * it back open for write if it is of the wanted type.
 */
#include "kernel/network/ducts/DuctJunction.h"

#include "kernel/network/Members.h"
#include "kernel/network/ducts/OrvoDuctFittingFactory.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

Opened<KyDbHvacDuctFitting> Settled(const AcGePoint3d& junction) {
    KyReactors::GetCurDocReactor()->Update();
    auto fittings = FittingsAt(junction);
    return fittings.empty() ? Opened<KyDbHvacDuctFitting>() : std::move(fittings.front());
}

}  // namespace

std::optional<AcGePoint3d> MeetingOf(AcDbObjectId first, AcDbObjectId second) {
    return FirstOf(HVAC::DuctIntersect(first, second, AcDb::kExtendBoth));
}

AcGeTol ToleranceAt(const AcGePoint3d& point) {
    return HVAC::GetGeTolAccuracy(std::max(point.x, point.y));
}

AcDbObjectIdArray WithMainFirst(AcDbObjectIdArray ducts, AcDbObjectId main) {
    const auto found = std::ranges::find(ducts, main);
    if (ducts.size() < 2 || found == ducts.end())
        return {};
    // The others keep their order: a, b, main, c becomes main, a, b, c.
    std::rotate(ducts.begin(), found, found + 1);
    return ducts;
}

std::vector<Opened<KyDbHvacDuctFitting>> FittingsAt(const AcGePoint3d& point, const AcDbObjectIdArray& ducts) {
    const auto isGiven = [&](AcDbObjectId id) { return std::ranges::find(ducts, id) != ducts.end(); };
    std::vector<Opened<KyDbHvacDuctFitting>> fittings;
    for (const AcDbObjectId id : KyReactors::HitEntByExtent2d(point)) {
        auto fitting = OpenForRead<KyDbHvacDuctFitting>(id);
        if (fitting &&
            (fitting->GetLocation().Equal3d(point) || std::ranges::count_if(fitting->GetConnectEnt(), isGiven) > 1) &&
            fitting->upgradeOpen() == Acad::eOk)
            fittings.push_back(std::move(fitting));
    }
    return fittings;
}

Opened<KyDbHvacDuctFitting> Regenerated(const AcGePoint3d& junction, FittingType type, const CString& title) {
    Opened<KyDbHvacDuctFitting> fitting = Settled(junction);
    // A missing fitting is returned without a message. One of another type is erased and closed,
    // so that the second update has to make it anew.
    if (!fitting || fitting->GetFittingType() == type)
        return fitting;
    fitting->erase();
    fitting.close();

    fitting = Settled(junction);
    if (!fitting) {
        acutPrintf("\n重新生成%s构件时失败。", title);
    } else if (fitting->GetFittingType() != type) {
        acutPrintf("\n重生成的构件不是%s,不满足转换%s条件.", title, title);
        fitting.close();
    }
    return fitting;
}

std::optional<DuctJunction> DuctJunction::Find(const AcDbObjectIdArray& ducts, AcDbObjectId main) {
    AcDbObjectIdArray others = ducts;
    std::erase(others, main);
    for (const AcDbObjectId other : others) {
        if (const auto point = MeetingOf(main, other); point && !OrvoDuctFittingFactory::IsParallelDuct(main, other)) {
            // The loop variable is a copy, so it outlives its erasure from the list. The return
            // must follow at once, since the erase invalidates the loop's iterators.
            std::erase(others, other);
            return DuctJunction{main, other, *point, others};
        }
    }
    return std::nullopt;
}

bool DuctJunction::IsMeetingOf(AcDbObjectId first, AcDbObjectId second) const {
    const auto meeting = MeetingOf(first, second);
    return meeting && meeting->isEqualTo(point, ToleranceAt(point));
}

bool DuctJunction::IsConfirmed() const {
    if (rest.empty())
        return false;
    const AcDbObjectId third = rest.front();
    // A third duct parallel to the main one, as in a tee, has no crossing with it to compare, so
    // the branch is used. A third that does not meet the branch at all is accepted.
    if (OrvoDuctFittingFactory::IsParallelDuct(main, third))
        return !MeetingOf(branch, third) || IsMeetingOf(branch, third);
    return IsMeetingOf(main, third);
}
