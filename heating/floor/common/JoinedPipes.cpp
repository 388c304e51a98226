/*
 * Keeps pipes joined to a point that moves, by editing the working drawing directly. FollowPoint
 * hands a lone pipe to FollowEnd, which tries to move its end, then to take its run back, and
 * otherwise lays a bridge or calls GivePlace, which passes the move on to the pipes beyond.
 * FollowApart wraps such a move in a snapshot and undoes it where the result joins or covers the
 * wrong thing. Pipes count as joined when their ends coincide, so each step must leave an end
 * exactly at the target.
 */
#include "heating/floor/common/JoinedPipes.h"

#include <cmath>
#include <set>

#include "heating/floor/common/CoilPipes.h"
#include "platform/hvac/network/ConnectionTable.h"

bool IsStraightRun(const KyDbHvacPipe& pipe) {
    return pipe.GetPipeType() == PipeType::Ordinary && pipe.GetSweepAngle() == 0 && pipe.HasLength();
}

AcDbObjectIdArray PipesEndingAt(const AcGePoint3d& point) {
    AcDbObjectIdArray ids;
    for (const KyDbHvacPipe* pipe : EntitiesAt<KyDbHvacPipe>(WorkingDatabase(), point)) {
        // Drops pipes that merely pass through the point.
        if (pipe->EndsAt(point))
            ids.push_back(pipe->objectId());
    }
    return ids;
}

bool MoveEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    // An end must lie at `from`: where the start does not, the end point is the one that moves.
    const bool atStart = pipe.GetStartPoint().Equal3d(from);
    const AcGePoint3d other = atStart ? pipe.GetEndPoint() : pipe.GetStartPoint();
    // Compares the directions from the fixed end to the new and the old place. With the fixed end
    // at 0 and the other at 100, a move to 40 gives 4000 and goes ahead; a move to 0 or to -40
    // gives 0 or -4000 and is refused.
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
    // The way over the point is as long as the pipe only if the point lies on it. On a pipe from 0
    // to 100, a point at 30 gives 30 + 70 - 100 = 0, but one at 120 gives 120 + 20 - 100 = 40.
    const AcGePoint3d start = pipe.GetStartPoint(), end = pipe.GetEndPoint();
    return RunsAlongALine(pipe) &&
           std::abs(start.distanceTo(point) + point.distanceTo(end) - start.distanceTo(end)) <= g_distZero;
}

bool OnLineOf(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    // The cross product with a unit vector is the distance from the endless line, so points beyond
    // the ends count too.
    const AcGeVector3d along = (pipe.GetEndPoint() - pipe.GetStartPoint()).normal();
    return RunsAlongALine(pipe) && (point - pipe.GetStartPoint()).crossProduct(along).length() <= g_distZero;
}

// In plan in the box of the points, as the pieces are that a move between them laid.
bool AllWithin(const AcDbObjectIdArray& pipes, const KyDbHvacPipe& first, const AcGePoint3dArray& corners) {
    AcDbExtents box;
    for (const AcGePoint3d& corner : corners)
        box.addPoint(corner);
    box = box.expandedBy(g_distZero);
    return std::ranges::all_of(pipes, [&](AcDbObjectId id) {
        const KyDbHvacPipe* pipe = id == first.objectId() ? &first : Peek<KyDbHvacPipe>(id);
        return pipe && box.contains2d(pipe->GetStartPoint()) && box.contains2d(pipe->GetEndPoint());
    });
}

// Where the run that leaves `from` through the pipe comes, before any branch, to `to`, as over the pieces that an
// earlier edit laid to the port: the pipes up to there go, and the one that holds `to` ends there. So too where it
// comes, within the box of `from`, `to` and there, onto a straight pipe on whose line `to` lies: that one reaches it.
bool TakeBackTo(KyDbHvacPipe& first, const AcGePoint3d& from, const AcGePoint3d& to) {
    // Pipes are only noted during the walk and erased once `to` is reached, so a walk that fails
    // changes nothing.
    AcDbObjectIdArray passed;
    const auto erasePassed = [&] {
        for (const AcDbObjectId erased : passed) {
            if (erased == first.objectId())
                first.erase();
            else if (const auto gone = OpenForWrite<KyDbHvacPipe>(erased))
                gone->erase();
        }
        return true;
    };
    AcGePoint3d at = from;
    // Ends when a pipe comes up a second time, as in a closed loop.
    for (AcDbObjectId id = first.objectId(); std::ranges::find(passed, id) == passed.end();) {
        const bool isFirst = id == first.objectId();
        const KyDbHvacPipe* pipe = isFirst ? &first : Peek<KyDbHvacPipe>(id);
        if (!pipe)
            return false;
        const AcGePoint3d far = FarEnd(*pipe, at);
        if (Holds(*pipe, to)) {
            if (to.Equal3d(far)) {
                passed.push_back(id);
            } else {
                // The first pipe is already open through the reference, so only a later one is
                // opened here.
                const auto holding = OpenForWrite<KyDbHvacPipe>(isFirst ? AcDbObjectId() : id);
                if ((!isFirst && !holding) || !MoveEnd(isFirst ? first : *holding, at, to))
                    return false;
            }
            return erasePassed();
        }
        // The first pipe is left out because FollowEnd has already tried to move it along its own
        // line. Example: from (0,0) the first pipe goes to (0,50) and the next on to (200,50). For
        // `to` at (-20,50) the next pipe is lengthened by 20 and the first is erased.
        if (!isFirst && OnLineOf(*pipe, to) && AllWithin(passed, first, {from, to, at})) {
            const auto holding = OpenForWrite<KyDbHvacPipe>(id);
            if (holding && MoveEnd(*holding, at, to))
                return erasePassed();
        }
        passed.push_back(id);
        AcDbObjectIdArray next = PipesEndingAt(far);
        std::erase(next, id);
        // No further pipe is a dead end and more than one is a branch; the run cannot be taken
        // back past either.
        if (next.size() != 1)
            return false;
        id = next.front();
        at = far;
    }
    return false;
}

