// How a radiator group is found again in the drawing, by walking its pipes.

#include "kernel/equipment/radiator/OrvoGroupRadiator.h"
#include "kernel/nt/EntityUtilities.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/hvac/network/KyDbPipeGraph.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

using Edge = KyDbPipeGraphEdge;
using Edges = KyDbPipeGraph::Edges;

// Ids in the order of adding, each once.
class DistinctIds {
public:
    // The result tells a first sighting from a repeat, and Arrives uses it as its test for a
    // branch pipe already seen. The set decides before the array grows, so both hold the same ids.
    bool Add(AcDbObjectId id) {
        if (!m_known.insert(id).second)
            return false;
        m_ids.push_back(id);
        return true;
    }
    bool Has(AcDbObjectId id) const { return m_known.contains(id); }
    const AcDbObjectIdArray& Ids() const { return m_ids; }

private:
    AcDbObjectIdArray m_ids;
    AcDbObjectIdSet m_known;
};

// A node as a walk reaches it, with the pipes that lead on. Those of the pipe it came by stand first.
struct Arrival {
    // The radiator's own id at a port, afterwards the pipe just walked.
    AcDbObjectId by;
    AcGePoint3d point;
    Edges edges;
};

// Dereferences without a check, so it is only for edges that have gone through PipesAmong, as
// those of an Arrival have.
const KyDbHvacPipe& PipeOf(const Edge& edge) {
    return *Peek<KyDbHvacPipe>(edge.member);
}

Edges PipesAmong(Edges edges) {
    std::erase_if(edges, [](const Edge& edge) { return !Peek<KyDbHvacPipe>(edge.member); });
    return edges;
}

Arrival AtPort(const KyDbHvacPipeEquipment& radiator, const KyHvacEquipPortDef& port) {
    const AcGePoint3d point = radiator.GetPortPoint(port);
    return {radiator.objectId(), point, PipesAmong(KyDbPipeGraph::EdgesAt(radiator.objectId(), point))};
}

Arrival Along(const Edge& edge) {
    return {edge.member, edge.GetOtherNode(), PipesAmong(KyDbPipeGraph::EdgesAfter(edge))};
}

bool IsBranch(const KyDbHvacPipe& pipe) {
    return pipe.GetSystemName() == kBranchName;
}

// A main, or the pipe that comes from one.
bool EndsTheGroup(const KyDbHvacPipe& pipe) {
    // The name only has to contain the supply or return name, while IsBranch wants an exact match.
    // Risers are left out here, since IsRiserOf judges them by their side.
    const CString& name = pipe.GetSystemName();
    return pipe.GetFieldsValue(kBranchPipeField) ||
           (pipe.GetPipeType() == PipeType::Ordinary && (name.Contains(kSupplyName) || name.Contains(kReturnName)));
}

bool IsRiserOf(const KyDbHvacPipe& pipe, FlowSide side) {
    if (pipe.GetPipeType() != PipeType::Riser)
        return false;
    return pipe.GetSystemType() == SystemId::HouseholdHeating
               ? pipe.GetFieldsValue(kRiserTypeField) == CString(NameOf(side))
               : pipe.GetSystemName().Contains(NameOf(side));
}

// The riser, and the pieces that join it at the two nodes of the edge.
AcDbObjectIdArray FindConRiser(const Edge& riser) {
    const AcGePoint3d other = riser.GetOtherNode();
    DistinctIds pieces;
    pieces.Add(riser.member);
    // Both directions of the edge give the same sequence of nodes, so the order of the pieces does
    // not depend on the end from which the walk came.
    for (const AcGePoint3d& node : {riser.forward ? riser.node : other, riser.forward ? other : riser.node}) {
        for (const Edge& edge : PipesAmong(KyDbPipeGraph::EdgesAt(riser.member, node))) {
            if (PipeOf(edge).GetPipeType() == PipeType::Riser)
                pieces.Add(edge.member);
        }
    }
    return pieces.Ids();
}

