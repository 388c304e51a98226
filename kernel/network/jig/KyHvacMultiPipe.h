#pragma once

#include "platform/base/Export.h"
#include "platform/hvac/members/KyDbHvacPipe.h"
#include "platform/hvac/preview/KyMyPipeEntAndScalePan.h"

// The preview of OrvoDrawMultiPipeJig: the pipes that are not in the drawing yet.
class TALMIRO_EXPORT KyHvacMultiPipe : public KyMyPipeEntAndScalePan {
    DB_CLASS(KyHvacMultiPipe)

    // Hands the pending pipes and the extra pieces over to the drawing, and appends their ids.
    void CommitPending(AcDbObjectIdArray& pipeIds, AcDbObjectIdArray& extraIds);
    // The pending pipes alone.
    AcDbObjectIdArray CommitPendingPipes();

    // Extra pieces, made like the given pipe; none between points that coincide. The first is straight, the second
    // joins two levels.
    void AddLink(const KyDbHvacPipe& like, const AcGePoint3d& from, const AcGePoint3d& to);
    void CreateBuckleBend(const KyDbHvacPipe& like, const AcGePoint3d& from, const AcGePoint3d& to);

    void Explode2d(EntityList& parts) const override;

    std::vector<KyDbHvacPipe> m_lstLastPipe;  // pending: the last finished segment, which waits for its corner
    std::vector<KyDbHvacPipe> m_lstCurPipe;   // following the cursor
    std::vector<KyDbHvacPipe> m_lstExtraEnt;  // of the current corner or start
    AcDbObjectIdArray m_idsExtra;             // those committed so far
    std::optional<CurveSegment> m_centerLine;
};