// The pipes of the working drawing as they lie, so that a change to them can be taken back.
class PipesAsTheyLie {
public:
    PipesAsTheyLie() {
        for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(KyDbHvacPipe::desc())) {
            if (const KyDbHvacPipe* pipe = Peek<KyDbHvacPipe>(id))
                m_ends.emplace(id, std::pair(pipe->GetStartPoint(), pipe->GetEndPoint()));
        }
    }

    // Added or moved since, and not erased.
    AcDbObjectIdArray Changed() const {
        AcDbObjectIdArray changed;
        for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(KyDbHvacPipe::desc())) {
            const KyDbHvacPipe* pipe = Peek<KyDbHvacPipe>(id);
            const auto was = m_ends.find(id);
            if (!pipe)
                continue;
            if (was == m_ends.end() || !was->second.first.Equal3d(pipe->GetStartPoint()) ||
                !was->second.second.Equal3d(pipe->GetEndPoint()))
                changed.push_back(id);
        }
        return changed;
    }

    void TakeBack() const {
        // A pipe known from before is swapped for a null id, so only those added since are erased.
        for (const AcDbObjectId id : WorkingDatabase().entitiesOfClass(KyDbHvacPipe::desc())) {
            if (const auto added = OpenForWrite<KyDbHvacPipe>(m_ends.contains(id) ? AcDbObjectId() : id))
                added->erase();
        }
        for (const auto& [id, ends] : m_ends) {
            // Opens erased pipes as well, since a move may have erased some that must come back.
            const auto pipe = OpenForWrite<KyDbHvacPipe>(id, true);
            if (!pipe)
                continue;
            if (pipe->isErased())
                pipe->erase(false);
            if (!pipe->GetStartPoint().Equal3d(ends.first))
                pipe->SetStartPoint(ends.first);
            if (!pipe->GetEndPoint().Equal3d(ends.second))
                pipe->SetEndPoint(ends.second);
        }
    }

private:
    // Only the ends are recorded. A move that changed anything else about an existing pipe would
    // be neither noticed by Changed nor undone by TakeBack.
    std::map<AcDbObjectId, std::pair<AcGePoint3d, AcGePoint3d>> m_ends;
};

// With the pipes that hang together with them, end to end.
std::set<AcDbObjectId> RunOf(const AcDbObjectIdArray& pipes) {
    std::set<AcDbObjectId> run(pipes.begin(), pipes.end());
    // The set also marks what has been visited, so loops end. Branches are followed too.
    for (AcDbObjectIdArray next = pipes; !next.empty();) {
        const KyDbHvacPipe* pipe = Peek<KyDbHvacPipe>(next.back());
        next.pop_back();
        if (!pipe)
            continue;
        for (const AcGePoint3d& end : {pipe->GetStartPoint(), pipe->GetEndPoint()}) {
            for (const AcDbObjectId id : PipesEndingAt(end)) {
                if (run.insert(id).second)
                    next.push_back(id);
            }
        }
    }
    return run;
}

bool LiesOn(const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    return pipe.HitTestPoint(point) != KyDbPipeBase::Hit::Off;
}

// Whether a changed pipe lies over the point, or meets a pipe of none of the runs at an end of either.
bool JoinsAnew(const AcDbObjectIdArray& changed, const std::set<AcDbObjectId>& run, const AcGePoint3d& clear) {
    // The run was gathered before the move, so the pieces laid since are recognised by the list of
    // changes.
    const auto foreign = [&](AcDbObjectId id) {
        return !run.contains(id) && std::ranges::find(changed, id) == changed.end();
    };
    for (const AcDbObjectId id : changed) {
        const KyDbHvacPipe& pipe = *Peek<KyDbHvacPipe>(id);
        if (LiesOn(pipe, clear))
            return true;
        for (const AcDbObjectId near : WorkingDatabase().entitiesInBox(pipe.getGeomExtents())) {
            const KyDbHvacPipe* other = Peek<KyDbHvacPipe>(near);
            // Tested both ways, since the end of either pipe may meet the middle of the other.
            if (other && foreign(near) &&
                (LiesOn(pipe, other->GetStartPoint()) || LiesOn(pipe, other->GetEndPoint()) ||
                 LiesOn(*other, pipe.GetStartPoint()) || LiesOn(*other, pipe.GetEndPoint())))
                return true;
        }
    }
    return false;
}

