/*
 * Gathers a heating riser from the group of any one of its members. Attach sorts the members into
 * pipes, radiators and two links, and then measures the links against the collected pipes. It
 * refuses the whole group if a member cannot be accounted for.
 */
#include "companions/pipekeeper/CRHPerpRiser.h"

#include <utility>

#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/EntityUtilities.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/Entities.h"

namespace {

AcDbObjectIdArray OwnMembersOfGroup(AcDbObjectId member) {
    AcDbObjectId group;
    AcDbObjectIdArray members;
    if (NT::GetGroupID(member, group))
        NT::GetGroupEntitys(group, members);
    // Keeps only members that themselves name this group. Without a group the list stays empty,
    // and Attach then fails for want of a riser pipe.
    std::erase_if(members, [&](AcDbObjectId id) {
        AcDbObjectId own;
        return !NT::GetGroupID(id, own) || own != group;
    });
    return members;
}

CString LayerIdOf(AcDbObjectId id) {
    CString layer;
    CNTPipe(id).GetLayerId(layer);
    return layer;
}

// A riser's data stands for all the rest of its group, such as the pictures of its branches and valves. False for a
// member that it cannot stand for, and which would go uncounted.
bool AddMember(SRHRiserSys& system, AcDbObjectId id) {
    const auto has = [&](const CString& key) {
        CString text;
        return PlainRecord(id).GetText(key, text);
    };
    const bool isCurve = Peek<AcDbCurve>(id);
    if (isCurve && has(plain::kRiserLink)) {
        const bool isReturn = PlainRecord(id).TextOf(plain::kRiserLink) == "回水";
        // The exchange returns the link held before, so a second link on the same side makes this
        // false.
        return !std::exchange((isReturn ? system.returnLink : system.supplyLink).pipe, id);
    }
    const CString layer = LayerIdOf(id);
    // Mains and layers outside the "垂直-" family are refused, except labels, which carry nothing to
    // count.
    if (layer.Contains("干管") || !(layer.IsEmpty() || layer.StartsWith("垂直-")))
        return layer.EndsWith("标注");
    if (has(plain::kRadiatorType))
        system.radiators.push_back(id);
    else if (isCurve && has(plain::kFlowRate))
        system.pipes.push_back(id);
    else
        return !layer.EndsWith("立管") && !layer.EndsWith("散热器");
    return true;
}

double DistanceToPipes(const AcGePoint3d& point, const AcDbObjectIdArray& pipes) {
    double nearest = std::numeric_limits<double>::infinity();
    // The pointer is used unchecked, because AddMember lets only curves into the pipes.
    for (const AcDbObjectId id : pipes)
        nearest = std::min(nearest, Peek<AcDbCurve>(id)->getClosestPointTo(point).distanceTo(point));
    return nearest;
}

void ReadLink(CRHPerpLink& link, const AcDbObjectIdArray& riserPipes) {
    if (!link.IsValid())
        return;
    const CurvePath path = Peek<AcDbCurve>(link.pipe)->path();
    // Takes the end farther from the riser: with a riser at (0, 0), a link from there to (500, 0)
    // gets the point (500, 0).
    link.point = std::ranges::max({path.StartPoint(), path.EndPoint()}, {},
                                  [&](const AcGePoint3d& end) { return DistanceToPipes(end, riserPipes); });
    const CNTPipe record(link.pipe);
    record.GetLength(link.length);
    link.elbows = LeadingInt(record.TextOf(plain::kElbowCount));
    link.valve = record.TextOf(plain::kValveName);
}

}  // namespace

SRHDrawRiserRadSet CRHPerpRadiator::GetSettings() const {
    return {.inletValve = TextOf(plain::kInletValve),
            .outletValve = TextOf(plain::kOutletValve),
            .hasBypass = LeadingInt(TextOf(plain::kBypass)) != 0,
            .elbows = LeadingInt(TextOf(plain::kElbowCount))};
}

double CRHPerpRadiator::GetRadPipeLength() const {
    return LeadingDouble(TextOf(plain::kBranchLength));
}

std::optional<AcGePoint3d> CRHPerpRadiator::GetPoint(const CString& key) const {
    const auto* block = Peek<AcDbBlockReference>(m_id);
    const CStringArray offset = TextOf(key).Split(",");
    if (!block || offset.size() != 2)
        return std::nullopt;
    // The offset is added along the drawing's axes: a block at (1000, 2000) with "50,-30" gives
    // (1050, 1970).
    return block->position() + AcGeVector3d(LeadingDouble(offset[0]), LeadingDouble(offset[1]));
}

bool CRHPerpRiser::Attach(AcDbObjectId member) {
    SRHRiserSys system;
    for (const AcDbObjectId id : OwnMembersOfGroup(member)) {
        if (!AddMember(system, id))
            return false;
    }
    if (std::ranges::none_of(system.pipes, [](AcDbObjectId id) { return LayerIdOf(id).EndsWith("立管"); }))
        return false;
    // Links wait until all members are sorted, since their far ends depend on the complete list of
    // pipes.
    ReadLink(system.supplyLink, system.pipes);
    ReadLink(system.returnLink, system.pipes);
    // Stored only now, so a failed call keeps the former system.
    m_system = std::move(system);
    return true;
}
