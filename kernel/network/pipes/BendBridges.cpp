/*
 * Puts bridge fittings where one pipe crosses another in plan, and cuts the bridged pipe to make
 * room. CreateBendBridge gathers the crossings of a pipe and sends each through BridgePlan, which
 * tries merges on clones and changes the drawing once all its checks have passed.
 * FastCreateBendBridge and BridgeNewerPipes skip that plan and go straight to NewBridge and
 * CutFor. A cut leaves the existing object as the piece towards the start and adds a new pipe for
 * the rest, so an id held by a caller means a shorter pipe afterwards.
 */
#include "kernel/network/pipes/BendBridges.h"

#include <deque>

#include "kernel/network/Members.h"
#include "kernel/network/pipes/PipeCrossings.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

// Factor on the rise of a bridge, so that it passes over the other pipe with some room.
constexpr double kHeadroom = 1.1;

bool Touch(double levelDifference, double diameter, double otherDiameter) {
    // Pipes touch while their levels differ by no more than the sum of the radii: diameters 100
    // and 60 touch up to a difference of 80.
    return std::abs(levelDifference) - diameter / 2 - otherDiameter / 2 <= g_fZero;
}

// Port A points to the farther end of the main, whose centre line lies `above` that of the crossing pipe.
std::unique_ptr<KyDbHvacFitting> NewBridge(const KyDbHvacPipe& main, const AcGePoint3d& point,
                                           const KyDbHvacPipe& crossing, double above = 0) {
    auto bridge = std::make_unique<KyDbHvacFitting>();
    bridge->SetFittingType(FittingType::Bridge);
    bridge->SetMainLocation(point);
    bridge->SetBridgeDiameter(DrawSettingsOf(SystemId::AirConditioningWater).bridgeDiameter);
    // For a crossing pipe of diameter 100 whose centre lies 20 below the main's, the height is (50
    // - 20) * 1.1 = 33; at equal levels it is 55.
    bridge->SetBridgeHeight((crossing.GetDiameter() / 2 - above) * kHeadroom);
    // On a main from 0 to 1000 with the bridge at 300, port A points to the end, 700 away. At
    // equal distances it points to the start.
    const bool endIsFarther = main.GetEndPoint().distanceTo(point) - main.GetStartPoint().distanceTo(point) > g_fZero;
    bridge->SetVectorA(main.GetTangentAtPt(point) * (endIsFarther ? 1 : -1));
    bridge->SetVectorB(-bridge->GetVectorA());
    bridge->SetWidthA(main.GetDiameter());
    bridge->SetWidthB(main.GetDiameter());
    bridge->SetConnectType(main.GetConnectType());
    bridge->SetSystemId(main.GetSystemId());
    bridge->SetSystemName(main.GetSystemName());
    bridge->SetDrawToSingleLine(main.IsDrawToSingleLine());
    bridge->SetNormal(main.GetNormal());
    HVAC::SetHvacEntLayer(*bridge, main.GetSystemName(), true, main.GetSystemType());
    return bridge;
}

// A bridge that would reach an end of the main is narrowed to half the way there, so that no piece runs backwards.
void FitBetweenEnds(KyDbHvacFitting& bridge, const KyDbHvacPipe& main) {
    const AcGePoint3d point = bridge.GetMainLocation();
    const double room = std::min(point.distanceTo(main.GetStartPoint()), point.distanceTo(main.GetEndPoint()));
    // With 60 left to the nearer end and a bridge of diameter 150, half the bridge would need 75.
    // The diameter becomes 60, which takes up 30 and leaves 30 of pipe.
    if (room - bridge.GetBridgeDiameter() / 2 <= g_distZero)
        bridge.SetBridgeDiameter(room);
}

