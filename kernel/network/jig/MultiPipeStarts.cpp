// Where the pipes of OrvoDrawMultiPipeJig start and end: anywhere, at risers, on pipes or at their ends.

#include "kernel/network/Members.h"
#include "kernel/network/jig/OrvoDrawMultiPipeJig.h"
#include "kernel/network/pipes/PipeEditing.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/drawing/Open.h"

namespace {

// Factor on the riser's radius in CalRiserAssPipe. The part above 1 keeps the circle on which pipe
// and riser are joined outside the riser's own outline.
constexpr double kRiserClearance = 1.1;  // in radii

// Statuses other than Normal can pass as well, so callers must cope with an empty selection.
bool IsPick(SelectStatus status) {
    return status != SelectStatus::Cancel && status != SelectStatus::Keyword;
}

// Where the pipe leaves a circle around the riser; its start when it does not touch that circle.
AcGePoint3d LeavingPoint(const KyDbHvacPipe& pipe, const AcGePoint3d& center, double radius) {
    // A path that passes the riser can cross the circle twice; the crossing nearest to the pipe's
    // end is the one where it finally leaves. With the circle's centre at (0,0), radius 80 and a
    // pipe from (-500,0) to (1000,0), that is (80,0), not (-80,0). The crossing is found in plan,
    // so the level of the pipe's start is put back.
    const AcGePoint3dArray crossings = Intersect(pipe.path(), CurveSegment::Arc(center, radius, 0, kTwoPi),
                                                 AcDb::kOnBothOperands, AcGePlane::kXYPlane);
    return NearestInPlan(crossings, pipe.GetEndPoint()).value_or(pipe.GetStartPoint()).atZ(pipe.GetStartPoint().z);
}

// The added link keeps the riser's own direction. A riser running from 0 up to 3000 that is
// extended up to 3500 gets a link 3000 to 3500 after its end; extended down to -500, it gets one
// from -500 to 0 before its start. A falling riser swaps the two cases.
void ExtendRiser(KyHvacMultiPipe& preview, AcDbObjectId id, const AcGePoint3d& target, bool upwards) {
    const auto riser = OpenForRead<KyDbHvacPipe>(id);
    if (!riser)
        return;
    const bool rises = riser->GetEndPoint().z - riser->GetStartPoint().z > g_fZero;
    if (rises == upwards)
        preview.AddLink(*riser, riser->GetEndPoint(), target);
    else
        preview.AddLink(*riser, target, riser->GetStartPoint());
}

}  // namespace

SelectStatus OrvoDrawMultiPipeJig::DealLayoutType() {
    switch (m_nLayoutType) {
        case LayoutType::Riser: return FromRiser();
        case LayoutType::OnPipe: return FromOnPipe();
        case LayoutType::PipePort: return FromPipePort();
        default: return FromAnyPoint();
    }
}

// The vertex must go in first, because CreateNewCurPipe places the new pipes at the last vertex.
SelectStatus OrvoDrawMultiPipeJig::StartAt(const AcGePoint3d& point) {
    m_aryVertex.push_back(point);
    CreateNewCurPipe();
    return SelectStatus::Normal;
}

// The start of the pipe whose record has the smallest offset.
AcGePoint3d OrvoDrawMultiPipeJig::NearestToPath(const AcGePoint3dArray& starts) const {
    // Offsets count by size, not side, and a tie keeps the earlier record: with -200, 0 and 200
    // the second start wins, with -150 and 150 the first. An empty list gives the origin.
    int best = 0;
    for (int i = 1; i < std::min<int>(starts.size(), m_aryPipeData.Length()); ++i) {
        if (std::abs(m_aryPipeData[best].m_dOffset) - std::abs(m_aryPipeData[i].m_dOffset) > g_fZero)
            best = i;
    }
    return starts.empty() ? AcGePoint3d() : starts[best];
}

SelectStatus OrvoDrawMultiPipeJig::FromAnyPoint() {
    AcGePoint3d point;
    const SelectStatus status = OrvoSelect::GetInstance()->SelectPoint("\n选择起始点", point);
    if (status != SelectStatus::Normal)
        return status;
    // The picked height is dropped in favour of the first record's level; without records the pick
    // is used as it is.
    return StartAt(m_aryPipeData.IsEmpty() ? point : point.atZ(m_aryPipeData[0].Level()));
}

