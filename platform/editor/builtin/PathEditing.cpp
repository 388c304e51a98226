#include "platform/editor/builtin/PathEditing.h"

#include <ranges>
#include <utility>

namespace {

// The ends of the pieces, in a grid whose cells are as wide as the tolerance.
class EndIndex {
public:
    struct End {
        size_t piece;
        bool isLast;
        AcGePoint3d point;
    };

    EndIndex(const std::vector<CurvePath>& pieces, double tolerance) : m_tolerance(tolerance), m_taken(pieces.size()) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].IsClosed())
                continue;
            for (const End& end : {End{i, false, pieces[i].StartPoint()}, End{i, true, pieces[i].EndPoint()}})
                m_ends.push_back(end);
        }
        std::ranges::stable_sort(m_ends, {}, [&](const End& end) { return CellOf(end.point); });
        std::ranges::transform(m_ends, std::back_inserter(m_cells), [&](const End& end) { return CellOf(end.point); });
    }

    // False for a piece that was taken before.
    bool Take(size_t piece) { return !std::exchange(m_taken[piece], true); }

    // The nearest free end within the tolerance; of ends equally near, that of the earliest piece.
    std::optional<End> TakeAt(const AcGePoint3d& point) {
        std::optional<End> best;
        double bestDistance = 0;
        const auto [x, y] = CellOf(point);
        for (const double column : {x - 1, x, x + 1}) {
            for (auto at = std::ranges::lower_bound(m_cells, Cell(column, y - 1));
                 at != m_cells.end() && *at <= Cell(column, y + 1); ++at) {
                const End& end = m_ends[at - m_cells.begin()];
                const double distance = end.point.Distance2d(point);
                if (m_taken[end.piece] || distance > m_tolerance || std::abs(end.point.z - point.z) > g_distZero)
                    continue;
                if (!best || distance < bestDistance - g_distZero ||
                    (distance <= bestDistance + g_distZero && end.piece < best->piece)) {
                    best = end;
                    bestDistance = distance;
                }
            }
        }
        if (best)
            Take(best->piece);
        return best;
    }

private:
    using Cell = std::pair<double, double>;

    Cell CellOf(const AcGePoint3d& point) const {
        return {std::floor(point.x / m_tolerance), std::floor(point.y / m_tolerance)};
    }

    double m_tolerance;
    std::vector<char> m_taken;
    // Sorted arrays, not a tree: a long chain asks at every step, and the cells alone are searched.
    std::vector<End> m_ends;    // by cell, and in the pieces' order within one
    std::vector<Cell> m_cells;  // of each end
};

void ExtendAtEnd(Chain& chain, const std::vector<CurvePath>& pieces, EndIndex& index) {
    std::vector<CurveSegment>& segments = chain.path.segments;
    while (!chain.path.IsClosed()) {
        const AcGePoint3d tip = segments.back().end;
        const std::optional<EndIndex::End> next = index.TakeAt(tip);
        if (!next)
            return;
        if (!next->point.Equal3d(tip))
            segments.push_back(CurveSegment::Line(tip, next->point));
        const std::vector<CurveSegment>& piece = pieces[next->piece].segments;
        if (next->isLast)
            std::ranges::transform(piece | std::views::reverse, std::back_inserter(segments), &CurveSegment::Reversed);
        else
            segments.insert(segments.end(), piece.begin(), piece.end());
        chain.pieces.push_back(next->piece);
    }
}

// The signed turn from one straight segment into the next; nothing where there is no corner to round.
std::optional<double> TurnBetween(const CurveSegment& in, const CurveSegment& out) {
    const AcGeVector3d from = in.TangentAt(1);
    const AcGeVector3d to = out.TangentAt(0);
    if (in.IsArc() || out.IsArc() || std::abs(from.cross2d(to)) < g_angleZero)
        return std::nullopt;
    return std::atan2(from.cross2d(to), from.dotProduct(to));
}

std::vector<Chain> JoinWithin(const std::vector<CurvePath>& pieces, double tolerance) {
    EndIndex index(pieces, tolerance);
    std::vector<Chain> chains;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!index.Take(i))
            continue;
        Chain& chain = chains.emplace_back(Chain{pieces[i], {i}});
        for (int end = 0; end < 2; ++end) {
            ExtendAtEnd(chain, pieces, index);
            chain.path.Reverse();
        }
    }
    return chains;
}

}  // namespace

// Ends that meet are joined before any gap is bridged, so that a gap never takes the place of a corner.
std::vector<Chain> JoinPaths(const std::vector<CurvePath>& pieces, double tolerance) {
    std::vector<Chain> touching = JoinWithin(pieces, g_distZero);
    if (tolerance <= g_distZero)
        return touching;
    std::vector<CurvePath> paths;
    for (Chain& chain : touching)
        paths.push_back(std::move(chain.path));
    std::vector<Chain> chains = JoinWithin(paths, tolerance);
    for (Chain& chain : chains) {
        std::vector<size_t> pieceIndexes;
        for (const size_t part : chain.pieces)
            std::ranges::copy(touching[part].pieces, std::back_inserter(pieceIndexes));
        chain.pieces = std::move(pieceIndexes);
    }
    return chains;
}

FilletedPath FilletCorners(const CurvePath& path, bool closed, double radius) {
    FilletedPath result;
    std::vector<CurveSegment> segments = path.segments;
    std::erase_if(segments, [](const CurveSegment& segment) { return segment.Length() <= g_distZero; });
    const std::vector<CurveSegment> whole = segments;
    const size_t count = segments.size();
    std::vector<std::optional<CurveSegment>> arcAfter(count);

    for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const size_t next = (i + 1) % count;
        const std::optional<double> turn = TurnBetween(whole[i], whole[next]);
        if (!turn)
            continue;
        const double setback = radius * std::tan(std::abs(*turn) / 2);
        if (setback > std::min(segments[i].Length(), segments[next].Length()) + g_distZero) {
            ++result.tooShort;
            continue;
        }
        segments[i].end -= whole[i].TangentAt(1) * setback;
        segments[next].start += whole[next].TangentAt(0) * setback;
        arcAfter[i] = CurveSegment::Between(segments[i].end, segments[next].start, *turn);
        ++result.rounded;
    }

    for (size_t i = 0; i < count; ++i) {
        if (segments[i].Length() > g_distZero)
            result.path.segments.push_back(segments[i]);
        if (arcAfter[i])
            result.path.segments.push_back(*arcAfter[i]);
    }
    return result;
}
