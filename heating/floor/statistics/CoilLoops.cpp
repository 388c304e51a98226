/*
 * Splits curves into connected loops and measures them. GroupCoilLoops makes the loops;
 * GetCoilSpacing then derives one spacing from the pipes of all loops, while MeasureLoop totals a
 * single loop and takes the spacing that its own members give.
 */
#include "heating/floor/statistics/CoilLoops.h"

#include "heating/floor/common/CoilSelection.h"
#include "heating/floor/common/CurveEnds.h"
#include "kernel/network/Members.h"
#include "kernel/network/pipes/CoilCurves.h"
#include "platform/hvac/Hvac.h"

std::vector<AcDbObjectIdArray> GroupCoilLoops(const AcDbObjectIdArray& curves) {
    const CurveEnds ends(curves);
    std::vector<AcDbObjectIdArray> loops;
    std::vector<bool> visited(curves.size());
    for (size_t first = 0; first < curves.size(); ++first) {
        if (visited[first])
            continue;
        // Started only from an unvisited curve, so no loop is empty and each curve lands in
        // exactly one; a curve that touches nothing is a loop by itself.
        AcDbObjectIdArray& loop = loops.emplace_back();
        for (std::vector<size_t> waiting = {first}; !waiting.empty();) {
            const size_t curve = waiting.back();
            waiting.pop_back();
            // A curve can wait more than once when several neighbours reach it before its turn.
            if (visited[curve])
                continue;
            visited[curve] = true;
            loop.push_back(curves[curve]);
            const std::vector<size_t> neighbours = ends.Touching(curve);
            // Pushed in reverse because the last one in is taken first: neighbours 2 and 5 go in
            // as 5, 2, and 2 is visited next.
            waiting.insert(waiting.end(), neighbours.rbegin(), neighbours.rend());
        }
    }
    return loops;
}

double GetCoilSpacing(const std::vector<AcDbObjectIdArray>& loops) {
    const bool alone = loops.size() == 1 && loops.front().size() == 1;
    std::optional<CurveSegment> first;
    std::optional<double> least;
    for (const AcDbObjectIdArray& loop : loops) {
        for (const AcDbObjectId id : loop) {
            const auto pipe = OpenForRead<KyDbHvacPipe>(id);
            if (!pipe || !IsStraight(*pipe))
                continue;
            const CurveSegment chord = CurveSegment::Line(pipe->GetStartPoint(), pipe->GetEndPoint());
            if (alone && pipe->GetPipeType() == PipeType::Polyline)
                return chord.Length();
            if (!first) {
                first = chord;
            } else if (chord.TangentAt(0).isParallelTo(first->TangentAt(0))) {
                // Every parallel pipe is measured against the same first one, across loop borders.
                // Pipes 200 and 400 away from it give 200.
                const double distance = chord.DistanceTo(first->start, true);
                least = std::min(least.value_or(distance), distance);
            }
        }
    }
    return least.value_or(0);
}

LoopMeasure MeasureLoop(const AcDbObjectIdArray& loop) {
    LoopMeasure measure;
    AcDbObjectIdArray curves;
    for (const AcDbObjectId id : loop) {
        if (const auto coil = OpenForRead<KyDbHvacCoilPipe>(id)) {
            measure.length += coil->GetLength();
            // With several coils in a loop, the spacing of the last one stands.
            measure.spacing = coil->GetCoilsDist();
        } else if (const auto pipe = OpenForRead<KyDbHvacPipe>(id)) {
            // Pipes of other types add nothing to the length.
            if (pipe->GetPipeType() == PipeType::Ordinary || pipe->GetPipeType() == PipeType::Polyline)
                measure.length += pipe->GetActualLength();
        } else if (IsPlainCurve(id)) {
            curves.push_back(id);
        }
    }
    // Plain curves are measured together after the walk. The test also protects back(), which
    // needs at least one element.
    if (!curves.empty()) {
        AcDbObjectId last = curves.back();
        double length = 0;
        HVAC::CountLineLengthAndSpace(last, curves, length, measure.spacing);
        measure.length += length;
    }
    return measure;
}
