/*
 * Takes a selection of units and mains, has a VrvRouter plan the connections, then draws them and
 * tidies the result. Port branches are laid first, then the stubs are joined to their mains. The
 * ids of what is laid gather in m_crossingPipes, whose refrigerant pipes may then be raised in
 * priority. Two reactor updates follow: stubs are tidied between them, and mains are merged after
 * the second.
 */
#include "heating/vrv/connect/OrvoVRVEquipConnectMainPipe.h"

#include "heating/equipment/mains/BranchPipes.h"
#include "kernel/containers/KyPushVar.h"
#include "platform/base/Numbers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

std::vector<CurveSegment> CoursesOf(const AcDbObjectIdArray& pipes) {
    std::vector<CurveSegment> courses;
    for (const AcDbObjectId id : pipes) {
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id))
            courses.push_back(CurveSegment::Line(pipe->GetStartPoint(), pipe->GetEndPoint()));
    }
    return courses;
}

// A pipe opened for write counts as changed, and is split at every pipe that ends on it.
void RaiseRefrigerantPipes(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        // Read access comes first, so that pipes of other systems are not touched by the write
        // below.
        if (const auto pipe = OpenForRead<KyDbHvacPipe>(id); !pipe || pipe->GetSystemName() != "冷媒")
            continue;
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
            pipe->SetPriority(pipe->GetPriority() + 1);
    }
}

// With no sidestep and no turn, lead and piece form one line to the connect point, so
// LayPortBranch counts the lead as a crossing pipe too.
bool RunsStraightOn(const Branch& branch) {
    return branch.lead.end.Equal3d(branch.PieceStart()) &&
           branch.leadDirection.isCodirectionalTo(branch.connectPoint - branch.lead.end, g_fZero);
}

}  // namespace

// The reactor splits the mains at their joints, so it must not run before all branches are laid.
void OrvoVRVEquipConnectMainPipe::ConnectEquipmentToMains() {
    const std::optional<VrvSelection> selection = SelectUnitsAndMains();
    if (!selection)
        return;
    const KyPushVar<bool> autoBreak(&g_bAutoBreak, true);
    const VrvRouter router(*selection, m_joints.Sizes());
    if (router.Connections().empty()) {
        acutPrintf("\n没有连接任何多联机设备!");
        return;
    }
    LayBranches(router, selection->mains);

    AcDbObjectIdArray stubIds;
    std::ranges::transform(router.Stubs(), std::back_inserter(stubIds), &GroupStub::id);
    // Kept as plain segments before the first update, because that update splits pipes, and an id
    // may then cover only part of its former length.
    const std::vector<CurveSegment> stubs = CoursesOf(stubIds), mains = CoursesOf(router.PlannedMains());
    KyReactors::GetCurDocReactor()->Update();
    for (const CurveSegment& stub : stubs)
        m_joints.TidyPairStub(stub);
    KyReactors::GetCurDocReactor()->Update();
    for (const CurveSegment& main : mains)
        m_joints.MergeConnectedRefrigerantPipes(main);
}

void OrvoVRVEquipConnectMainPipe::LayBranches(const VrvRouter& router, const AcDbObjectIdArray& mains) {
    const std::vector<SConnectMainPipeData>& connections = router.Connections();
    for (const SConnectMainPipeData& connection : connections)
        LayPortBranch(connection);
    for (const GroupStub& stub : router.Stubs())
        JoinStubToMain(stub);

    const auto atOneLevel = [](const Branch& a, const Branch& b) {
        return NT::IsEqual(a.connectPoint.z, b.connectPoint.z);
    };
    // Neighbours in the order of recording are compared: heights of 2800, 2800 and 3000 raise the
    // priorities, a single connection does not. Both loops above must be done by now, as they fill
    // m_crossingPipes.
    if (std::ranges::adjacent_find(connections, atOneLevel) != connections.end()) {
        RaiseRefrigerantPipes(m_crossingPipes);
        RaiseRefrigerantPipes(mains);
    }
}

// A branch that comes straight down onto its main has no room for a joint.
void OrvoVRVEquipConnectMainPipe::LayPortBranch(const SConnectMainPipeData& connection) {
    const auto main = OpenForWrite<KyDbHvacPipe>(connection.mainId);
    if (!main)
        return;
    const auto model = PortPipe(connection.port, SystemId::Refrigerant, main->GetMaterial());
    if (!connection.port.IsRefrigerant())
        model->SetPriority(main->GetPriority());
    const AcGePoint3d from = connection.PieceStart();
    // The site is found before the branch is drawn, since the branch has to end at the joint's
    // entry. Without a site it runs to the connect point itself.
    std::optional<JointSite> site;
    if (connection.needsJoint && !from.Equal2d(connection.connectPoint))
        site = m_joints.SiteFor(*main, connection.connectPoint, from, connection.source);

    const BranchPipes pipes = LayBranch(connection, *model, site ? site->entry : connection.connectPoint);
    m_crossingPipes.push_back(pipes.piece);
    if (RunsStraightOn(connection))
        m_crossingPipes.push_back(pipes.lead);
    if (site)
        m_crossingPipes.push_back(m_joints.PlaceBranchJoint(*main, *site, *model));
}

void OrvoVRVEquipConnectMainPipe::JoinStubToMain(const GroupStub& stub) {
    const SConnectMainPipeData& connection = stub.connection;
    const auto main = OpenForWrite<KyDbHvacPipe>(connection.mainId), pipe = OpenForWrite<KyDbHvacPipe>(stub.id);
    // Recorded before the checks, so that a stub without a joint can be raised as well. Its end
    // then stays at the connect point.
    m_crossingPipes.push_back(stub.id);
    if (!main || !pipe || !connection.needsJoint)
        return;
    const JointSite site = m_joints.SiteFor(*main, connection.connectPoint, connection.lead.start, connection.source);
    pipe->SetEndPoint(site.entry);
    const auto model = PortPipe(connection.port, SystemId::Refrigerant, main->GetMaterial());
    m_crossingPipes.push_back(m_joints.PlaceBranchJoint(*main, site, *model));
}
