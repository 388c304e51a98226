/*
 * Trims a new outline and the older edges around it where they cross. CrossingFinder loads the
 * two-vertex polylines of the layer, queues the new edges and works through the queue, which grows
 * by the edges found crossed on the way. Cut changes the drawing only after Find has returned, so
 * the crossings are all computed from untouched paths. The outline must therefore already be in
 * the drawing, on the given layer.
 */
#include "heating/floor/outline/OutlineCrossings.h"

#include <map>

#include "platform/drawing/Entities.h"
#include "platform/drawing/Open.h"
#include "platform/editor/Selection.h"
#include "platform/geometry/BoxIndex.h"

namespace {

struct SInterPoint {
    double distance;  // from the start
    AcGePoint3d point;
};

// A polyline, and where it is to be cut.
struct SAuxiInterData {
    AcDbObjectId id;
    CurvePath path;
    std::vector<SInterPoint> cuts;
    bool queued = false;

    // Edges that merely meet at a corner share an end point, and that must not count as a cut.
    bool EndsAt(const AcGePoint3d& point) const {
        return point.Equal2d(path.StartPoint()) || point.Equal2d(path.EndPoint());
    }
    // Keeps the cuts sorted by distance and free of duplicates. Cut pairs them by position, so a
    // crossing entered twice would swap the pieces kept and removed after it.
    void AddCut(const AcGePoint3d& point) {
        const double distance = point.Distance2d(path.StartPoint());
        const auto isThere = [&](const SInterPoint& cut) { return std::abs(cut.distance - distance) <= g_distZero; };
        if (std::ranges::none_of(cuts, isThere))
            cuts.insert(std::ranges::upper_bound(cuts, distance, {}, &SInterPoint::distance), {distance, point});
    }
};

class CrossingFinder {
public:
    CrossingFinder(const std::vector<OutlineEdges>& outline, const CString& layer) {
        std::vector<BoxIndex::Entry> boxes;
        std::map<AcDbObjectId, size_t> places;
        for (const AcDbObjectId id : SelectAll({{AcDb::kDxfStart, "LWPOLYLINE"}, {AcDb::kDxfLayerName, layer}})) {
            if (const auto polyline = OpenForRead<AcDbPolyline>(id); polyline && polyline->numVerts() == 2) {
                places[id] = m_edges.size();
                // The size before the push is the place the edge is about to get. The margin lets
                // boxes that only touch, or are flat, still be found.
                boxes.emplace_back(polyline->path().Extents().expandedBy(g_distZero), m_edges.size());
                m_edges.push_back({id, polyline->path()});
            }
        }
        m_index = BoxIndex(boxes);
        // All left edges are queued before the right ones, so the surviving ends come out left
        // first.
        for (const bool left : {true, false}) {
            for (const OutlineEdges& segment : outline) {
                const auto own = places.find(left ? segment.left : segment.right);
                const auto partner = places.find(left ? segment.right : segment.left);
                if (own == places.end() || partner == places.end())
                    continue;
                m_partners[own->second] = partner->second;
                Queue(own->second);
            }
        }
    }

    // The new edges, then the older ones that they cross.
    std::vector<SAuxiInterData> Find() {
        // Counts by index because Cross may append to the queue during the loop, which would
        // invalidate iterators.
        for (size_t next = 0; next < m_queue.size(); ++next) {
            const size_t edge = m_queue[next];
            for (const size_t other : m_index.Find(m_edges[edge].path.Extents())) {
                if (other != edge)
                    Cross(edge, other);
            }
        }
        std::vector<SAuxiInterData> found;
        for (const size_t edge : m_queue)
            found.push_back(m_edges[edge]);
        return found;
    }

private:
    void Queue(size_t edge) {
        if (!std::exchange(m_edges[edge].queued, true))
            m_queue.push_back(edge);
    }

    // Cuts only `edge`. The other one is queued if the point lies inside it, and gets its own cut
    // when its turn comes; if it merely ends there, it is left alone.
    void Cross(size_t edge, size_t other) {
        const AcGePoint3dArray points = Intersect(m_edges[edge].path, m_edges[other].path);
        for (const AcGePoint3d& point : points) {
            if (!m_edges[edge].EndsAt(point))
                m_edges[edge].AddCut(point);
            if (!m_edges[other].EndsAt(point))
                Queue(other);
        }
        // True when an older edge has its turn and meets a new one. The partner of that new edge
        // may stop short of the older edge, so its extension is tried as well.
        if (!points.empty() && !m_partners.contains(edge) && m_partners.contains(other))
            AddPartnerCrossings(m_edges[edge], m_edges[m_partners[other]]);
    }

    static void AddPartnerCrossings(SAuxiInterData& older, SAuxiInterData& partner) {
        // Only the partner is extended; the point must lie on the older edge itself.
        for (const AcGePoint3d& point : Intersect(partner.path, older.path, AcDb::kExtendThis)) {
            if (!older.EndsAt(point)) {
                older.AddCut(point);
                partner.AddCut(point);
            }
        }
    }

    std::vector<SAuxiInterData> m_edges;  // all else names them by their place here
    BoxIndex m_index;
    std::map<size_t, size_t> m_partners;
    std::vector<size_t> m_queue;
};

struct KeptEnds {
    bool start = true, end = true;
};

// One cut takes the shorter side off; several leave every second piece, from the first on.
KeptEnds Cut(AcDbPolyline& polyline, const std::vector<SInterPoint>& cuts) {
    // On a 1000 long edge, a cut at 300 leaves 700 beyond it, so the start moves to 300. A cut at
    // 500 is a tie and moves the end. For a partner extended to 1050, the end moves out to 1050.
    if (cuts.size() == 1) {
        const AcGePoint3d& point = cuts.front().point;
        const bool atStart = polyline.getEndPoint().distanceTo(point) - cuts.front().distance > g_distZero;
        polyline.setPointAt(atStart ? 0 : 1, point);
        return {.start = !atStart, .end = atStart};
    }
    // Cuts at 300 and 700 of 1000 leave 0 to 300 as a copy and 700 to 1000 as the polyline itself.
    // With cuts at 200, 500 and 800, the copies are 0 to 200 and 500 to 800, and the polyline is
    // erased with the rest. Without cuts nothing changes.
    for (size_t i = 0; i < cuts.size(); i += 2) {
        auto piece = polyline.clone();
        piece->setPointAt(1, cuts[i].point);
        AddToCurrentSpace(std::move(piece));
        if (i + 1 == cuts.size()) {
            polyline.erase();
            return {.end = false};
        }
        polyline.setPointAt(0, cuts[i + 1].point);
    }
    return {};
}

}  // namespace

OutlineEnds CleanUpCrossings(const std::vector<OutlineEdges>& outline, const CString& layer) {
    OutlineEnds ends;
    for (const SAuxiInterData& edge : CrossingFinder(outline, layer).Find()) {
        const auto polyline = OpenForWrite<AcDbPolyline>(edge.id);
        if (!polyline)
            continue;
        const auto isOf = [&](const OutlineEdges& segment) {
            return edge.id == segment.left || edge.id == segment.right;
        };
        const KeptEnds kept = Cut(*polyline, edge.cuts);
        // The path was copied before cutting, so it still gives the original end; `kept` tells
        // whether the polyline still reaches it. Older edges are cut too but add no ends.
        if (kept.start && isOf(outline.front()))
            ends.start.push_back(edge.path.StartPoint());
        if (kept.end && isOf(outline.back()))
            ends.end.push_back(edge.path.EndPoint());
    }
    return ends;
}
