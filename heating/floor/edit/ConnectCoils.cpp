// Leads coils and pipes to other pipes, or to the outlets of a manifold.

#include "heating/common/OrvoFhFunction.h"
#include "heating/floor/coils/SFhDrawCoilsData.h"
#include "heating/floor/common/CoilPipes.h"
#include "heating/floor/common/CoilSelection.h"
#include "heating/floor/edit/ConnectCurves.h"
#include "heating/floor/edit/ConnectRoute.h"
#include "kernel/network/Members.h"
#include "platform/drawing/AcDbDatabase.h"
#include "platform/editor/Editor.h"
#include "platform/hvac/Hvac.h"

namespace {

constexpr double kStubLength = 100;

// One pipe that may be connected. An entry takes part in at most one connection.
struct SCOIL_CONNECT_PIPE_DATA {
    AcDbObjectId pipeId;
    bool isStub = false;  // made here, at a port of a coil
    bool isUsed = false;
    // Which relations to the pipe's axis a route may use. Stubs and manifold branches keep this
    // default, while other picked pipes allow any relation.
    int endMask = kBeyondEnd;
};

using ConnectPipes = std::vector<SCOIL_CONNECT_PIPE_DATA>;

bool IsManifoldBranch(const SCOIL_CONNECT_PIPE_DATA& entry) {
    // Only the first connected piece of equipment is looked at.
    const AcDbObjectIdArray connected =
        OpenForRead<KyDbHvacPipe>(entry.pipeId)->GetConnectEnt(KyDbHvacPipeEquipment::desc());
    const auto equipment = OpenForRead<KyDbHvacPipeEquipment>(connected.empty() ? AcDbObjectId() : connected.front());
    return equipment && equipment->GetEquipType() == EquipType::Manifold;
}

// The return stub is the longer one, so that the two routes of a coil run side by side.
void CreateCoilStubs(const KyDbHvacCoilPipe& coil, ConnectPipes& entries) {
    const auto add = [&](const AcGePoint3d& port, double length, const char* name) {
        auto stub = NewCoilPipe(port, port + LeadDirection(coil) * length, name, kLinkMaterial);
        stub->SetDiameter(coil.GetDiameter());
        // The stub is in the drawing from here on, so EraseUnusedStubs has to run over the list
        // afterwards, or stubs without a route would stay.
        entries.push_back({.pipeId = AddToCurrentSpace(std::move(stub)), .isStub = true});
    };
    add(coil.GetPortEnter(), kStubLength, kSupplyName);
    // With a coil spacing of 200 the return stub is 300 long, against 100 for the supply.
    add(coil.GetPortExit(), kStubLength + coil.GetCoilsDist(), kReturnName);
}

ConnectPipes CollectConnectPipes(const AcDbObjectIdArray& ids) {
    ConnectPipes entries;
    // Plain curves get no entry here; ConnectCoilCurves works on the ids themselves.
    for (const AcDbObjectId id : ids) {
        if (const auto coil = OpenForRead<KyDbHvacCoilPipe>(id))
            CreateCoilStubs(*coil, entries);
        else if (OpenForRead<KyDbHvacPipe>(id))
            entries.push_back({.pipeId = id, .endMask = IsManifoldBranch({id}) ? kBeyondEnd : kAnyRelation});
    }
    return entries;
}

CurveSegment AxisOf(const KyDbHvacPipe& pipe) {
    return CurveSegment::Line(pipe.GetStartPoint(), pipe.GetEndPoint());
}

// Laying such a pipe anew along its chord would spoil it.
bool IsCurved(const KyDbHvacPipe& pipe) {
    return !IsStraight(pipe) || pipe.GetPipeType() == PipeType::Polyline;
}

void LayAlong(KyDbHvacPipe& pipe, const CurveSegment& segment) {
    if (IsCurved(pipe))
        return;
    pipe.SetStartPoint(segment.start);
    pipe.SetEndPoint(segment.end);
}

bool LiesOn(const CurveSegment& piece, const KyDbHvacPipe& pipe) {
    // All three points must lie on the pipe, so a piece that only touches it at one end is still
    // laid.
    return std::ranges::all_of(std::array{0.0, 0.5, 1.0},
                               [&](double fraction) { return Holds(pipe, piece.PointAt(fraction)); });
}

void LayRoute(KyDbHvacPipe& from, KyDbHvacPipe& to, AcGePoint3dArray route, double radius) {
    // A leg without length keeps the corner at its end sharp.
    if (IsCurved(from))
        route.front() = route[1];
    if (IsCurved(to))
        route.back() = route[route.size() - 2];
    const std::vector<CurveSegment> segments = FilletConnectRoute(route, radius).segments;
    LayAlong(from, segments.front());
    LayAlong(to, segments.back());
    // The first and last segments have gone to the two pipes themselves, and only those between
    // become new pipes. The list must hold at least two, as the subtraction is unsigned.
    for (const CurveSegment& piece : std::span(segments).subspan(1, segments.size() - 2)) {
        if (piece.Length() <= g_distZero || LiesOn(piece, from) || LiesOn(piece, to))
            continue;
        // A piece whose ends differ in height becomes a level change, which takes only the two
        // ends.
        const bool level = std::abs(piece.start.z - piece.end.z) <= g_distZero;
        AddToCurrentSpace(level ? LinkLike(from, piece) : LevelChangeLike(from, piece.start, piece.end));
    }
}

// With the first unused candidate to which there is a route.
bool Connect(SCOIL_CONNECT_PIPE_DATA& entry, ConnectPipes& candidates, double radius) {
    const auto from = OpenForWrite<KyDbHvacPipe>(entry.pipeId);
    for (SCOIL_CONNECT_PIPE_DATA& candidate : candidates) {
        // A used candidate and a `from` that did not open both give an empty `to`, so the
        // candidate is passed over.
        const auto to =
            from && !candidate.isUsed ? OpenForWrite<KyDbHvacPipe>(candidate.pipeId) : Opened<KyDbHvacPipe>();
        if (!to)
            continue;
        const AcGePoint3dArray route =
            FindConnectSolution({AxisOf(*from), entry.endMask}, {AxisOf(*to), candidate.endMask});
        if (route.empty())
            continue;
        LayRoute(*from, *to, route, radius);
        // Marks both sides: the candidate is not offered again, and a stub on either side is kept.
        entry.isUsed = candidate.isUsed = true;
        return true;
    }
    return false;
}

// The outlets of a manifold lead the search, and so name the new pipes.
bool ConnectCoilPipes(ConnectPipes& sources, ConnectPipes& targets, double radius) {
    // One manifold branch among the targets is enough to swap the roles of the two lists.
    const bool toManifold = std::ranges::any_of(targets, IsManifoldBranch);
    bool connected = false;
    // The |= does not short-circuit, so every entry gets its try even after one has been
    // connected.
    for (SCOIL_CONNECT_PIPE_DATA& entry : toManifold ? targets : sources)
        connected |= Connect(entry, toManifold ? sources : targets, radius);
    return connected;
}

void EraseUnusedStubs(const ConnectPipes& entries) {
    for (const SCOIL_CONNECT_PIPE_DATA& entry : entries) {
        if (entry.isStub && !entry.isUsed)
            OpenForUpkeep<KyDbHvacPipe>(entry.pipeId)->erase();  // its layer may be locked
    }
}

}  // namespace

void OrvoFhFunction::ConnectCoils() {
    const ResBufList filter = CoilFilter({kPlainCoilLayer});
    AcDbObjectIdArray sourceIds, targetIds;
    if (!SelectUntilAnswered("请选取待连接的管线<退出>", filter, sourceIds) ||
        !SelectUntilAnswered("请选取要连接到的管线或分集水器支管<退出>", filter, targetIds))
        return;

    // The bend radius is not asked for here; it comes from the history of the coil panel.
    SFhDrawCoilsData coilPanel;
    coilPanel.LoadHistory();
    // Collecting adds stubs to the drawing, so it waits until both selections are made, and
    // cancelling either leaves nothing behind.
    ConnectPipes sources = CollectConnectPipes(sourceIds), targets = CollectConnectPipes(targetIds);
    // Plain curves are tried only if not a single pair of pipes was connected.
    if (!ConnectCoilPipes(sources, targets, coilPanel.radius) &&
        !ConnectCoilCurves(sourceIds, targetIds, coilPanel.radius))
        acutPrintf("\nTalmiro提示：连接失败！");
    // Needed after a failure too, when every stub is unused.
    EraseUnusedStubs(sources);
    EraseUnusedStubs(targets);
}
