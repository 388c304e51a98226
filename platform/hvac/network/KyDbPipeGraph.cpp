#include "platform/hvac/network/KyDbPipeGraph.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/fittings/KyDbFittingBase.h"
#include "platform/hvac/fittings/KyDbHvacValve.h"
#include "platform/hvac/members/KyDbPipeBase.h"

namespace {

// In handle order. A valve joins nothing: it only sits on its members.
AcDbObjectIdArray AllConnectedTo(AcDbObjectId start) {
    AcDbObjectIdArray ids{start};
    AcDbObjectIdSet seen{start};
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && Peek<KyDbValveBase>(ids[i]))
            continue;
        for (AcDbObjectId next : Peek<KyDbPipeEntity>(ids[i])->GetConnectEnt()) {
            if (seen.insert(next).second)
                ids.push_back(next);
        }
    }
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

// Notes the places at which members touch something, merges those that are one, and makes a node of each.
class KyDbPipeGraph::Builder {
public:
    explicit Builder(KyDbPipeGraph& graph) : m_graph(graph) {}

    void Build(const AcDbObjectIdArray& ids) {
        for (AcDbObjectId id : ids) {
            m_graph.m_entities[id].id = id;
            if (const auto* member = Peek<KyDbPipeBase>(id))
                NoteMember(*member);
            else if (const auto* fitting = Peek<KyDbFittingBase>(id))
                NoteFitting(*fitting);
            else if (const auto* equipment = Peek<KyDbPipeEquipmentBase>(id); equipment && !Peek<KyDbValveBase>(id))
                NoteEquipment(*equipment);
        }
        for (auto& [id, stations] : m_stations)
            MergeCoinciding(stations);
        for (AcDbObjectId id : ids)
            AddEdges(id);
    }

private:
    // Of merged places, the one with the highest rank gives the node its point and entity.
    enum class Rank { Member, Fitting, Port };

    struct Place {
        AcGePoint3d point;
        Rank rank;
        AcDbObjectId entity;
        size_t mergedInto;
        KyDbPipeGraphNode* node = nullptr;
    };

    // A place on a member.
    struct Station {
        double distance;
        size_t place;
    };

    size_t AddPlace(const AcGePoint3d& point, Rank rank, AcDbObjectId entity = {}) {
        m_places.push_back({point, rank, entity, m_places.size()});
        return m_places.size() - 1;
    }

    void AddStation(const KyDbPipeBase& member, size_t place) {
        const CurvePath course = member.path();
        m_stations[member.objectId()].push_back({course.DistanceAt(course.ClosestParam(m_places[place].point)), place});
    }

    void NoteMember(const KyDbPipeBase& member) {
        for (const AcGePoint3d& end : {member.GetStartPoint(), member.GetEndPoint()})
            AddStation(member, AddPlace(end, Rank::Member));
        for (AcDbObjectId id : member.GetConnectEnt(KyDbPipeBase::desc())) {
            const KyDbPipeBase& other = *Peek<KyDbPipeBase>(id);
            for (const AcGePoint3d& joint : id > member.objectId() ? member.GetJointsWith(other) : AcGePoint3dArray()) {
                const size_t place = AddPlace(joint, Rank::Member);
                AddStation(member, place);
                AddStation(other, place);
            }
        }
    }

    void NoteFitting(const KyDbFittingBase& fitting) {
        const size_t place = AddPlace(fitting.GetLocation(), Rank::Fitting, fitting.objectId());
        for (AcDbObjectId id : fitting.GetConnectEnt(KyDbPipeBase::desc()))
            AddStation(*Peek<KyDbPipeBase>(id), place);
    }

    void NoteEquipment(const KyDbPipeEquipmentBase& equipment) {
        m_graph.m_equipment.insert(equipment.objectId());
        const AcDbObjectIdArray members = equipment.GetConnectEnt(KyDbPipeBase::desc());
        for (const CurvePath& branch : equipment.GetBranchCurves()) {
            const size_t place = AddPlace(branch.EndPoint(), Rank::Port);
            m_ports[equipment.objectId()].push_back(place);
            for (AcDbObjectId id : members) {
                if (const KyDbPipeBase& member = *Peek<KyDbPipeBase>(id); member.EndsAt(branch.EndPoint()))
                    AddStation(member, place);
            }
        }
    }

    size_t Root(size_t place) {
        while (m_places[place].mergedInto != place)
            place = m_places[place].mergedInto = m_places[m_places[place].mergedInto].mergedInto;
        return place;
    }

