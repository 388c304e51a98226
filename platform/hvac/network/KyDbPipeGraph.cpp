/*
 * Answers two questions about connected entities: which stretches lead on from a place, and
 * whether two entities hang together. For the first, MembersAtNode spreads from one member over
 * all that are joined at the node, EdgesAt turns them into directed edges, and GetOtherNode finds
 * where such an edge ends; nothing is kept between calls. For the second, KyDbPipeNetworks gives
 * each network a number when it is first read and links numbers when networks are joined, so its
 * answers rest on what was read then.
 */
#include "platform/hvac/network/KyDbPipeGraph.h"

#include "platform/hvac/fittings/KyDbFittingBase.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"
#include "platform/hvac/members/KyDbPipeBase.h"
#include "platform/hvac/network/ConnectionTable.h"

namespace {

// A member at a node. The pieces on the two sides of a bridge are at one node, each with a point of its own.
struct Touch {
    const KyDbPipeBase* member;
    AcGePoint3d point;
};

Touch TouchOf(const KyDbPipeBase& member, const KyDbFittingBase& fitting) {
    return {&member, member.GetClosestPoint(fitting.GetLocation())};
}

std::vector<Touch> JoinedTo(const Touch& touch) {
    const AcDbDatabase& database = *touch.member->database();
    std::vector<Touch> joined;
    for (const KyDbPipeBase* other : EntitiesAt<KyDbPipeBase>(database, touch.point)) {
        if (touch.member->IsJoinedAt(*other, touch.point))
            joined.push_back({other, touch.point});
    }
    for (const KyDbFittingBase* fitting : EntitiesAt<KyDbFittingBase>(database, touch.point)) {
        // A fitting may connect to the member at a different place; it counts here only if it
        // touches the member at this very point.
        if (!fitting->ConnectsTo(*touch.member) || !TouchOf(*touch.member, *fitting).point.Equal3d(touch.point))
            continue;
        for (const AcDbObjectId id : fitting->GetConnectEnt(KyDbPipeBase::desc()))
            joined.push_back(TouchOf(*Peek<KyDbPipeBase>(id), *fitting));
    }
    return joined;
}

std::vector<Touch> MembersAtNode(AcDbObjectId entity, const AcGePoint3d& point) {
    std::vector<Touch> touches;
    if (const auto* member = Peek<KyDbPipeBase>(entity)) {
        // The member asked about comes first, which puts its edges first in the result.
        touches.push_back({member, point});
    } else if (entity.isLive()) {
        for (const KyDbPipeBase* atPort : EntitiesAt<KyDbPipeBase>(*entity.database(), point)) {
            if (atPort->EndsAt(point))
                touches.push_back({atPort, point});
        }
    }
    // The list grows while it is walked. Listing each member once ends the walk, although joined
    // members lead back to one another.
    for (size_t i = 0; i < touches.size(); ++i) {
        for (const Touch& other : JoinedTo(touches[i])) {
            if (std::ranges::find(touches, other.member, &Touch::member) == touches.end())
                touches.push_back(other);
        }
    }
    return touches;
}

AcGePoint3dArray JunctionsOn(const KyDbPipeBase& member) {
    AcGePoint3dArray points;
    for (const AcDbObjectId id : member.GetConnectEnt()) {
        if (const auto* other = Peek<KyDbPipeBase>(id))
            std::ranges::copy(member.GetJointsWith(*other), std::back_inserter(points));
        else if (const auto* fitting = Peek<KyDbFittingBase>(id))
            points.push_back(TouchOf(member, *fitting).point);
    }
    return points;
}

}  // namespace

AcGePoint3d KyDbPipeGraphEdge::GetOtherNode() const {
    const KyDbPipeBase& pipe = *Peek<KyDbPipeBase>(member);
    const CurvePath course = forward ? pipe.path() : pipe.path().Reversed();
    const double from = course.ClosestParam(node);
    AcGePoint3d next = forward ? pipe.GetEndPoint() : pipe.GetStartPoint();
    double nearest = course.EndParam();
    for (const AcGePoint3d& junction : JunctionsOn(pipe)) {
        const double param = course.ClosestParam(junction);
        // Takes the nearest junction strictly ahead. With junctions at 3 and 7 on a member from 0
        // to 10, going forward from 3 gives 7; going backward nothing lies ahead, so the start
        // remains. The comparison with the node skips a junction that is ahead by mere rounding.
        if (param > from && param < nearest && !junction.Equal3d(node)) {
            nearest = param;
            next = junction;
        }
    }
    return next;
}

KyDbPipeGraph::Edges KyDbPipeGraph::EdgesAt(AcDbObjectId entity, const AcGePoint3d& point) {
    Edges edges;
    for (const auto& [member, at] : MembersAtNode(entity, point)) {
        // A member that passes through gives two edges, one that starts or ends here gives one.
        if (!member->GetStartPoint().Equal3d(at))
            edges.push_back({member->objectId(), at, false});
        if (!member->GetEndPoint().Equal3d(at))
            edges.push_back({member->objectId(), at, true});
    }
    return edges;
}

KyDbPipeGraph::Edges KyDbPipeGraph::EdgesAfter(const KyDbPipeGraphEdge& edge) {
    Edges edges = EdgesAt(edge.member, edge.GetOtherNode());
    // Drops the way straight back; the same member running on beyond the node is kept.
    std::erase_if(edges, [&](const auto& next) { return next.member == edge.member && next.forward != edge.forward; });
    return edges;
}

void KyDbPipeNetworks::Join(AcDbObjectId first, AcDbObjectId second) {
    const size_t joining = NetworkOf(first), kept = NetworkOf(second);
    // When both are in one network already, this sets the root to itself and changes nothing.
    m_joinedTo[joining] = kept;
}

size_t KyDbPipeNetworks::NetworkOf(AcDbObjectId id) {
    if (!m_networks.contains(id))
        Read(id);
    size_t network = m_networks[id];
    while (m_joinedTo[network] != network)
        network = m_joinedTo[network] = m_joinedTo[m_joinedTo[network]];
    return network;
}

// A valve joins nothing: it only sits on its members.
void KyDbPipeNetworks::Read(AcDbObjectId start) {
    const size_t network = m_joinedTo.emplace_back(m_joinedTo.size());
    // Must be entered before the walk, since Join asks for the network of the start and would
    // otherwise read it again.
    m_networks[start] = network;
    for (AcDbObjectIdArray open{start}; !open.empty();) {
        const auto* entity = Peek<KyDbPipeEntity>(open.back());
        open.pop_back();
        for (const AcDbObjectId next : entity ? entity->GetConnectEnt() : AcDbObjectIdArray()) {
            if (Peek<KyDbValveBase>(next))
                continue;
            // An entity that was read earlier under another number is not walked again; the two
            // networks are linked instead.
            if (const auto [place, added] = m_networks.emplace(next, network); added)
                open.push_back(next);
            else if (place->second != network)
                Join(start, next);
        }
    }
}