SelectStatus OrvoDrawMultiPipeJig::FromRiser() {
    m_aryRiser.RemoveAll();
    AcDbObjectIdArray ids;
    if (const SelectStatus status = SelectRiser(ids); !IsPick(status))
        return status;
    AcGePoint3dArray locations;
    for (const AcDbObjectId id : ids) {
        // A riser that does not open is left out of both lists, so their indexes stay in step.
        if (const auto riser = OpenForRead<KyDbHvacPipe>(id)) {
            m_aryRiser.Append(SMultiRiserData::Of(*riser));
            locations.push_back(riser->GetLocation());
        }
    }
    return StartAt(NearestToPath(locations));
}

SelectStatus OrvoDrawMultiPipeJig::FromOnPipe() {
    m_aryLeads.RemoveAll();
    AcDbObjectIdArray pipes;
    AcGePoint3dArray picks;
    if (const SelectStatus status = SelectPipe(pipes, picks); !IsPick(status))
        return status;
    for (const AcDbObjectId id : pipes)
        m_aryLeads.Append({id});
    return StartAt(NearestToPath(picks));
}

SelectStatus OrvoDrawMultiPipeJig::FromPipePort() {
    m_aryLeads.RemoveAll();
    AcDbObjectIdArray pipes;
    AcGePoint3dArray picks;
    const SelectStatus status = SelectPipe(pipes, picks);
    return IsPick(status) ? StartAtPorts(pipes, picks) : status;
}

// Appends to m_aryLeads without clearing it, so the caller must have emptied it.
SelectStatus OrvoDrawMultiPipeJig::StartAtPorts(const AcDbObjectIdArray& pipes, const AcGePoint3dArray& picks) {
    AcGePoint3dArray ports;
    for (size_t i = 0; i < std::min({pipes.size(), picks.size(), static_cast<size_t>(m_aryPipeData.Length())}); ++i) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(pipes[i]);
        // A pipe that does not open still takes its place in both lists, with its pick as the
        // port, so that later leads keep their index.
        const bool atEnd = !pipe || IsEndNearer(*pipe, picks[i]);
        m_aryLeads.Append({pipes[i], atEnd});
        ports.push_back(pipe ? EndOf(*pipe, atEnd) : picks[i]);
    }
    return StartAt(NearestToPath(ports));
}

bool OrvoDrawMultiPipeJig::SortSelectEnt(AcDbObjectIdArray& pipes) const {
    AcDbObjectIdArray sorted;
    for (const SMultiPipeData& record : m_aryPipeData) {
        const auto match = std::ranges::find_if(pipes, [&](AcDbObjectId id) {
            const auto pipe = OpenForRead<KyDbHvacPipe>(id);
            return pipe && pipe->GetSystemName() == record.m_strSysName;
        });
        if (match != pipes.end()) {
            sorted.push_back(*match);
            // A matched pipe leaves the candidates, so two records with the same system name get
            // two different pipes. A record without a match leaves no gap in the result; the size
            // compared at the end tells the caller.
            pipes.erase(match);
        }
    }
    pipes = std::move(sorted);
    return std::ssize(pipes) == m_aryPipeData.Length();
}

void OrvoDrawMultiPipeJig::CalRiserAssPipe() {
    for (int i = 0; i < std::min(PipeCount(), m_aryRiser.Length()); ++i) {
        KyDbHvacPipe& pipe = m_pMultiPipe->m_lstCurPipe[i];
        const SMultiRiserData& riser = m_aryRiser[i];
        const double symbolRadius =
            KyDbGetPrintScale() * DrawSettingsOf(m_aryPipeData[i].m_nSysType).riserPlanDiameter / 2;
        // With a riser radius of 50 and a symbol radius of 150 the circle has radius 205. If the
        // riser stands 400 from the start of the path, 400 is used instead.
        const double radius =
            std::max(riser.m_dRadius * kRiserClearance + symbolRadius, riser.m_ptLocation.Distance2d(GetPtStart()));
        if (radius <= g_fZero)
            continue;

        const AcGePoint3d point = LeavingPoint(pipe, riser.m_ptLocation, radius);
        const double level = riser.Reach(point.z);
        // A pipe that does not run straight towards or away from the riser starts on the circle,
        // with a link at the riser's level and a bend up or down to the pipe. One that does needs
        // no sideways link, just a longer riser when the levels differ.
        if (!pipe.GetFlowDirection().isParallelTo((point - riser.m_ptLocation).inPlan(), kMemberTol)) {
            pipe.SetStartPoint(point);
            m_pMultiPipe->AddLink(pipe, riser.m_ptLocation.atZ(level), point.atZ(level));
            m_pMultiPipe->CreateBuckleBend(pipe, point.atZ(level), point);
        } else if (std::abs(level - point.z) > g_fZero) {
            ExtendRiser(*m_pMultiPipe, riser.m_idRiser, pipe.GetStartPoint(), point.z > level);
        }
    }
}