// The main keeps the piece before the bridge. Returns the one after it.
AcDbObjectId CutFor(KyDbHvacFitting& bridge, KyDbHvacPipe& main) {
    // Has to come before the port locations are read, as they depend on the bridge's diameter.
    FitBetweenEnds(bridge, main);
    AcGePoint3d before = bridge.GetLocationA(), after = bridge.GetLocationB();
    // Port A may lie on either side, depending on which end of the main is farther, so the ports
    // are put in the order of the main's direction.
    if (!(after - before).IsSameDirection(main.GetTangentAtPt(bridge.GetMainLocation())))
        std::swap(before, after);
    // Cloned before the main is shortened; otherwise the rest would have lost its far end.
    auto rest = main.clone();
    HVAC::ChangePipeEnd(main, before);
    HVAC::ChangePipeStart(*rest, after);
    return AddToCurrentSpace(std::move(rest));
}

void EraseReplacedFittings(const AcGePoint3d& point, const AcDbObjectIdSet& pipes) {
    for (const AcDbObjectId id : KyReactors::HitEntByExtent2d(point)) {
        const auto fitting = OpenForWrite<KyDbHvacFitting>(id);
        // A fitting that also joins a pipe outside the set stays. One that joins no pipe at all
        // meets the condition too and is erased.
        if (fitting && std::ranges::all_of(fitting->GetConnectEnt(KyDbHvacPipe::desc()),
                                           [&](AcDbObjectId pipe) { return pipes.contains(pipe); }))
            fitting->erase();
    }
}

// A pipe of the drawing, and what it would be after taking in others.
class Draft {
public:
    // The clone is made from m_pipe, not from the parameter that has been moved from, so m_pipe
    // must stay declared before m_merged.
    explicit Draft(Opened<KyDbHvacPipe> pipe) : m_pipe(std::move(pipe)), m_merged(m_pipe->clone()) {}

    const KyDbHvacPipe& Merged() const { return *m_merged; }

    // On success the draft keeps the other pipe, to erase it.
    bool TakeIn(Opened<KyDbHvacPipe>& other) {
        // Merging is tried on the clone. After a refusal the caller still holds `other` and can
        // offer it to another draft.
        if (!HVAC::MergePipe(*m_merged, *other, false))
            return false;
        m_taken.push_back(std::move(other));
        return true;
    }

    // Writes just the two end points back to the drawing's pipe and erases the pipes taken in.
    // Until this call a plan can be dropped with the drawing unchanged.
    KyDbHvacPipe& Commit() {
        m_pipe->SetStartPoint(m_merged->GetStartPoint());
        m_pipe->SetEndPoint(m_merged->GetEndPoint());
        for (const auto& taken : m_taken)
            taken->erase();
        return *m_pipe;
    }

private:
    Opened<KyDbHvacPipe> m_pipe;
    std::unique_ptr<KyDbHvacPipe> m_merged;
    std::vector<Opened<KyDbHvacPipe>> m_taken;
};

// Works one bridge out before anything is changed. Each step answers with its refusal, or with null.
class BridgePlan {
public:
    explicit BridgePlan(Opened<KyDbHvacPipe> main) : m_main(std::move(main)) {}

    const char* Check(const AcDbObjectIdArray& pipes) {
        const char* refusal = SortPipes(pipes);
        // The first refusal is kept and the steps after it do not run. They rely on that: Locate
        // reads m_branch, which is set once SortPipes has succeeded.
        for (const auto step : {&BridgePlan::Locate, &BridgePlan::MergeParallels, &BridgePlan::CheckPassage})
            refusal = refusal ? refusal : (this->*step)();
        return refusal;
    }

