#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/drawing/AcDbObjectId.h"
#include "platform/geometry/Point.h"

class KyDbPipeGraphEdge;

// A junction, a free end, or the hub or a port of a piece of equipment.
class KyDbPipeGraphNode {
public:
    const AcGePoint3d& GetPoint() const { return m_point; }
    // The fitting that stands there; null without one, and at all nodes of equipment.
    AcDbObjectId GetEntId() const { return m_entity; }
    const std::vector<KyDbPipeGraphEdge*>& GetEdges() const { return m_edges; }
    // Goes round: after the last edge comes the first. Null for an edge that does not meet this node.
    KyDbPipeGraphEdge* FindNextEdge(const KyDbPipeGraphEdge* edge) const;

private:
    friend class KyDbPipeGraph;

    AcGePoint3d m_point;
    AcDbObjectId m_entity;
    std::vector<KyDbPipeGraphEdge*> m_edges;
};

// The stretch of a member between two junctions, in the member's direction, or the way from a hub to a port.
class KyDbPipeGraphEdge {
public:
    AcDbObjectId GetEntId() const { return m_entity; }
    KyDbPipeGraphNode* GetFirstNode() const { return m_first; }
    KyDbPipeGraphNode* GetSecondNode() const { return m_second; }
    KyDbPipeGraphNode* GetOtherNode(const KyDbPipeGraphNode* node) const {
        return node == m_first ? m_second : m_first;
    }

private:
    friend class KyDbPipeGraph;

    AcDbObjectId m_entity;
    KyDbPipeGraphNode* m_first = nullptr;
    KyDbPipeGraphNode* m_second = nullptr;
};

// An entity with its edges: a member's from its start on, equipment's in the order of the ports. Others have none.
struct KyDbPipeGraphEnt {
    AcDbObjectId id;
    std::vector<KyDbPipeGraphEdge*> edges;
};

using KyDbPipeGraphEquip = KyDbPipeGraphEnt;

struct KyDbPipeGraphPath {
    AcDbObjectIdArray pipes;

    const AcDbObjectIdArray& GetPathPipeId() const { return pipes; }
};

// A snapshot of all that is connected to one entity. Later changes of the drawing do not show in it.
class KyDbPipeGraph {
public:
    KyDbPipeGraph() = default;
    KyDbPipeGraph(const KyDbPipeGraph&) = delete;
    KyDbPipeGraph& operator=(const KyDbPipeGraph&) = delete;

    // Replaces the contents; empty for an id that is no pipe entity's.
    void CreateRelateGraph(AcDbObjectId id);

    // Null for an entity that is not in the graph; the second also for one that is no equipment.
    const KyDbPipeGraphEnt* FindPipeGraphEnt(AcDbObjectId id) const;
    const KyDbPipeGraphEquip* FindPipeGraphEquip(AcDbObjectId id) const;

    // The way over the fewest members from one member to another, both included, through no equipment.
    std::optional<KyDbPipeGraphPath> FindPipePath(AcDbObjectId from, AcDbObjectId to) const;

private:
    class Builder;

    KyDbPipeGraphNode* AddNode(const AcGePoint3d& point, AcDbObjectId entity);
    void AddEdge(AcDbObjectId entity, KyDbPipeGraphNode* first, KyDbPipeGraphNode* second);

    std::deque<KyDbPipeGraphNode> m_nodes;
    std::deque<KyDbPipeGraphEdge> m_edges;
    std::unordered_map<AcDbObjectId, KyDbPipeGraphEnt> m_entities;
    AcDbObjectIdSet m_equipment;
};
