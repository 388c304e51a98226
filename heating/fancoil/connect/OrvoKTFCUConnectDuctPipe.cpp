#include "heating/fancoil/connect/OrvoKTFCUConnectDuctPipe.h"

#include "heating/equipment/PlacedUnit.h"
#include "heating/equipment/mains/BranchPipes.h"
#include "heating/fancoil/connect/UnitSelection.h"
#include "kernel/network/Ducts.h"
#include "kernel/nt/NT.h"
#include "platform/hvac/Hvac.h"

namespace {

using Factory = OrvoDuctFittingFactory;

constexpr int kPlainFitting = 0;
constexpr double kTeeRadiusRatio = 1;

AcDbObjectIdArray FittingsOf(AcDbObjectId duct) {
    const auto* found = Peek<KyDbHvacDuct>(duct);
    return found ? found->GetConnectEnt(KyDbHvacDuctFitting::desc()) : AcDbObjectIdArray();
}

// The end of the first duct to the nearer end of the second. `between` is the piece that this took, if any.
bool JoinEnds(AcDbObjectId firstId, AcDbObjectId secondId, AcDbObjectId& between) {
    const auto first = OpenForWrite<KyDbHvacDuct>(firstId), second = OpenForWrite<KyDbHvacDuct>(secondId);
    const AcGePoint3d& point = first->GetEndPoint();
    const bool atEnd = second->GetEndPoint().distanceTo(point) < second->GetStartPoint().distanceTo(point);
    return OrvoDuctConnectTwoDuct(first.get(), second.get(), true, atEnd, {}).AutoConnectDuct(between, true);
}

// An offset shortens the piece. When it needs more room than that has, all is taken away again.
bool JoinLeadToPiece(AcDbObjectId lead, AcDbObjectId piece) {
    const AcGeVector3d direction = Peek<KyDbHvacDuct>(piece)->GetFlowDirection();
    AcDbObjectId between;
    const bool joined = JoinEnds(lead, piece, between);
    if (const auto rest = OpenForRead<KyDbHvacDuct>(piece);
        joined && rest && rest->GetFlowDirection().IsSameDirection(direction))
        return true;
    for (const AcDbObjectId id : {lead, between, piece})
        NT::Erase(id);
    return false;
}

// The branch of a tee that the main already has there.
AcDbObjectId BranchAt(AcDbObjectId main, const AcGePoint3d& junction, AcDbObjectId except) {
    for (const AcDbObjectId id : KyReactors::HitEntByExtent2d(junction)) {
        const auto* tee = Peek<KyDbHvacDuctFitting>(id);
        if (!tee || tee->GetFittingType() != FittingType::Tee || !tee->GetLocation().Equal2d(junction))
            continue;
        const AcDbObjectIdArray ducts = tee->GetConnectEnt(KyDbHvacDuct::desc());
        for (const AcDbObjectId duct : ducts) {
            if (std::ranges::count(ducts, main) && duct != except && !Factory::IsParallelDuct(main, duct))
                return duct;
        }
    }
    return {};
}

}  // namespace

void OrvoKTFCUConnectDuctPipe::ConnectEquipmentToDucts() {
    const auto selection = SelectUnitsWithMains(KyDbHvacDuct::kDxfName, "风管");
    if (!selection)
        return;
    m_mains.emplace(m_mainIds = selection->mains);
    for (const Job& job : FindJobs(selection->units)) {
        if (!Connect(job))
            ReportPort(*job.unit, job.port, "无法连到风管");
    }
}

// The port farthest beyond a duct takes its end, so that the others find it long enough for a tee.
std::vector<OrvoKTFCUConnectDuctPipe::Job> OrvoKTFCUConnectDuctPipe::FindJobs(const AcDbObjectIdArray& units) const {
    std::vector<Job> jobs;
    for (const AcDbObjectId id : units) {
        const KyDbHvacPipeEquipment& unit = *Peek<KyDbHvacPipeEquipment>(id);
        for (PortSet ports = FreePortsOf(unit); DuctPort & port : ports.ductPorts) {
            port.minLength = std::max(port.minLength, 1.0);  // the lead must have a direction
            const CurveSegment lead = LeadOf(unit, port);
            if (const AcDbObjectId main = m_mains->Nearest(lead.end, port.systemName)) {
                const CurveSegment& course = m_mains->CourseOf(main);
                jobs.push_back({&unit, port, lead, std::round(course.DistanceTo(FootOnMain(course, lead.end)))});
            } else {
                ReportPort(unit, port, "没有找到同名的风管");
            }
        }
    }
    std::ranges::stable_sort(jobs, std::greater(), &Job::overshoot);
    return jobs;
}

bool OrvoKTFCUConnectDuctPipe::Connect(const Job& job) {
    const AcDbObjectId mainId = m_mains->Nearest(job.lead.end, job.port.systemName);
    auto main = OpenForWrite<KyDbHvacDuct>(mainId);
    const auto route = main ? PlanDuctRoute(job.port, job.lead, *main) : std::nullopt;
    if (!route)
        return false;
    const CString material = main->GetMaterial();
    main.close();

    const auto add = [&](const CurveSegment& course) {
        auto duct = PortDuct(job.port, course.start, course.end);
        duct->SetMaterial(material);
        if (duct->IsVertical())
            duct->SetNormal(job.lead.start.Equal2d(job.lead.end) ? job.unit->GetPlacement().yAxis
                                                                 : job.lead.start - job.lead.end);
        return AddToCurrentSpace(std::move(duct));
    };
    const AcDbObjectId lead = add(route->lead), last = route->piece ? add(*route->piece) : lead;
    if (last != lead && !JoinLeadToPiece(lead, last))
        return false;
    AcDbObjectId between;
    const bool joined = route->toEnd ? JoinEnds(last, mainId, between) : BranchOff(mainId, last, route->Last().end);

    KyReactors::GetCurDocReactor()->Update();
    for (const AcDbObjectId duct : {lead, last, between})
        HVAC::AddFlange(FittingsOf(duct));
    return joined;
}

// A cross may cut the main in two, and the new half is a main as well.
bool OrvoKTFCUConnectDuctPipe::BranchOff(AcDbObjectId main, AcDbObjectId branch, const AcGePoint3d& junction) {
    const AcGePoint3d upstream = Peek<KyDbHvacDuct>(main)->GetStartPoint();
    const AcDbObjectId opposite = BranchAt(main, junction, branch);
    Factory::Fitting fitting;
    // CreateTee would erase a branch that is shorter than the tee, and so part the tee from the unit.
    if (!opposite && Peek<KyDbHvacDuct>(main)->HitTestPoint(junction) == KyDbPipeBase::Hit::Between)
        return Factory().GetCreateTee(junction, upstream, fitting, kPlainFitting, kTeeRadiusRatio);
    if (!opposite)
        return Factory().CreateTee({main, branch}, main, upstream, fitting, kPlainFitting, kTeeRadiusRatio);
    if (!Factory().CreateCross({main, opposite, branch}, main, upstream, fitting, kPlainFitting))
        return false;
    KyReactors::GetCurDocReactor()->Update();
    std::ranges::copy_if(fitting->GetConnectEnt(KyDbHvacDuct::desc()), std::back_inserter(m_mainIds),
                         [&](AcDbObjectId id) { return id != main && Factory::IsParallelDuct(main, id); });
    m_mains.emplace(m_mainIds);
    return true;
}