void FollowFromHalfway(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to) {
    // Several pipes give a null id, and nothing is moved.
    const auto pipe = OpenForWrite<KyDbHvacPipe>(pipes.size() == 1 ? pipes.front() : AcDbObjectId());
    if (!pipe || !IsStraightRun(*pipe) || !pipe->EndsAt(from))
        return;
    const AcGePoint3d halfway = Lerp(pipe->GetStartPoint(), pipe->GetEndPoint(), 0.5);
    // Shortened first, because the bridge starts from where the pipe now ends.
    MoveEnd(*pipe, from, halfway);
    BridgeEnd(*pipe, halfway, to);
}

}  // namespace

bool FollowApart(const AcDbObjectIdArray& pipes, const AcGePoint3d& from, const AcGePoint3d& to,
                 const AcGePoint3d& clear, bool halfway) {
    if (from.Equal3d(to) || pipes.empty())
        return true;
    // The run and the snapshot must both be taken before the move: the one tells old joints from
    // new, the other is what gets restored.
    const std::set<AcDbObjectId> run = RunOf(pipes);
    const PipesAsTheyLie before;
    (halfway ? FollowFromHalfway : FollowPoint)(pipes, from, to);
    const AcDbObjectIdArray changed = before.Changed();
    // A pipe of another run that happens to end at `to` does not count as joined.
    const bool joined = std::ranges::any_of(PipesEndingAt(to), [&](AcDbObjectId id) {
        return run.contains(id) || std::ranges::find(changed, id) != changed.end();
    });
    if (joined && !JoinsAnew(changed, run, clear))
        return true;
    before.TakeBack();
    return false;
}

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
        // The one bridge arrives at `from`, where the other pipes still end, so the first pipe
        // that can be used serves for all.
        return;
    }
}

void FollowEnd(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    const bool onItsLine =
        RunsAlongALine(pipe) &&
        (to - from).crossProduct((pipe.GetEndPoint() - pipe.GetStartPoint()).normal()).length() <= g_distZero;
    // Moving the end comes first, as it adds and erases nothing. It fails where `to` lies at or
    // past the far end, and then the run is searched.
    if ((onItsLine && MoveEnd(pipe, from, to)) || TakeBackTo(pipe, from, to))
        return;
    if (!onItsLine) {
        BridgeEnd(pipe, from, to);
        return;
    }
    // Here `to` lies on the line, but at or past the far end.
    GivePlace(pipe, from, to, FollowPoint);
}

void GivePlace(KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to, const Follow& follow) {
    const AcGePoint3d far = FarEnd(pipe, from);
    AcDbObjectIdArray beyond = PipesEndingAt(far);
    std::erase(beyond, pipe.objectId());
    // With the ends at 0 and 100 and `to` at 130, a pipe that joins nothing at 100 comes to run
    // from 130 to 100. Where `to` is the far end itself no length would be left, so the pipe is
    // erased below.
    if (beyond.empty() && !to.Equal3d(far)) {
        if (pipe.GetStartPoint().Equal3d(from))
            pipe.SetStartPoint(to);
        else
            pipe.SetEndPoint(to);
        return;
    }
    // Erased first, so that the searches made by `follow` no longer meet it. With FollowPoint this
    // can recurse from pipe to pipe, each round using one up.
    pipe.erase();
    follow(beyond, far, to);
}

void BridgeEnd(const KyDbHvacPipe& pipe, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (from.Equal3d(to))
        return;
    // The whole difference in height is taken up at `to`; the other pieces run at the height of
    // `from`.
    const AcGePoint3d level = to.atZ(from.z);
    if (!level.Equal3d(to))
        AddToCurrentSpace(LevelChangeLike(pipe, to, level));
    AcGePoint3dArray course = {level, from};
    const std::vector<AcGeVector3d> leaving = pipe.GetDirectionsFrom(from);
    // A riser has no direction in plan, so its bridge stays a single straight piece.
    if (const AcGeVector3d out = leaving.empty() ? AcGeVector3d() : leaving.front().inPlan(); !out.isZeroLength()) {
        const AcGeVector3d direction = out.normal();
        // For a pipe along x that ends at (50,0) and `to` at (100,40), the corner is (50,40): one
        // piece runs back along x, the other across to the end.
        course.insert(course.begin() + 1, level + direction * (from - level).dotProduct(direction));
    }
    for (size_t i = 0; i + 1 < course.size(); ++i) {
        // Where `to` lies straight ahead or squarely abreast, the corner falls on an end of the
        // course and one piece is enough.
        if (!course[i].Equal3d(course[i + 1]))
            AddToCurrentSpace(PieceLike(pipe, CurveSegment::Line(course[i], course[i + 1])));
    }
}