    // Leaves one station for each place along the member, in order.
    void MergeCoinciding(std::vector<Station>& stations) {
        std::ranges::stable_sort(stations, {}, &Station::distance);
        std::vector<Station> distinct;
        for (const Station& station : stations) {
            if (distinct.empty() || station.distance - distinct.back().distance > 2 * g_distZero) {
                distinct.push_back(station);
                continue;
            }
            const size_t a = Root(distinct.back().place), b = Root(station.place);
            const size_t kept = std::pair(m_places[a].rank, b) > std::pair(m_places[b].rank, a) ? a : b;
            m_places[a].mergedInto = m_places[b].mergedInto = kept;
        }
        stations = std::move(distinct);
    }

    KyDbPipeGraphNode* NodeAt(size_t place) {
        Place& root = m_places[Root(place)];
        if (!root.node)
            root.node = m_graph.AddNode(root.point, root.entity);
        return root.node;
    }

    void AddEdges(AcDbObjectId id) {
        if (const auto found = m_stations.find(id); found != m_stations.end()) {
            for (size_t i = 1; i < found->second.size(); ++i)
                m_graph.AddEdge(id, NodeAt(found->second[i - 1].place), NodeAt(found->second[i].place));
        } else if (m_ports.contains(id)) {
            KyDbPipeGraphNode* hub = m_graph.AddNode(Peek<KyDbPipeEquipmentBase>(id)->GetLocation(), {});
            for (size_t port : m_ports[id])
                m_graph.AddEdge(id, hub, NodeAt(port));
        }
    }

    KyDbPipeGraph& m_graph;
    std::vector<Place> m_places;
    std::unordered_map<AcDbObjectId, std::vector<Station>> m_stations;
    std::unordered_map<AcDbObjectId, std::vector<size_t>> m_ports;
};

KyDbPipeGraphEdge* KyDbPipeGraphNode::FindNextEdge(const KyDbPipeGraphEdge* edge) const {
    const auto found = std::ranges::find(m_edges, edge);
    return found == m_edges.end() ? nullptr : m_edges[(found - m_edges.begin() + 1) % m_edges.size()];
}

void KyDbPipeGraph::CreateRelateGraph(AcDbObjectId id) {
    m_nodes.clear();
    m_edges.clear();
    m_entities.clear();
    m_equipment.clear();
    if (Peek<KyDbPipeEntity>(id))
        Builder(*this).Build(AllConnectedTo(id));
}

const KyDbPipeGraphEnt* KyDbPipeGraph::FindPipeGraphEnt(AcDbObjectId id) const {
    const auto found = m_entities.find(id);
    return found == m_entities.end() ? nullptr : &found->second;
}

const KyDbPipeGraphEquip* KyDbPipeGraph::FindPipeGraphEquip(AcDbObjectId id) const {
    return m_equipment.contains(id) ? FindPipeGraphEnt(id) : nullptr;
}

// The search runs backwards, so that following each member's successor gives the way in order.
std::optional<KyDbPipeGraphPath> KyDbPipeGraph::FindPipePath(AcDbObjectId from, AcDbObjectId to) const {
    if (!m_entities.contains(to))
        return std::nullopt;
    std::unordered_map<AcDbObjectId, AcDbObjectId> successor{{to, {}}};
    AcDbObjectIdArray queue{to};
    for (size_t i = 0; i < queue.size() && !successor.contains(from); ++i) {
        for (const KyDbPipeGraphEdge* edge : m_entities.at(queue[i]).edges) {
            for (const KyDbPipeGraphNode* node : {edge->m_first, edge->m_second}) {
                for (const KyDbPipeGraphEdge* next : node->m_edges) {
                    if (!m_equipment.contains(next->m_entity) && successor.emplace(next->m_entity, queue[i]).second)
                        queue.push_back(next->m_entity);
                }
            }
        }
    }
    if (!successor.contains(from))
        return std::nullopt;
    KyDbPipeGraphPath path;
    for (AcDbObjectId id = from; id; id = successor[id])
        path.pipes.push_back(id);
    return path;
}

KyDbPipeGraphNode* KyDbPipeGraph::AddNode(const AcGePoint3d& point, AcDbObjectId entity) {
    KyDbPipeGraphNode& node = m_nodes.emplace_back();
    node.m_point = point;
    node.m_entity = entity;
    return &node;
}

// An edge that would lead back to its own node is left out: a walk around the node would never get past it.
void KyDbPipeGraph::AddEdge(AcDbObjectId entity, KyDbPipeGraphNode* first, KyDbPipeGraphNode* second) {
    if (first == second)
        return;
    KyDbPipeGraphEdge& edge = m_edges.emplace_back();
    edge.m_entity = entity;
    edge.m_first = first;
    edge.m_second = second;
    first->m_edges.push_back(&edge);
    second->m_edges.push_back(&edge);
    m_entities[entity].edges.push_back(&edge);
}
