/*
 * Holds the pipes of a drag in memory, shows them as clones, and puts them into the drawing when
 * they are committed. Committing empties the list concerned, so its pipes cannot be added twice.
 * Corner pieces come from AddLink, which CreateBuckleBend also uses before it restyles the piece
 * for a change of level.
 */
#include "kernel/network/jig/KyHvacMultiPipe.h"

#include <utility>

#include "platform/catalog/DrawSettings.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/drawing/Entities.h"

DB_DEFINE_BASE_CLASS(KyHvacMultiPipe, KyMyPipeEntAndScalePan)

namespace {

AcDbObjectIdArray Commit(std::vector<KyDbHvacPipe>& pipes) {
    AcDbObjectIdArray ids;
    // Pipes without length are dropped here, so the ids may be fewer than the pipes and need not
    // match them by index.
    for (const KyDbHvacPipe& pipe : std::exchange(pipes, {})) {
        if (pipe.HasLength())
            ids.push_back(AddToCurrentSpace(pipe.clone()));
    }
    return ids;
}

}  // namespace

void KyHvacMultiPipe::CommitPending(AcDbObjectIdArray& pipeIds, AcDbObjectIdArray& extraIds) {
    std::ranges::copy(CommitPendingPipes(), std::back_inserter(pipeIds));
    for (const AcDbObjectId id : Commit(m_lstExtraEnt)) {
        extraIds.push_back(id);
        m_idsExtra.push_back(id);
    }
}

AcDbObjectIdArray KyHvacMultiPipe::CommitPendingPipes() {
    return Commit(m_lstLastPipe);
}

void KyHvacMultiPipe::AddLink(const KyDbHvacPipe& like, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (from.Equal3d(to))
        return;
    KyDbHvacPipe& link = m_lstExtraEnt.emplace_back(*like.clone());
    link.SetStartPoint(from);
    link.SetEndPoint(to);
    // The copied pipe may be an arc, but a link is always straight.
    link.SetSweepAngle(0);
    if (!link.IsVertical())
        link.SetPipeType(PipeType::Ordinary);
}

void KyHvacMultiPipe::CreateBuckleBend(const KyDbHvacPipe& like, const AcGePoint3d& from, const AcGePoint3d& to) {
    // Pieces without a height difference leave here, because back() below must be the piece that
    // AddLink has just made.
    if (std::abs(from.z - to.z) <= g_distZero)
        return;
    AddLink(like, from, to);
    KyDbHvacPipe& bend = m_lstExtraEnt.back();
    const SHvacDrawSetData& settings = DrawSettingsOf(bend.GetSystemType());
    bend.SetPipeType(PipeType::LevelChange);
    bend.SetVertPipeType(settings.vertPipeType);
    bend.SetRiserPlanDiameter(settings.riserPlanDiameter);
    HVAC::GetPropBucklebendLayer(bend.GetSystemName(), true, bend.GetSystemType()).SetTo(bend);
}

void KyHvacMultiPipe::Explode2d(EntityList& parts) const {
    KyMyPipeEntAndScalePan::Explode2d(parts);
    for (const auto* pipes : {&m_lstLastPipe, &m_lstCurPipe, &m_lstExtraEnt}) {
        for (const KyDbHvacPipe& pipe : *pipes)
            parts.push_back(pipe.clone());
    }
    if (m_centerLine)
        parts.push_back(MakeCurve(*m_centerLine));
}
