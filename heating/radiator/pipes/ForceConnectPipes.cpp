// Connects pipes that pass through one point of the plan, whatever their heights.

#include "heating/common/OrvoFhFunction.h"
#include "kernel/nt/NT.h"
#include "platform/catalog/Catalog.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kBranchWidth = 20;

using Pipes = std::vector<Opened<KyDbHvacPipe>>;

// A height at which pipes pass the point.
struct SInterData {
    // A way out of the point: the direction leads away from it.
    struct Branch {
        AcGeVector3d direction;
        CString systemName;
    };

    AcGePoint3d point;
    // Not owned. It points into the open pipes of the caller, so it must not be used once those
    // are closed.
    const KyDbHvacPipe* firstPipe;
    AcDbObjectIdArray pipeIds;
    bool singleLine = false;
    std::vector<Branch> branches;
    // Kept apart from the branches, because the vertical pipe is added after the levels are found
    // and its name takes precedence in a tie.
    std::vector<Branch> verticals;
};

// Where the first pipe crosses another in plan; beside parallel pipes only, its end that is nearest to the last of
// them.
std::optional<AcGePoint3d> FindPlanPoint(const Pipes& pipes) {
    const KyDbHvacPipe& first = *pipes.front();
    std::optional<AcGePoint3d> end;
    // A crossing returns at once, even when a parallel pipe has already proposed an end. With a
    // single pipe the loop does not run and there is no point.
    for (const auto& other : std::span(pipes).subspan(1)) {
        if (first.GetFlowDirection().isParallelTo(other->GetFlowDirection(), g_distZero)) {
            const CurvePath course = other->path().InPlan();
            // If both ends are equally near, the end point wins, as it is listed first.
            end = std::ranges::min({first.GetEndPoint(), first.GetStartPoint()}, {}, [&](const AcGePoint3d& point) {
                return course.ClosestPoint(point).Distance2d(point);
            });
        } else if (const auto points = first.intersectWith(*other, AcDb::kExtendBoth, AcGePlane::kXYPlane);
                   !points.empty()) {
            return points.front();
        }
    }
    return end;
}

void AddPipeAt(std::vector<SInterData>& levels, const KyDbHvacPipe& pipe, const AcGePoint3d& point) {
    // Levels stay sorted by height. The search gives the first one not below the pipe, within the
    // tolerance. With levels at 0 and 3000, a pipe at 2000 finds 3000, which is too high, and gets
    // a new level in front of it; a pipe at 3000 joins the existing one.
    auto level = std::ranges::find_if(levels, [&](const SInterData& l) { return l.point.z >= point.z - g_distZero; });
    if (level == levels.end() || level->point.z > point.z + g_distZero)
        level = levels.insert(level, {point, &pipe});
    level->pipeIds.push_back(pipe.objectId());
    level->singleLine = level->singleLine || pipe.IsDrawToSingleLine();
    // A pipe that ends at the point gives one branch, leading away from it. A pipe that runs
    // through gives two opposite ones, as neither of its ends is there.
    if (!pipe.GetEndPoint().Equal3d(point))
        level->branches.push_back({pipe.GetFlowDirection(), pipe.GetSystemName()});
    if (!pipe.GetStartPoint().Equal3d(point))
        level->branches.push_back({-pipe.GetFlowDirection(), pipe.GetSystemName()});
}

// From the lowest. None, after a message, when a pipe does not fit.
std::vector<SInterData> FindLevels(const Pipes& pipes, const AcGePoint3d& planPoint) {
    // Extended both ways, this vertical line meets pipes at whatever height they run.
    const CurveSegment plumb = CurveSegment::Line(planPoint, planPoint + AcGeVector3d::kZAxis);
    std::vector<SInterData> levels;
    for (const auto& pipe : pipes) {
        const AcGePoint3dArray points = Intersect(pipe->path(), plumb, AcDb::kExtendBoth);
        if (points.empty()) {
            acutPrintf("\n选择的管线未在平面上交于一点,无法连接.");
            return {};
        }
        // Every pipe is compared with the first one, so a single odd system gives up the whole
        // connection.
        if (pipe->GetSystemType() != pipes.front()->GetSystemType()) {
            acutPrintf("\n选择的管线不属于同一个采暖系统或空调系统,无法连接.");
            return {};
        }
        AddPipeAt(levels, *pipe, points.front());
    }
    return levels;
}

void EraseFittingsAt(const AcGePoint3d& point) {
    for (const AcDbObjectId id : KyReactors::HitEntByExtent2d(point)) {
        // The search goes by plan extents and can also return fittings at other heights, so the
        // location is compared in space.
        if (const auto fitting = OpenForWrite<KyDbHvacFitting>(id); fitting && fitting->GetLocation().Equal3d(point))
            fitting->erase();
    }
}

void AddVerticalPipe(std::vector<SInterData>& levels) {
    // Cloning a pipe of the lowest level carries over the properties that are not set below.
    auto pipe = levels.front().firstPipe->clone();
    const SHvacDrawSetData& settings = DrawSettingsOf(pipe->GetSystemType());
    const CString name = pipe->GetSystemName();
    pipe->SetPipeType(PipeType::LevelChange);
    pipe->SetVertPipeType(settings.vertPipeType);
    pipe->SetRiserPlanDiameter(settings.riserPlanDiameter);
    pipe->SetSweepAngle(0);
    // One pipe spans from the lowest level to the highest and passes through those between.
    pipe->SetStartPoint(levels.front().point);
    pipe->SetEndPoint(levels.back().point);
    HVAC::SetHvacEntLayer(*pipe, name, true, pipe->GetSystemType());
    AddToCurrentSpace(std::move(pipe));
    // The lowest level gets a way up, the highest a way down and those between get both: three
    // levels receive 1, 2 and 1.
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i + 1 < levels.size())
            levels[i].verticals.push_back({AcGeVector3d::kZAxis, name});
        if (i > 0)
            levels[i].verticals.push_back({-AcGeVector3d::kZAxis, name});
    }
}