// Compares the sum of the end heights, which is twice the middle. A piece from 0 to 3000 gives
// 3000 and one from 3000 to 6000 gives 9000, so the upper one comes first.
AcDbObjectIdArray SortRiserID(AcDbObjectIdArray risers) {
    std::ranges::stable_sort(risers, std::greater(), [](AcDbObjectId id) {
        const KyDbHvacPipe& riser = *Peek<KyDbHvacPipe>(id);
        return riser.GetStartPoint().z + riser.GetEndPoint().z;
    });
    return risers;
}

AcDbObjectId OtherRadiatorAt(const AcGePoint3d& point, AcDbObjectId own) {
    // The hits are found in plan only. The 3D comparison with the port ends then rules out a
    // radiator that merely lies above or below the point.
    for (const AcDbObjectId id : KyReactors::HitEntByExtent2d(point, own)) {
        const auto radiator = OpenRadiator(id);
        if (radiator && std::ranges::any_of(radiator->GetBranchCurves(),
                                            [&](const CurvePath& port) { return port.EndPoint().Equal3d(point); }))
            return id;
    }
    return {};
}

// Hands back the id itself if it is a radiator, has no group or its group holds no radiator. In
// the last two cases AnalyzeRadiator then returns false.
AcDbObjectId GetRadIDByGroup(AcDbObjectId id) {
    AcDbObjectIdArray members;
    if (OpenRadiator(id) || !NT::GetGroupEntitys(id, members))
        return id;
    const auto radiator = std::ranges::find_if(members, [](AcDbObjectId member) { return bool(OpenRadiator(member)); });
    return radiator == members.end() ? id : *radiator;
}

}  // namespace

// Serves one analysis. The walks write the radiators, end pipes and connection points straight
// into the group, while risers, paths and connecting pipes are gathered here and copied at the
// end.
class OrvoGroupRadiator::Analysis {
public:
    explicit Analysis(OrvoGroupRadiator& group) : m_group(group) {}

    // Looks for a second radiator from all ports first, then settles left and right, and only then
    // walks from the supply and return ports of both to the risers or mains.
    void AnalyzeByGraph(const KyDbHvacPipeEquipment& radiator) {
        m_group.m_leftRadiator = radiator.objectId();
        for (const KyHvacEquipPortDef& port : radiator.GetAllPortData())
            FindNextRad(AtPort(radiator, port));
        DetectRadLeftRight(radiator);
        // The set must be empty again before FindPorts, because Arrives skips branch pipes it
        // holds and would miss a household riser or the end of a group among them.
        const DistinctIds links = std::exchange(m_pipes, {});

        // The right radiator goes first, so its pipes open the paths. If both walks reach a riser,
        // the end and the point found from the left one remain.
        FindPorts(m_group.m_rightRadiator);
        FindPorts(m_group.m_leftRadiator);
        for (const FlowSide side : kFlowSides) {
            m_group.m_sides[side].risers = SortRiserID(m_risers[side].Ids());
            m_group.m_sides[side].path = m_paths[side].Ids();
        }
        // A household's risers are branch pipes too, but they are the group's risers.
        DistinctIds connecting;
        for (const AcDbObjectId pipe : m_pipes.Ids()) {
            if (!m_risers.supply.Has(pipe) && !m_risers.back.Has(pipe))
                connecting.Add(pipe);
        }
        // FindNextRad has already passed over pipes with a riser field, so the links are added
        // without that test. Pipes met in both walks stay single: b, c after a, b gives a, b, c.
        for (const AcDbObjectId link : links.Ids())
            connecting.Add(link);
        m_group.m_connectPipes = connecting.Ids();
    }

private:
    void Pause(const AcGePoint3d& node) const {
        // The answer is not used; the prompt only halts the walk at the node.
        if (AcGePoint3d answer; m_group.m_trace)
            OrvoSelect::GetInstance()->SelectPoint("", answer, node);
    }

