/*
 * Opens pipes at crossings and under block symbols, by replacing a curve with the pieces left
 * outside the gaps. SpansUnder finds where an entity meets a curve, and CutCurveAtPoints turns
 * these spans into distances, widens them by the gap, makes the pieces and erases the curve.
 * AutoBreak and BreakCrossedPipes work on a WorkingSet, in which CutInSet puts the pieces in the
 * curve's place, so that later searches find them. m_touching decides whether contact at an end
 * counts, and m_parts keeps exploded blocks for reuse.
 */
#include "tools/shell/crossings/CPipelinePro.h"

#include <ranges>

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/base/Numbers.h"
#include "platform/editor/CommandLine.h"
#include "tools/shell/crossings/CurveCutting.h"

namespace {

using Touching = CPipelinePro::Touching;

// Drops only the ends of the given entity; the ends of the curve to be cut are dealt with in
// CutCurveAtPoints.
AcGePoint3dArray WithoutEndsOf(const AcDbEntity& entity, AcGePoint3dArray points, Touching touching) {
    const auto* curve = dynamic_cast<const AcDbCurve*>(&entity);
    if (curve && touching == Touching::Ignored)
        std::erase_if(points, [&](const AcGePoint3d& point) { return IsEndOf(*curve, point); });
    return points;
}

// Where a part of a block meets the curve. One that runs along the curve meets it with its ends.
AcGePoint3dArray PointsOfPart(const AcDbCurve& curve, const AcDbEntity& part) {
    const auto* partCurve = dynamic_cast<const AcDbCurve*>(&part);
    if (!partCurve)
        return curve.intersectWith(part);
    const AcGePoint3dArray points = curve.intersectWith(part, AcDb::kOnBothOperands, AcGePlane::kXYPlane);
    const AcGePoint3d start = partCurve->getStartPoint(), end = partCurve->getEndPoint();
    const bool runsAlong = points.empty() && curve.getParamAtPoint(start) && curve.getParamAtPoint(end);
    return runsAlong ? AcGePoint3dArray{start, end} : points;
}

AcGePoint3dArray EndsInside(const AcDbCurve& curve, const AcDbExtents& box) {
    const CurvePath path = curve.path();
    // A path with both ends inside or both outside crosses the outline an even number of times; an
    // odd number means that one end is inside. That end becomes a point, so the opening reaches
    // the end of a pipe that stops within a symbol.
    if (!box.isValid() || Intersect(path, ClosedPathThrough(box.corners2d())).size() % 2 == 0)
        return {};
    AcGePoint3dArray ends = {path.StartPoint(), path.EndPoint()};
    std::erase_if(ends, [&](const AcGePoint3d& end) { return !box.expandedBy(g_fZero).contains2d(end); });
    return ends;
}

// A polyline is taken as straight from vertex to vertex.
bool PassesThrough(AcDbObjectId id, const AcGePoint3d& point) {
    if (const auto polyline = OpenForRead<AcDbPolyline>(id)) {
        for (int i = 1; i < polyline->numVerts(); ++i) {
            if (CurveSegment::Line(polyline->getPointAt(i - 1), polyline->getPointAt(i)).DistanceTo(point) <=
                g_distZero)
                return true;
        }
        return false;
    }
    const auto curve = OpenForRead<AcDbCurve>(id);
    return curve && CanCut(*curve) && curve->getParamAtPoint(point);
}

}  // namespace

std::optional<AcDbObjectIdArray> CPipelinePro::BreakCurveAtCrossings(AcDbObjectId id, const AcDbObjectIdArray& others) {
    auto curve = OpenForWrite<AcDbCurve>(id);
    if (curve.status() == Acad::eOnLockedLayer)
        acutPrintf("\nERROR:需要打断的实体在锁定图层上!");
    if (!curve)
        return std::nullopt;
    Spans spans;
    for (const AcDbObjectId otherId : others) {
        if (const auto other = OpenForRead<AcDbEntity>(otherId))
            std::ranges::copy(SpansUnder(*curve, *other), std::back_inserter(spans));
    }
    // CutCurveAtPoints opens the curve again, which fails while it is open for writing.
    curve.close();
    return CutCurveAtPoints(id, spans);
}

void CPipelinePro::BreakCrossedPipes(AcDbObjectId upperId, WorkingSet& pipes) {
    const auto upper = OpenForRead<AcDbCurve>(upperId);
    if (!upper)
        return;
    for (const AcDbObjectId id : pipes.Near(upper->getGeomExtents())) {
        Spans spans;
        // The pipe is closed again when this statement ends, as CutInSet has to upgrade its own
        // opening to writing. Heights are not compared here: the caller has decided which pipe is
        // the upper one.
        if (const auto lower = OpenForRead<AcDbCurve>(id))
            spans = SpansUnder(*upper, *lower);
        CutInSet(id, spans, pipes);
    }
}