// The name with the most branches. The vertical pipe's wins a tie, then the earliest.
CString CommonestName(const SInterData& level) {
    // max_element returns the first of equals, so the order of this list settles ties. With a
    // vertical A and branches B, B and C, B wins by two to one. The list must not be empty;
    // AddFitting calls this with at least four.
    std::vector<SInterData::Branch> all = level.verticals;
    std::ranges::copy(level.branches, std::back_inserter(all));
    const auto count = [&](const auto& branch) {
        return std::ranges::count(all, branch.systemName, &SInterData::Branch::systemName);
    };
    return std::ranges::max_element(all, {}, count)->systemName;
}

// Going round from the first direction, in the sense that the next one across it gives.
std::vector<AcGeVector3d> DirectionsInTurn(const SInterData& level, size_t most) {
    std::vector<AcGeVector3d> directions;
    for (const auto* branches : {&level.branches, &level.verticals})
        std::ranges::transform(*branches, std::back_inserter(directions), &SInterData::Branch::direction);
    // The horizontal branches come first in the list, so when there are too few ports the vertical
    // ones are dropped first.
    directions.resize(std::min(directions.size(), most));
    const AcGeVector3d first = directions[0];
    // Two parallel directions have no usable cross product, so the third then gives the normal; it
    // must exist in that case. For X, -X, Y, -Y the normal is -Z, the angles from X are 180, 270
    // and 90, and the order becomes X, -Y, -X, Y.
    const AcGeVector3d normal = first.isParallelTo(directions[1], g_distZero) ? directions[2].crossProduct(first)
                                                                              : first.crossProduct(directions[1]);
    // The first direction is the reference and keeps its place at port 0.
    std::ranges::stable_sort(directions.begin() + 1, directions.end(), {},
                             [&](const AcGeVector3d& direction) { return first.angleTo(direction, normal); });
    return directions;
}

constexpr size_t kCrossBranches = 4;

size_t BranchCount(const SInterData& level) {
    return level.branches.size() + level.verticals.size();
}

// Elbows and tees are left to the reactor.
void AddFitting(const SInterData& level) {
    const size_t count = BranchCount(level);
    if (count < kCrossBranches)
        return;
    auto fitting = std::make_unique<KyDbHvacFitting>();
    fitting->SetFittingType(count == kCrossBranches ? FittingType::Cross : FittingType::MultiWay);
    fitting->SetSystemId(level.firstPipe->GetSystemType());
    fitting->SetSystemName(CommonestName(level));
    fitting->SetDrawToSingleLine(level.singleLine);
    fitting->SetMainLocation(level.point);
    int port = 0;
    // Takes no more directions than the fitting has branches, and numbers the ports in turning
    // order.
    for (const AcGeVector3d& direction : DirectionsInTurn(level, fitting->GetBranchList().size())) {
        fitting->SetVector(port, direction);
        fitting->SetWidth(port++, kBranchWidth);
    }
    HVAC::SetHvacEntLayer(*fitting, fitting->GetSystemName(), true, fitting->GetSystemId());
    AddToCurrentSpace(std::move(fitting));
}

}  // namespace

void OrvoFhFunction::ForceConnectPipes() {
    AcDbObjectIdArray ids;
    if (OrvoSelect::GetInstance()->SelectEntity("\n选择需要强制连接的管线", ids,
                                                {{AcDb::kDxfStart, KyDbHvacPipe::kDxfName}}) == SelectStatus::Cancel)
        return;
    if (ids.size() < 2)
        return acutPrintf("\n至少选择两条管线.");
    Pipes pipes;
    for (const AcDbObjectId id : ids) {
        if (auto pipe = OpenForRead<KyDbHvacPipe>(id))
            pipes.push_back(std::move(pipe));
        else if (pipes.empty())
            return acutPrintf("\n管线打开失败.");
    }
    const std::optional<AcGePoint3d> planPoint = FindPlanPoint(pipes);
    if (!planPoint)
        return;
    // An empty result leaves the steps below with nothing to do, so the drawing stays unchanged.
    std::vector<SInterData> levels = FindLevels(pipes, *planPoint);
    for (const SInterData& level : levels)
        EraseFittingsAt(level.point);
    // Must come before the fittings, because the vertical pipe counts as a branch. Two pipes
    // crossing at the lowest of two levels make 4 + 1 = 5, a multiway fitting; one passing pipe
    // makes 2 + 1 = 3 and gets none here.
    if (levels.size() > 1)
        AddVerticalPipe(levels);
    std::ranges::for_each(levels, AddFitting);
    // Ends the reading before the same pipes are opened for writing. From here on firstPipe is no
    // longer valid; only the ids and the branch counts are used.
    pipes.clear();
    // The pipes at a fitting are written unchanged, so that the reactor takes each of them up again.
    for (const SInterData& level : levels) {
        // Levels that got no fitting above yield an empty list and are passed over.
        for (const AcDbObjectId id : BranchCount(level) < kCrossBranches ? AcDbObjectIdArray() : level.pipeIds) {
            if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
                pipe->SetSystemId(pipe->GetSystemId());
        }
    }
}