void OrvoDrawMultiPipeJig::CalLeadsFromPipe(bool trimLeads) {
    for (int i = 0; i < std::min(PipeCount(), m_aryLeads.Length()); ++i) {
        const auto lead = OpenForRead<KyDbHvacPipe>(m_aryLeads[i].m_idPipe);
        if (!lead)
            continue;
        KyDbHvacPipe& pipe = m_pMultiPipe->m_lstCurPipe[i];
        // The preview works on a clone that is thrown away, so moving the cursor leaves the
        // drawing's leads alone. The same happens when the lead cannot be opened for writing: the
        // new pipe is still fitted to it.
        if (trimLeads && lead->upgradeOpen() == Acad::eOk)
            JoinLead(*lead, m_aryLeads[i].m_bEndPort, pipe);
        else
            JoinLead(*lead->clone(), m_aryLeads[i].m_bEndPort, pipe);
    }
}

void OrvoDrawMultiPipeJig::JoinLead(KyDbHvacPipe& lead, bool atEnd, KyDbHvacPipe& pipe) {
    if (IsStraight(pipe) && IsStraight(lead) && AreParallel(pipe, lead))
        return ConnectParalPipe(lead, pipe, m_nLayoutType == LayoutType::PipePort, atEnd);
    // Without a crossing in plan neither pipe is changed.
    const auto start = NearestInPlan(CrossingsInPlan(pipe.path(), lead.path()), GetPtStart());
    if (!start)
        return;
    HVAC::ChangePipeStart(pipe, *start);

    if (m_nLayoutType == LayoutType::PipePort) {
        // The lead keeps its level and the bend takes up the difference: a lead at 3000 and a pipe
        // at 2800 meet in plan, and the bend runs from 3000 to 2800.
        const AcGePoint3d port = start->atZ(EndOf(lead, atEnd).z);
        HVAC::ChangePipePort(lead, atEnd, port);
        m_pMultiPipe->CreateBuckleBend(pipe, port, *start);
    } else if (const auto tap = m_nLayoutType == LayoutType::OnPipe ? PointInPlumb(lead, *start) : std::nullopt) {
        if (!Holds(lead, *tap))
            HVAC::ExtenPipeToPt(lead, *tap);
        m_pMultiPipe->CreateBuckleBend(pipe, *tap, *start);
    }
}

void OrvoDrawMultiPipeJig::LinkToRiser() {
    AcDbObjectIdArray ids;
    if (SelectRiser(ids) != SelectStatus::Normal)
        return;
    // Drops the corner pieces previewed for the next segment; DoOK would otherwise commit them
    // along with the links made here.
    m_pMultiPipe->m_lstExtraEnt.clear();
    for (size_t i = 0; i < std::min(ids.size(), m_pMultiPipe->m_lstLastPipe.size()); ++i) {
        KyDbHvacPipe& pipe = m_pMultiPipe->m_lstLastPipe[i];
        pipe.SetSweepAngle(0);
        const auto riser = OpenForRead<KyDbHvacPipe>(ids[i]);
        const auto abreast = riser ? PointAbreast(pipe, riser->GetLocation(), pipe.GetFlowDirection()) : std::nullopt;
        if (!abreast)
            continue;
        const AcGePoint3d end = abreast->atZ(pipe.GetEndPoint().z);
        // Taken from the riser just selected, since m_aryRiser holds those at the start of the
        // pass.
        const double level = SMultiRiserData::Of(*riser).Reach(end.z);
        pipe.SetEndPoint(end);
        m_pMultiPipe->AddLink(pipe, end.atZ(level), riser->GetLocation().atZ(level));
        m_pMultiPipe->CreateBuckleBend(pipe, end, end.atZ(level));
    }
    DoOK();
}
