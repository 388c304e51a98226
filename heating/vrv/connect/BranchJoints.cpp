#include "heating/vrv/connect/BranchJoints.h"

#include "heating/equipment/mains/BranchPipes.h"
#include "kernel/containers/KyBFindTree.h"
#include "kernel/containers/KyQuene.h"
#include "kernel/network/Pipes.h"
#include "kernel/nt/CNTSystemSettings.h"
#include "platform/catalog/Catalog.h"
#include "platform/hvac/Hvac.h"

namespace {

const char* const kJointModel = "DIDAR-02I";

const SHvacDrawSetData& Settings() {
    return DrawSettingsOf(SystemId::Refrigerant);
}

AcDbObjectIdArray PipesAt(AcDbObjectId id) {
    const auto entity = OpenForRead<KyDbPipeEntity>(id);
    return entity ? entity->GetConnectEnt(KyDbHvacPipe::desc()) : AcDbObjectIdArray();
}

bool LiesOn(AcDbObjectId id, const CurveSegment& line) {
    const auto pipe = OpenForRead<KyDbHvacPipe>(id);
    return pipe && std::max(line.DistanceTo(pipe->GetStartPoint()), line.DistanceTo(pipe->GetEndPoint())) <= g_distZero;
}

// The pieces into which a line was split, from the given one on.
AcDbObjectIdArray CollectPipeRun(AcDbObjectId start, const CurveSegment& line) {
    AcDbObjectIdArray run;
    KyBFindTree<AcDbObjectId> seen;
    KyListQuene<AcDbObjectId> waiting;
    seen.Insert(start);
    waiting.Push(start);
    for (AcDbObjectId id; waiting.Pop(id);) {
        run.push_back(id);
        for (const AcDbObjectId next : PipesAt(id)) {
            if (LiesOn(next, line) && seen.Insert(next))
                waiting.Push(next);
        }
    }
    return run;
}

}  // namespace

BranchJoints::BranchJoints()
    : m_sizes{NT::GetOutDwgScale() * Settings().jointLength, NT::GetOutDwgScale() * Settings().jointBranchLength,
              Settings().jointStraightLength} {}

JointSite BranchJoints::SiteFor(const KyDbHvacPipe& main, const AcGePoint3d& crossing, const AcGePoint3d& from,
                                const AcGePoint3d& source) const {
    const AcGeVector3d along = main.GetFlowDirection();
    const bool sourceIsAhead = (source - crossing).dotProduct(along.inPlan().normal()) > g_distZero;
    return {crossing, sourceIsAhead ? along : -along,
            crossing + (from - crossing).inPlan().normal() * m_sizes.Offset()};
}

AcDbObjectId BranchJoints::PlaceBranchJoint(KyDbHvacPipe& main, const JointSite& site, const KyDbHvacPipe& model) {
    const AcGeVector3d straightRun = site.upstream * m_sizes.straightLength;
    const AcDbObjectId stub = AddToCurrentSpace(PipeLike(model, site.entry, site.entry + straightRun));
    if (main.HitTestPoint(site.crossing + straightRun) == KyDbPipeBase::Hit::Off)
        HVAC::ExtenPipeToPt(main, site.crossing + site.upstream * m_sizes.ToTip());

    const bool entersOnTheRight = site.upstream.cross2d(site.entry - site.crossing) < 0;
    auto joint = std::make_unique<KyDbHvacFitting>();
    joint->SetFittingType(FittingType::BranchJoint);
    joint->SetSystemId(SystemId::Refrigerant);
    joint->SetName(kJointModel);
    joint->SetLocation(LocationOf(site));
    joint->SetVectorA(site.upstream);
    joint->SetWidthA(main.GetDiameter());
    joint->SetWidthB(main.GetDiameter());
    joint->SetWidthC(model.GetDiameter());
    joint->SetVRVBifurcatedPipeLength(m_sizes.length);
    joint->SetVRVBifurcatedPipeBranchLength(m_sizes.branchLength);
    joint->SetVRVBifurcatedPipeBreakOffset(NT::GetOutDwgScale() * KyHvacDuctDisplayManager::GetInstance().breakOffset);
    joint->SetVRVBifurcatedPipeStyle(Settings().jointStyle);
    joint->SetVRFBifurcatedPipeISFillUp(Settings().jointFillUp);
    joint->SetVRFBifurcatedPipeFlipType(entersOnTheRight);
    joint->SetVRFBifurcatedPipeFlipTime(entersOnTheRight);
    HVAC::SetHvacEntLayer(*joint, "冷媒", true, SystemId::Refrigerant);
    joint->SetSideLineWidth(HVAC::GetPropVRVFQGLayer(true).sideLineWidth);
    const AcDbObjectId id = AddToCurrentSpace(std::move(joint));
    m_joints.emplace(id, Joint{id, stub, site});
    return stub;
}