    // To be called after Check has returned null, since it reads m_branch and m_point.
    std::unique_ptr<KyDbHvacFitting> Carry() {
        KyDbHvacPipe& main = m_main.Commit();
        auto bridge = NewBridge(main, m_point, m_branch->Commit(), m_above);
        // With a second piece the gap is already there and nothing is cut. Port A points to the
        // main's farther end, so the main's nearer end goes to A and the second piece's nearer end
        // to B.
        if (m_second) {
            KyDbHvacPipe& second = m_second->Commit();
            bridge->SetWidthB(second.GetDiameter());
            HVAC::ChangePipePort(main, IsEndNearer(main, m_point), bridge->GetLocationA());
            HVAC::ChangePipePort(second, IsEndNearer(second, m_point), bridge->GetLocationB());
        } else {
            CutFor(*bridge, main);
        }
        return bridge;
    }

private:
    const char* SortPipes(const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId id : ids) {
            auto pipe = OpenForWrite<KyDbHvacPipe>(id);
            if (!pipe)
                continue;
            // Parallel pipes are set aside as possible continuations of the main. The first of the
            // others becomes the branch, and further ones must merge with it, since one bridge
            // spans one pipe.
            if (AreParallel(*pipe, m_main.Merged()))
                m_parallels.push_back(std::move(pipe));
            else if (!m_branch)
                m_branch.emplace(std::move(pipe));
            else if (!m_branch->TakeIn(pipe))
                return "\n与选择的主管不平行的管线合并失败,不能生成过桥弯!";
        }
        return m_branch ? nullptr : "\n没有选择与主管不平行的管线,不能生成过桥弯!";
    }

    const char* Locate() {
        const KyDbHvacPipe &main = m_main.Merged(), &branch = m_branch->Merged();
        // An arc's whole circle may meet the branch a second time.
        auto crossing = FirstOf(main.intersectWithPipe(branch, AcDb::kOnBothOperands, AcGePlane::kXYPlane));
        // The main alone may stop short of the branch when its continuation is a separate pipe, so
        // it is extended for a second try.
        if (!crossing)
            crossing = FirstOf(main.intersectWithPipe(branch, AcDb::kExtendThis, AcGePlane::kXYPlane));
        if (!crossing)
            return "\n主管与分支管在平面上没有交点,不能生成过桥弯!";
        const auto onMain = PointInPlumb(main, *crossing), onBranch = PointInPlumb(branch, *crossing);
        if (!onMain || !onBranch)
            return "\n计算过桥弯布置点失败!";
        m_point = *onMain;
        // Positive when the main lies higher: at 3000 over a branch at 2950 it is 50.
        m_above = onMain->z - onBranch->z;
        return nullptr;
    }

    const char* MergeParallels() {
        for (Opened<KyDbHvacPipe>& pipe : m_parallels) {
            // Each parallel pipe is offered to the main first, then to the second piece. Two
            // pieces are the limit, as the bridge has two ports.
            if (m_main.TakeIn(pipe))
                continue;
            if (!m_second)
                m_second.emplace(std::move(pipe));
            else if (!m_second->TakeIn(pipe))
                return "\n与选择的主管平行的管线合并失败,不能生成过桥弯!";
        }
        return nullptr;
    }

    const char* CheckPassage() {
        double diameter = m_main.Merged().GetDiameter();
        if (m_second) {
            // The second piece must pass through the same point in space, level included; a merely
            // parallel pipe beside or above the main is refused.
            if (const auto point = PointInPlumb(m_second->Merged(), m_point); !point || !point->Equal3d(m_point))
                return "\n选择的管线不能交于平面上一点,不能生成过桥弯!";
            diameter = std::max(diameter, m_second->Merged().GetDiameter());
        }
        if (!Touch(m_above, diameter, m_branch->Merged().GetDiameter()))
            return "\n管间距离过大,没有重叠部分,无需生成过桥弯!";
        const bool passes = RunsThrough(m_main.Merged(), m_point);
        // A single main has to reach beyond the crossing on both sides, because it is about to be
        // cut there. With a second piece the main may end at the crossing.
        if (!m_second && !(passes && HVAC::HasMovableEnds(m_main.Merged())))
            return "\n交点为主管的端口点,主管没有完全穿越分支管,不能生成过桥弯!";
        return nullptr;
    }

    Draft m_main;
    std::optional<Draft> m_branch;
    std::optional<Draft> m_second;  // a piece of the main beyond the crossing that could not be merged
    std::vector<Opened<KyDbHvacPipe>> m_parallels;
    AcGePoint3d m_point;
    double m_above = 0;
};

