#include "companions/waterpipe/MainsJig.h"

#include "kernel/network/Pipes.h"
#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/hvac/network/KyReactors.h"

namespace {

// How far apart the two pipes of a pair may lie.
constexpr double kWidestPair = 1000;

// The level pipes of the same system near a point. The pipe itself is open for write, and so not among them.
std::vector<Opened<KyDbHvacPipe>> MainsNear(const KyDbHvacPipe& pipe, const AcGePoint3d& point, double distance) {
    std::vector<Opened<KyDbHvacPipe>> mains;
    for (const AcDbObjectId id : KyReactors::FindEntByExtent2d(AcDbExtents::Around(point, distance))) {
        auto main = OpenForRead<KyDbHvacPipe>(id);
        if (main && main->GetSystemType() == pipe.GetSystemType() && !main->IsVertical())
            mains.push_back(std::move(main));
    }
    return mains;
}

Opened<KyDbHvacPipe> MainUnder(const KyDbHvacPipe& pipe, const AcGePoint3d& end) {
    for (auto& main : MainsNear(pipe, end, g_distZero)) {
        if (main->HitTestPoint(end) == KyDbPipeBase::Hit::Between)
            return std::move(main);
    }
    return {};
}

bool AreOneSide(const KyDbHvacPipe& first, const KyDbHvacPipe& second) {
    return IsReturnName(first.GetSystemName()) == IsReturnName(second.GetSystemName());
}

// Both pipes of a pair end abreast, and so on the same main. Moves the wrong one on to the main of its own side.
void MoveToOwnSide(KyDbHvacPipe& pipe, const AcGePoint3d& end) {
    const auto wrong = MainUnder(pipe, end);
    if (!wrong || AreOneSide(pipe, *wrong))
        return;
    std::optional<AcGePoint3d> nearest;
    for (const auto& main : MainsNear(pipe, end, kWidestPair)) {
        if (!AreOneSide(pipe, *main) || !main->GetFlowDirection().isParallelTo(wrong->GetFlowDirection(), g_distZero))
            continue;
        for (const AcGePoint3d& point : pipe.intersectWithPipe(*main, AcDb::kExtendThis)) {
            if (point.distanceTo(end) < (nearest ? nearest->distanceTo(end) : kWidestPair) && !pipe.EndsAt(point))
                nearest = point;
        }
    }
    if (nearest)
        HVAC::ChangePipePort(pipe, pipe.GetEndPoint().Equal3d(end), *nearest);
}

// A pipe joins the main on which it ends by having its priority. One of a pair never joins the other side.
void JoinMainUnder(KyDbHvacPipe& pipe, const AcGePoint3d& end, bool ofPair) {
    if (const auto main = MainUnder(pipe, end))
        pipe.SetPriority(main->GetPriority() + (ofPair && !AreOneSide(pipe, *main) ? 1 : 0));
}

}  // namespace

MainsJig::MainsJig(PipeSettings& settings) : m_settings(settings) {
    m_bEnd = true;
    m_bAutoMerge = false;
    m_arcOptions.Add("Line", "直线", [this] { SetDrawArc(false); });
    m_lineOptions.Add("Arc", "弧线", [this] { SetDrawArc(true); });
    for (Options* options : {&m_lineOptions, &m_arcOptions})
        options->Add("Undo", "撤销", [this] { UnDo(); });
    settings.OfferSizes(m_lineOptions);
}

void MainsJig::RefreshMultiPipeData() {
    m_aryPipeData.RemoveAll();
    for (const CString& name : m_settings.SystemNames()) {
        m_aryPipeData.Append({m_aryPipeData.IsEmpty() ? 0 : m_settings.spacing,
                              HVAC::GetPropPipeLayer(name, true, m_settings.system), m_settings.diameter,
                              m_settings.elevation, name, m_settings.material, m_settings.system});
    }
}

SelectStatus MainsJig::FromAnyPoint() {
    const auto start = AskPointOrOption(
        "指定起点", [this] { return m_settings.Summary(); },
        [this] {
            Options options;
            m_settings.OfferPipes(options);
            m_settings.OfferSizes(options);
            return options;
        });
    return start ? StartAt(start->atZ(m_settings.elevation * kMmPerMetre)) : SelectStatus::Cancel;
}

CString MainsJig::GetDragPrompt() const {
    return DragOptions().Prompt(IsDrawArc() ? "指定弧线另一端点" : "指定下一点");
}

SelectStatus MainsJig::DealDragKeyword(const CString& key) {
    DragOptions().Run(key);
    return SelectStatus::Keyword;
}

bool MainsJig::IsUseScalePan() const {
    return DrawSettingsOf(m_settings.system).showAngleDial;
}

// Heights come from the elevation alone, never from a pick.
void MainsJig::CalculatePipe(const AcGePoint3d& end) {
    m_ptCur.z = GetPtStart().z;
    OrvoDrawMultiPipeJig::CalculatePipe(end.atZ(m_ptCur.z));
}

void MainsJig::DealIntersectPipe(const AcDbObjectIdArray& pipes) {
    const bool ofPair = m_aryPipeData.Length() > 1;
    for (const AcDbObjectId id : pipes) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        if (!pipe)
            continue;
        if (ofPair) {
            for (const AcGePoint3d& end : {pipe->GetStartPoint(), pipe->GetEndPoint()})
                MoveToOwnSide(*pipe, end);
        }
        JoinMainUnder(*pipe, pipe->GetStartPoint(), ofPair);
        JoinMainUnder(*pipe, pipe->GetEndPoint(), ofPair);
    }
    if (DrawSettingsOf(m_settings.system).useBendBridge) {
        for (const AcDbObjectId id : pipes)
            HVAC::CreateBendBridge(id, HVAC::BridgeOver::SameName);
    }
}
