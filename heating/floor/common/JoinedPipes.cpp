#include "heating/floor/common/JoinedPipes.h"

#include "heating/floor/common/CoilPipes.h"
#include "platform/hvac/network/ConnectionTable.h"

bool IsStraightRun(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Ordinary && pipe.GetSweepAngle() == 0 && pipe.HasLength();
}

AcDbObjectIdArray PipesEndingAt(const AcGePoint3d& point) {
    AcDbObjectIdArray ids;
    for (const KyDbHvacPipe* pipe : EntitiesAt<KyDbHvacPipe>(WorkingDatabase(), point)) {
        if (pipe->EndsAt(point))
            ids.push_back(pipe->objectId());
    }
    return ids;
}

bool MoveEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    const bool atStart = pipe.GetStartPoint().Equal3d(from);
    const AcGePoint3d other = atStart ? pipe.GetEndPoint() : pipe.GetStartPoint();
    if ((other - to).dotProduct(other - from) <= g_distZero * g_distZero)
        return false;
    if (atStart)
        pipe.SetStartPoint(to);
    else
        pipe.SetEndPoint(to);
    return true;
}

void FollowEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (IsStraightRun(pipe)) {
        const AcGeVector3d along = (pipe.GetEndPoint() - pipe.GetStartPoint()).normal();
        if ((to - from).crossProduct(along).length() <= g_distZero) {
            MoveEnd(pipe, from, to);
            return;
        }
    }
    BridgeEnd(pipe, from, to);
}

void BridgeEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (from.Equal3d(to))
        return;
    const AcGePoint3d level = to.atZ(from.z);
    if (!level.Equal3d(to))
        AddToCurrentSpace(LevelChangeLike(pipe, to, level));
    AcGePoint3dArray course = {level, from};
    const std::vector<AcGeVector3d> leaving = pipe.GetDirectionsFrom(from);
    if (const AcGeVector3d out = leaving.empty() ? AcGeVector3d() : leaving.front().inPlan(); !out.isZeroLength()) {
        const AcGeVector3d direction = out.normal();
        course.insert(course.begin() + 1, level + direction * (from - level).dotProduct(direction));
    }
    for (size_t i = 0; i + 1 < course.size(); ++i) {
        if (!course[i].Equal3d(course[i + 1]))
            AddToCurrentSpace(PieceLike(pipe, CurveSegment::Line(course[i], course[i + 1])));
    }
}