Opened<KyDbHvacPipe> OpenOrdinary(AcDbObjectId id) {
    auto pipe = OpenForWrite<KyDbHvacPipe>(id);
    // Closing makes the result null, so callers need one test for both a failed opening and a pipe
    // of another type.
    if (pipe && pipe->GetPipeType() != PipeType::Ordinary)
        pipe.close();
    return pipe;
}

bool HasWantedPipe(const AcDbObjectIdArray& pipes, const CString& mainName, HVAC::BridgeOver which) {
    return which == HVAC::BridgeOver::All || std::ranges::any_of(pipes, [&](AcDbObjectId id) {
               const auto pipe = OpenForRead<KyDbHvacPipe>(id);
               // For SameName one pipe with the main's system name is enough; for the remaining
               // choice, one with a different name.
               return pipe && (pipe->GetSystemName() == mainName) == (which == HVAC::BridgeOver::SameName);
           });
}

}  // namespace

bool HVAC::CreateBendBridgeInSamePt(AcDbObjectId mainId, const AcDbObjectIdArray& pipes,
                                    Opened<KyDbHvacFitting>& fitting, bool print) {
    const auto refuse = [&](const char* reason) {
        if (print)
            acutPrintf(reason);
        return false;
    };
    auto main = OpenForWrite<KyDbHvacPipe>(mainId);
    if (!main)
        return refuse("\n水管打开失败!");
    BridgePlan plan(std::move(main));
    if (const char* refusal = plan.Check(pipes))
        return refuse(refusal);

    std::unique_ptr<KyDbHvacFitting> bridge = plan.Carry();
    AcDbObjectIdSet involved(pipes.begin(), pipes.end());
    involved.insert(mainId);
    // The new bridge is not in the drawing yet. Added earlier, it could be found at this very
    // point, still without pipes, and be erased itself.
    EraseReplacedFittings(bridge->GetMainLocation(), involved);
    fitting = AddToCurrentSpaceAndKeepOpen(std::move(bridge));
    return true;
}

bool HVAC::CreateBendBridgeInSamePt(AcDbObjectId main, const AcDbObjectIdArray& pipes, bool print) {
    Opened<KyDbHvacFitting> fitting;
    return CreateBendBridgeInSamePt(main, pipes, fitting, print);
}

AcDbObjectIdArray HVAC::CreateBendBridge(AcDbObjectId mainId, const AcDbObjectIdArray& candidates, BridgeOver which) {
    auto main = OpenOrdinary(mainId);
    if (!main)
        return {};
    KyList<SHvacPipeInterData> crossings;
    for (const AcDbObjectId id : candidates) {
        const auto other = OpenForRead<KyDbHvacPipe>(id);
        AcGePoint3d here, there;
        if (other && IntersectPipeOnPlane(*main, *other, here, there) &&
            Touch(here.z - there.z, main->GetDiameter(), other->GetDiameter()))
            NoteCrossing(crossings, *main, *other, here);
    }
    const CString name = main->GetSystemName();
    // CreateBendBridgeInSamePt opens the main for writing again, which would fail while it is open
    // here. The name is therefore read before.
    main.close();

    // The order matters: after each bridge mainId names the piece towards the start, so crossings
    // farther along must come before nearer ones.
    SortPipeInterData(crossings, false);
    AcDbObjectIdArray bridges;
    for (const SHvacPipeInterData& crossing : crossings) {
        Opened<KyDbHvacFitting> bridge;
        if (HasWantedPipe(crossing.m_idsPipe, name, which) &&
            CreateBendBridgeInSamePt(mainId, crossing.m_idsPipe, bridge, false))
            bridges.push_back(bridge->objectId());
    }
    return bridges;
}