    // Along branch pipes, but not along a household's risers, to a second radiator.
    void FindNextRad(Arrival node) {
        // Depth first with a stack of open edges. The step reads the last edge before removing it,
        // which is valid because the loop returns when the stack is empty.
        for (Edges open;; node = Along(open.back()), open.pop_back()) {
            Pause(node.point);
            if (const AcDbObjectId other = OtherRadiatorAt(node.point, m_group.m_leftRadiator)) {
                m_group.m_rightRadiator = other;
                return;
            }
            // The pipe it came by is exempt from the test for known pipes. If a pipe has nodes A,
            // B and C, it is already known at B, yet its piece from B to C must still be followed.
            std::erase_if(node.edges, [&](const Edge& edge) {
                return !IsBranch(PipeOf(edge)) || PipeOf(edge).GetFieldsValue(kRiserTypeField) ||
                       (edge.member != node.by && m_pipes.Has(edge.member));
            });
            for (const Edge& edge : node.edges)
                m_pipes.Add(edge.member);
            // Reversed, so that the first edge of the node lies on top of the stack and is
            // followed next.
            open.insert(open.end(), node.edges.rbegin(), node.edges.rend());
            if (open.empty())
                return;
        }
    }

    void DetectRadLeftRight(const KyDbHvacPipeEquipment& first) {
        const auto second = OpenRadiator(m_group.m_rightRadiator);
        // The first radiator was entered as the left one. If the second does not lie in the
        // direction of the first one's angle, the two change places.
        if (second &&
            !(second->GetLocation() - first.GetLocation()).IsSameDirection(AcGeVector3d::FromAngle(first.GetAngle())))
            std::swap(m_group.m_leftRadiator, m_group.m_rightRadiator);
    }

    void FindPorts(AcDbObjectId id) {
        const auto radiator = OpenRadiator(id);
        if (!radiator)
            return;
        for (const KyHvacEquipPortDef& port : radiator->GetAllPortData()) {
            for (const FlowSide side : kFlowSides) {
                // The ports that link two radiators bear neither name and start no walk here.
                if (port.GetPortName() == NameOf(side))
                    FindPort(AtPort(*radiator, port), side);
            }
        }
    }

    // Depth first along branch pipes, to the side's riser or to a main. Any other pipe is a dead end.
    void FindPort(const Arrival& port, FlowSide side) {
        std::vector<Arrival> way{port};
        std::set<std::pair<AcDbObjectId, bool>> walked;
        AcDbObjectIdArray risers;
        while (!Arrives(way.back(), side, risers)) {
            // NextEdge may shorten the way, so what remains in it is the direct route to the
            // current node without the dead ends.
            const std::optional<Edge> next = NextEdge(way, walked);
            if (!next)
                return;
            way.push_back(Along(*next));
        }
        // The first step is the port itself, whose id is the radiator's and not a pipe's.
        for (const Arrival& step : std::span(way).subspan(1))
            m_paths[side].Add(step.by);
        if (!risers.empty())
            m_paths[side].Add(risers.back());
    }

    // Backs out of the nodes that have no edge left.
    static std::optional<Edge> NextEdge(std::vector<Arrival>& way, std::set<std::pair<AcDbObjectId, bool>>& walked) {
        for (; !way.empty(); way.pop_back()) {
            Arrival& node = way.back();
            while (!node.edges.empty() && IsBranch(PipeOf(node.edges.front()))) {
                const Edge edge = node.edges.front();
                node.edges.erase(node.edges.begin());
                // A direction of a pipe is taken once per walk, which keeps loops from running
                // forever. The pipe it came by may repeat its direction, since each further piece
                // of it is an edge of its own.
                if (walked.emplace(edge.member, edge.forward).second || edge.member == node.by)
                    return edge;
            }
        }
        return std::nullopt;
    }