void CPipelinePro::AutoBreak(const AcDbObjectIdArray& ids) {
    const WorkingSet selected(ids);
    WorkingSet set(ids);
    Spans crossings;
    for (const AcDbObjectId id : ids) {
        Spans underBlocks;
        if (const auto pipe = OpenForRead<AcDbCurve>(id)) {
            for (const AcDbObjectId otherId : selected.Near(pipe->getGeomExtents())) {
                const auto other = OpenForRead<AcDbEntity>(otherId);
                if (!other || otherId == id)
                    continue;
                // Blocks open a pipe whatever its height; crossings with other entities wait until
                // the heights can be compared.
                Spans& found = other->isKindOf(AcDbBlockReference::desc()) ? underBlocks : crossings;
                std::ranges::copy(SpansUnder(*pipe, *other), std::back_inserter(found));
            }
        }
        // Cutting erases the pipe, so its crossings must have been noted by now: later pipes no
        // longer meet it.
        CutInSet(id, underBlocks, set);
    }
    // Each crossing is found from both sides; the second time nothing is left to open.
    for (const Span& crossing : crossings)
        OpenLowerPipes(crossing.from, set);
}

std::optional<AcDbObjectIdArray> CPipelinePro::CutCurveAtPoints(AcDbObjectId id, const Spans& spans) const {
    const auto curve = OpenForRead<AcDbCurve>(id);
    if (!curve || !CanCut(*curve))
        return std::nullopt;
    const double gap = std::max(m_gap, 0.0);
    std::vector<std::pair<double, double>> openings;
    for (const auto& [from, to] : spans) {
        // A mere touch at the curve's own end is dropped when touching is ignored; a span with
        // length stays even if it begins there.
        if (m_touching == Touching::Counted || !from.Equal3d(to) || !IsEndOf(*curve, from))
            openings.emplace_back(DistanceAlong(*curve, from) - gap, DistanceAlong(*curve, to) + gap);
    }
    if (openings.empty() || curve->upgradeOpen() != Acad::eOk)
        return std::nullopt;

    // With length 100, gap 5 and crossings at 30 and 33, the openings 25 to 35 and 28 to 38 leave
    // the pieces 0 to 25 and 38 to 100.
    std::ranges::sort(openings);
    // This last entry yields the stretch up to the curve's end; its 0 leaves `reached` as it is.
    openings.emplace_back(curve->getLength(), 0);
    AcDbObjectIdArray pieces;
    double reached = 0;
    for (const auto& [from, to] : openings) {
        if (auto piece = PieceOf(*curve, reached, from))
            pieces.push_back(AddToCurrentSpace(std::move(piece)));
        // A short opening inside a longer one must not move this back: after 10 to 60, an opening
        // from 20 to 30 leaves 60.
        reached = std::max(reached, to);
    }
    curve->erase();
    return pieces;
}

void CPipelinePro::CutInSet(AcDbObjectId curve, const Spans& spans, WorkingSet& set) const {
    if (const auto pieces = CutCurveAtPoints(curve, spans))
        set.Replace(curve, *pieces);
}

void CPipelinePro::OpenLowerPipes(const AcGePoint3d& crossing, WorkingSet& set) const {
    AcDbObjectIdArray pipes = set.Near({crossing, crossing});
    // A pipe can have the point in its box without passing through it.
    std::erase_if(pipes, [&](AcDbObjectId id) { return !PassesThrough(id, crossing); });
    if (pipes.size() < 2)
        return;
    const double highest = std::ranges::max(pipes | std::views::transform(NT::GetElevation));
    for (const AcDbObjectId id : pipes) {
        // Pipes at the greatest height stay whole: with 3.0, 3.0 and 2.5 only the last is opened,
        // and with equal heights none is.
        if (NT::Greater(highest, NT::GetElevation(id)))
            CutInSet(id, {{crossing, crossing}}, set);
    }
}

CPipelinePro::Spans CPipelinePro::SpansUnder(const AcDbCurve& curve, const AcDbEntity& other) {
    Spans spans;
    if (const auto* block = dynamic_cast<const AcDbBlockReference*>(&other)) {
        if (const auto span = GetBlockCrossings(curve, *block, m_touching))
            spans.push_back(*span);
    } else {
        for (const AcGePoint3d& point : WithoutEndsOf(other, curve.intersectWith(other), m_touching))
            spans.push_back({point, point});
    }
    return spans;
}

std::optional<CPipelinePro::Span> CPipelinePro::GetBlockCrossings(const AcDbCurve& curve,
                                                                  const AcDbBlockReference& block, Touching touching) {
    AcGePoint3dArray points;
    if (m_touching == Touching::Counted)
        points = EndsInside(curve, block.getGeomExtents());
    for (const auto& part : PartsOf(block)) {
        if (const auto* nested = AcDbBlockReference::cast(part.get())) {
            if (const auto span = GetBlockCrossings(curve, *nested, Touching::Ignored))
                points.insert(points.end(), {span->from, span->to});
        } else {
            std::ranges::copy(WithoutEndsOf(*part, PointsOfPart(curve, *part), touching), std::back_inserter(points));
        }
    }
    if (points.empty())
        return std::nullopt;
    // Contacts at 40, 42 and 45 along the curve become one span from 40 to 45, so no scraps of
    // pipe remain inside the symbol.
    const auto [first, last] =
        std::ranges::minmax(points, {}, [&](const AcGePoint3d& point) { return DistanceAlong(curve, point); });
    return Span{first, last};
}

// Explodes a block object at its first use only; nested references, which live in the stored
// lists, get entries of their own.
const EntityList& CPipelinePro::PartsOf(const AcDbBlockReference& block) {
    const auto [entry, isNew] = m_parts.try_emplace(&block);
    if (isNew)
        block.explode(entry->second);
    return entry->second;
}