AcDbObjectIdArray HVAC::CreateBendBridge(AcDbObjectId main, BridgeOver which) {
    return CreateBendBridge(main, KyReactors::FindEntByExtent2d(main), which);
}

AcDbObjectIdArray HVAC::FastCreateBendBridge(AcDbObjectId mainId, AcDbObjectId& firstPiece) {
    const auto main = OpenOrdinary(mainId);
    if (!main)
        return {};
    KyList<SHvacPipeInterData> crossings = FindCrossings(*main, KyReactors::FindEntByExtent2d(mainId));
    SortPipeInterData(crossings, false);
    AcDbObjectIdArray bridges;
    for (const SHvacPipeInterData& crossing : crossings) {
        // Takes the first pipe of the crossing and passes no level difference, so the height is
        // 1.1 times that pipe's radius, whatever the levels.
        auto bridge = NewBridge(*main, crossing.m_ptInter, *OpenForRead<KyDbHvacPipe>(crossing.m_idsPipe.front()));
        const AcDbObjectId piece = CutFor(*bridge, *main);
        // firstPiece is the part split off by the first cut; without a crossing the caller's value
        // stays as it was.
        if (bridges.empty())
            firstPiece = piece;
        bridges.push_back(AddToCurrentSpace(std::move(bridge)));
    }
    return bridges;
}

AcDbObjectIdArray HVAC::FastCreateBendBridge(AcDbObjectId main) {
    AcDbObjectId firstPiece;
    return FastCreateBendBridge(main, firstPiece);
}

AcDbObjectIdArray HVAC::BridgeNewerPipes(const AcDbObjectIdArray& pipes) {
    AcDbObjectIdArray bridges;
    // The front entry is removed by the loop itself, also after `continue`.
    for (std::deque work(pipes.begin(), pipes.end()); !work.empty(); work.pop_front()) {
        const auto pipe = OpenOrdinary(work.front());
        if (!pipe)
            continue;
        for (const AcDbObjectId id : KyReactors::FindEntByExtent2d(pipe->objectId())) {
            const auto other = OpenForWrite<KyDbHvacPipe>(id);
            const auto point = other ? FirstOf(pipe->intersectWithPipe(*other)) : std::nullopt;
            // Pipes of one system are not bridged over each other, and a crossing at an end of
            // either pipe is a joint or leaves nothing to cut.
            if (!point || other->GetSystemName() == pipe->GetSystemName() || pipe->EndsAt(*point) ||
                other->EndsAt(*point))
                continue;
            // Handles grow as objects are created, so the newer pipe is cut: with handles 2A for
            // `pipe` and 2F for `other` it is `other`. A newer pipe of another type is left whole
            // and `pipe` is cut instead.
            const bool otherIsCut = other->GetPipeType() == PipeType::Ordinary && pipe->handle() < other->handle();
            KyDbHvacPipe& upper = otherIsCut ? *other : *pipe;
            auto bridge = NewBridge(upper, *point, otherIsCut ? *pipe : *other);
            // Replaces the directions from NewBridge: here port B points along the pipe and A
            // against it, whichever end is farther.
            bridge->SetVectorB(upper.GetTangentAtPt(*point));
            bridge->SetVectorA(-bridge->GetVectorB());
            bridge->SetDrawToSingleLine(true);
            bridge->SetBridgeDiameter(DrawSettingsOf(upper.GetSystemType()).bridgeDiameter);
            SetHvacEntLayer(*bridge, upper.GetSystemName(), true, SystemId::AirConditioningWater);

            const AcDbObjectId piece = CutFor(*bridge, upper);
            // The new piece may have crossings of its own, so it is queued when the cut pipe is
            // still in the queue. It goes behind the front entry, because the front is the one
            // that pop_front removes next.
            if (std::ranges::find(work, upper.objectId()) != work.end())
                work.insert(work.begin() + 1, piece);
            bridges.push_back(AddToCurrentSpace(std::move(bridge)));
        }
    }
    return bridges;
}