    // Whether the walk ends here. A branch pipe is looked at only once in the whole analysis.
    bool Arrives(const Arrival& node, FlowSide side, AcDbObjectIdArray& risers) {
        Pause(node.point);
        bool atMain = false;
        for (const Edge& edge : node.edges) {
            const KyDbHvacPipe& pipe = PipeOf(edge);
            // A skipped pipe counts neither as a main nor as a riser at this node, though NextEdge
            // may still walk along it.
            if (IsBranch(pipe) && !m_pipes.Add(edge.member))
                continue;
            atMain = atMain || EndsTheGroup(pipe);
            if (risers.empty() && IsRiserOf(pipe, side))
                risers = FindConRiser(edge);
        }
        for (const AcDbObjectId riser : risers)
            m_risers[side].Add(riser);
        // A riser replaces whatever end was found before, but a main counts only while the side
        // has none. A main found from one radiator thus gives way to a riser found from the other.
        if (Side& found = m_group.m_sides[side]; !risers.empty() || (atMain && !found.end)) {
            found.end = risers.empty() ? node.by : risers.back();
            found.point = node.point;
        }
        return atMain || !risers.empty();
    }

    OrvoGroupRadiator& m_group;
    // Holds branch pipes seen at a node even if the walk did not go on along them, so side
    // branches and dead ends also become connecting pipes.
    DistinctIds m_pipes;
    PerSide<DistinctIds> m_risers;
    PerSide<DistinctIds> m_paths;
};

bool OrvoGroupRadiator::AttachRadiatorID(AcDbObjectId id, bool byGroup) {
    const bool found = AnalyzeRadiator(byGroup ? GetRadIDByGroup(id) : id);
    // Comes after the analysis, because the group's members are the ids that it has just stored.
    if (found)
        CreateGroup();
    return found;
}

bool OrvoGroupRadiator::AnalyzeRadiator(AcDbObjectId id) {
    // Runs before the check, so the reset also happens when the id is no radiator.
    ResetIDData();
    auto radiator = OpenRadiator(id);
    if (!radiator)
        return false;
    Analysis(*this).AnalyzeByGraph(*radiator);
    radiator.close();
    AnalyzeData();
    return true;
}

void OrvoGroupRadiator::AnalyzeData() {
    // The left radiator must exist here, which AnalyzeRadiator ensures; the right one may be
    // missing. The fields are set directly, as setters such as SetLength would ask for a redraw.
    const auto left = OpenRadiator(m_leftRadiator), right = OpenRadiator(m_rightRadiator);
    m_direction = AcGeVector3d::FromAngle(left->GetAngle());
    m_location = right ? MidPoint(left->GetLocation(), right->GetLocation()) : left->GetLocation();
    m_system = left->GetSystemType();
    m_model = left->GetModel();
    m_heatingLoad = left->GetHeatLoad();
    m_inDoorTemp = left->GetRoomTemperature();
    m_layout.length = left->GetLength();
    m_layout.width = left->GetWidth();
    m_layout.height = left->GetHeight();
    for (const FlowSide side : kFlowSides) {
        if (const AcDbObjectIdArray& risers = m_sides[side].risers; !risers.empty()) {
            // The first riser is the highest piece after SortRiserID. A side without risers keeps
            // its earlier code and diameter.
            const KyDbHvacPipe& top = *Peek<KyDbHvacPipe>(risers.front());
            m_riserCodes[side] = top.GetCode();
            m_riserDiameters[side] = top.GetDiameter();
        }
    }
}

// Named by the left radiator's handle, so it replaces the one of an earlier analysis.
void OrvoGroupRadiator::CreateGroup() const {
    // Serves only as a test that the radiator can be written. The opened object is released before
    // the group is made.
    if (OpenForWrite<AcDbEntity>(m_leftRadiator))
        NT::CreateGroup(GetAllEntID(), HandleToText(m_leftRadiator.handle()), false);
}

void OrvoGroupRadiator::EraseGroup() const {
    // Looks the group up through the left radiator and does nothing if there is none.
    if (AcDbObjectId group; NT::GetGroupID(m_leftRadiator, group))
        NT::Erase(group);
}