void BranchJoints::TidyPairStub(const CurveSegment& stub) {
    for (const Joint& joint : JointsOn(stub)) {
        const AcDbObjectId tail =
            joint.site.crossing.Equal3d(stub.start) ? TailFrom(joint, stub.start) : AcDbObjectId();
        if (!tail || !Remove(joint))
            continue;
        for (const AcDbObjectId piece : CollectPipeRun(tail, stub)) {
            if (piece != tail)
                EraseObject(piece);
        }
        if (const auto whole = OpenForWrite<KyDbHvacPipe>(tail))
            HVAC::ChangePipeEnd(*whole, stub.end);
        return;
    }
}

// A tail that leads on to any other pipe is needed, and so is its joint. Of two opposite joints one stays, and the
// main stays split there.
void BranchJoints::MergeConnectedRefrigerantPipes(const CurveSegment& main) {
    const std::vector<Joint> joints = JointsOn(main);
    for (const Joint& joint : joints) {
        const bool pointsToEnd = joint.site.upstream.IsSameDirection(main.end - main.start);
        const AcDbObjectId tail = TailFrom(joint, pointsToEnd ? main.start : main.end);
        const AcDbObjectIdArray next = PipesAt(tail);
        if (next.size() != 1 || !LiesOn(next.front(), main) || !Remove(joint))
            continue;
        const bool hasOpposite = std::ranges::any_of(joints, [&](const Joint& other) {
            return other.id != joint.id && other.site.crossing.Equal3d(joint.site.crossing);
        });
        if (const auto kept = OpenForWrite<KyDbHvacPipe>(hasOpposite ? tail : next.front())) {
            HVAC::ChangePipePort(*kept, !pointsToEnd, joint.site.crossing);
            if (!hasOpposite)
                EraseObject(tail);
        }
        return;
    }
}

std::vector<BranchJoints::Joint> BranchJoints::JointsOn(const CurveSegment& line) const {
    std::vector<Joint> joints;
    for (const AcDbObjectId id : KyReactors::FindEntByExtent2d(line.Extents())) {
        const auto found = m_joints.find(id);
        if (found != m_joints.end() && line.DistanceTo(LocationOf(found->second.site)) <= g_distZero)
            joints.push_back(found->second);
    }
    return joints;
}

AcDbObjectId BranchJoints::TailFrom(const Joint& joint, const AcGePoint3d& end) {
    for (const AcDbObjectId id : PipesAt(joint.id)) {
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id); pipe && pipe->EndsAt(end))
            return id;
    }
    return {};
}

bool BranchJoints::Remove(const Joint& joint) {
    const AcDbObjectIdArray branches = PipesAt(joint.stub);
    const auto branch = OpenForWrite<KyDbHvacPipe>(branches.size() == 1 ? branches.front() : AcDbObjectId());
    if (!branch || branch->IsVertical())
        return false;
    HVAC::ChangePipeEnd(*branch, joint.site.crossing);
    EraseObject(joint.stub);
    EraseObject(joint.id);
    return true;
}
