#pragma once

#include <unordered_map>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

// The stretch of a member from a node to the next one. A node is a junction, a port or a free end.
struct KyDbPipeGraphEdge {
    AcDbObjectId member;
    AcGePoint3d node;  // where it starts
    bool forward;      // towards the member's end

    AcGePoint3d GetOtherNode() const;
};

// The network as a graph. A node is worked out when it is asked for, so a walk costs only what it visits.
struct KyDbPipeGraph {
    using Edges = std::vector<KyDbPipeGraphEdge>;

    // The edges that leave a point of a member, or a port of a piece of equipment: the member's own first, then those
    // of all that are joined to it there.
    static Edges EdgesAt(AcDbObjectId entity, const AcGePoint3d& point);
    // The ways on from the edge's other node.
    static Edges EdgesAfter(const KyDbPipeGraphEdge& edge);
};

// Which entities hang together, through members, fittings and equipment. A network is read once, when it is first
// asked about; whoever links two of them afterwards says so.
class KyDbPipeNetworks {
public:
    bool AreConnected(AcDbObjectId first, AcDbObjectId second) { return NetworkOf(first) == NetworkOf(second); }
    void Join(AcDbObjectId first, AcDbObjectId second);

private:
    size_t NetworkOf(AcDbObjectId id);
    void Read(AcDbObjectId start);

    std::unordered_map<AcDbObjectId, size_t> m_networks;
    std::vector<size_t> m_joinedTo;  // for each network; itself at first
};
