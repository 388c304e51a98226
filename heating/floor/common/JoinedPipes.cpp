#include "heating/floor/common/JoinedPipes.h"

#include <cmath>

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

namespace {

// A riser or a level change runs along its line too.
bool RunsAlongALine(const KyDbHvacPipe& pipe) {
    return IsStraightRun(pipe) || (pipe.IsVertical() && pipe.GetSweepAngle() == 0);
}

AcGePoint3d FarEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& end) {
    return pipe.GetStartPoint().Equal3d(end) ? pipe.GetEndPoint() : pipe.GetStartPoint();
}

// Between its ends or at one of them.
bool Holds(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    const AcGePoint3d start = pipe.GetStartPoint(), end = pipe.GetEndPoint();
    return RunsAlongALine(pipe) &&
           std::abs(start.distanceTo(point) + point.distanceTo(end) - start.distanceTo(end)) <= g_distZero;
}

// Where the run that leaves `from` through the pipe comes, before any branch, to `to`, as over the pieces that an
// earlier edit laid to the port: the pipes up to there go, and the one that holds `to` ends there.
bool TakeBackTo(KyDbHvacPipe& first, const AcGePoint3d& from, const AcGePoint3d& to) {
    AcDbObjectIdArray passed;
    AcGePoint3d at = from;
    for (AcDbObjectId id = first.objectId(); std::ranges::find(passed, id) == passed.end();) {
        const KyDbHvacPipe* pipe = id == first.objectId() ? &first : Peek<KyDbHvacPipe>(id);
        if (!pipe)
            return false;
        const AcGePoint3d far = FarEnd(*pipe, at);
        if (Holds(*pipe, to)) {
            if (to.Equal3d(far)) {
                passed.push_back(id);
            } else {
                const bool isFirst = id == first.objectId();
                const auto holding = OpenForWrite<KyDbHvacPipe>(isFirst ? AcDbObjectId() : id);
                if ((!isFirst && !holding) || !MoveEnd(isFirst ? first : *holding, at, to))
                    return false;
            }
            for (const AcDbObjectId erased : passed) {
                if (erased == first.objectId())
                    first.erase();
                else if (const auto gone = OpenForWrite<KyDbHvacPipe>(erased))
                    gone->erase();
            }
            return true;
        }
        passed.push_back(id);
        AcDbObjectIdArray next = PipesEndingAt(far);
        std::erase(next, id);
        if (next.size() != 1)
            return false;
        id = next.front();
        at = far;
    }
    return false;
}

}  // namespace

void FollowPoint(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (from.Equal3d(to))
        return;
    for (const AcDbObjectId id : pipes) {
        const auto pipe = OpenForWrite<KyDbHvacPipe>(id);
        if (!pipe || !pipe->EndsAt(from))
            continue;
        if (pipes.size() > 1)
            BridgeEnd(*pipe, from, to);
        else
            FollowEnd(*pipe, from, to);
        return;
    }
}

void FollowEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    const bool onItsLine =
        RunsAlongALine(pipe) &&
        (to - from).crossProduct((pipe.GetEndPoint() - pipe.GetStartPoint()).normal()).length() <= g_distZero;
    if ((onItsLine && MoveEnd(pipe, from, to)) || TakeBackTo(pipe, from, to))
        return;
    if (!onItsLine) {
        BridgeEnd(pipe, from, to);
        return;
    }
    // Past its far end: the pipe goes, and what it joined there follows in its place.
    const AcGePoint3d far = FarEnd(pipe, from);
    AcDbObjectIdArray beyond = PipesEndingAt(far);
    std::erase(beyond, pipe.objectId());
    if (beyond.empty() && !to.Equal3d(far)) {
        if (pipe.GetStartPoint().Equal3d(from))
            pipe.SetStartPoint(to);
        else
            pipe.SetEndPoint(to);
        return;
    }
    pipe.erase();
    FollowPoint(beyond, far, to);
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
