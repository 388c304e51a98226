/*
 * Turns a hatch into filled areas, pattern strokes or, failing that, its boundary. The boundary
 * paths become closed outlines in the hatch's own plane, and PatternFiller cuts each family of
 * pattern lines to them. Strokes are counted before they are made, per hatch and over the whole
 * file, and a pattern that exceeds a limit is given up. The outlines must stay in the hatch's
 * plane until the filler is done; only then are they moved to the world.
 */
#include <algorithm>
#include <utility>

#include "platform/dxf/pictures/Sampling.h"
#include "platform/dxf/pictures/Sketch.h"

namespace dxf {
namespace {

using Outlines = std::vector<AcGePoint3dArray>;

// A pattern that needs more is shown as its boundary.
constexpr double kMostStrokes = 200'000;
// The sum lives in the file's patternStrokes. Once it is passed, further pattern hatches are
// refused and show their boundary.
constexpr double kMostStrokesInFile = 4'000'000;

// The runs of tags that start with the code.
std::vector<TagList> SplitAt(const TagList& tags, int code) {
    // Tags before the first match are dropped, and the last run reaches to the end. Codes 91, 72,
    // 10, 11, 72, 10 split at 72 give 72, 10, 11 and 72, 10.
    std::vector<TagList> runs;
    for (auto first = std::ranges::find(tags, code, &Tag::code); first != tags.end();) {
        const auto last = std::ranges::find(first + 1, tags.end(), code, &Tag::code);
        runs.emplace_back(std::span(std::exchange(first, last), last), tags.dialect());
    }
    return runs;
}

AcGePoint3dArray PolylineOutline(const TagList& path) {
    const std::vector<TagList> vertices = SplitAt(path, 10);
    AcGePoint3dArray outline;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The last vertex leads back to the first, so the outline is closed whatever the path
        // says.
        const AcGePoint3d next = vertices[(i + 1) % vertices.size()].Point(10);
        const AcGePoint3dArray points =
            CurveSegment::Between(vertices[i].Point(10), next, BulgeToSweep(vertices[i].Real(42))).Sample();
        // The end of a segment is left out because the next segment starts with it.
        outline.insert(outline.end(), points.begin(), points.end() - 1);
    }
    return outline;
}

// A clockwise edge counts its angles clockwise. Those of an ellipse are true angles, not parameters.
AcGePoint3dArray RoundEdge(const TagList& edge, const AcGeVector3d& major, double ratio) {
    const auto param = [&](int code) {
        // Turns a true angle into the ellipse's parameter. At ratio 0.5, 45 degrees becomes about
        // 63.4; at ratio 1, as for an arc, the direction stays the same.
        return std::atan2(std::sin(edge.Angle(code)), ratio * std::cos(edge.Angle(code)));
    };
    const double sweep = GetStdAngle(param(51) - param(50));
    // Ends that meet are ambiguous, so the written angles decide: 0 and 360 differ and mean a full
    // turn, while 30 and 30 mean an arc without length.
    const bool isWhole = (sweep < g_angleZero || sweep > kTwoPi - g_angleZero) && edge.Real(50) != edge.Real(51);
    // Turning the minor axis round makes a growing parameter run clockwise, so the angles need no
    // change.
    const AcGeVector3d minor = AcGeVector3d(-major.y, major.x) * (edge.Int(73, 1) ? ratio : -ratio);
    return SampleEllipse(edge.Point(10), major, minor, param(50), isWhole ? kTwoPi : sweep);
}

AcGePoint3dArray EdgePoints(const TagList& edge) {
    enum EdgeType { kLine = 1, kArc, kEllipse, kSpline };
    switch (edge.Int(72)) {
        case kLine: return {edge.Point(10), edge.Point(11)};
        case kArc: return RoundEdge(edge, {edge.Real(40), 0}, 1);
        case kEllipse: return RoundEdge(edge, edge.Point(11).asVector(), edge.Real(40));
        case kSpline:
            return SampleSpline(
                {edge.Int(94), edge.AllReals(40), edge.AllReals(42), edge.AllPoints(10), edge.AllPoints(11)});
        // An unknown edge type gives no points, and EdgeOutline passes over it.
        default: return {};
    }
}

AcGePoint3dArray EdgeOutline(const TagList& path) {
    AcGePoint3dArray outline;
    int edgeCount = 0;
    for (const TagList& edge : SplitAt(path, 72)) {
        AcGePoint3dArray points = EdgePoints(edge);
        if (points.empty())
            continue;
        // Not every program writes the edges head to tail.
        const auto gap = [&](const AcGePoint3d& end) {
            return std::min(end.distanceTo(points.front()), end.distanceTo(points.back()));
        };
        // The first edge can be turned only when the second is known, while the outline still
        // holds nothing else. If (0,0)-(10,0) is followed by (0,0)-(0,5), the first is reversed to
        // end at (0,0). The tolerance leaves ties as written.
        if (++edgeCount == 2 && gap(outline.front()) + g_distZero < gap(outline.back()))
            std::ranges::reverse(outline);
        if (!outline.empty() &&
            outline.back().distanceTo(points.back()) + g_distZero < outline.back().distanceTo(points.front()))
            std::ranges::reverse(points);
        // The point shared by two edges stays in twice. That makes an edge without length, which
        // adds no crossings.
        outline.insert(outline.end(), points.begin(), points.end());
    }
    return outline;
}

Outlines OutlinesOf(const TagList& body) {
    constexpr int kPolylinePath = 2;
    Outlines outlines;
    for (const TagList& path : SplitAt(body.After(91, "").Before(75, "").Before(98, ""), 92))
        outlines.push_back(path.Int(92) & kPolylinePath ? PolylineOutline(path) : EdgeOutline(path));
    // Fewer than three points enclose nothing. AddFamily also relies on this when it takes the
    // last corner of an outline.
    std::erase_if(outlines, [](const AcGePoint3dArray& outline) { return outline.size() < 3; });
    return outlines;
}

// Cuts the pattern's lines to the outlines, by the even-odd rule. Each family is worked in a frame in which its lines
// are level.
class PatternFiller {
public:
    PatternFiller(const Outlines& outlines, const AcGeMatrix3d& plane, double& spentInFile)
        : m_outlines(outlines), m_plane(plane), m_spentInFile(spentInFile) {}

    // False when the pattern is too dense.
    bool AddFamily(const TagList& family) {
        // In this frame the family's first line lies on the x axis and starts at the origin. The
        // offset's y is then the distance between lines, and its x the shift of the dashes from
        // one line to the next.
        const AcGeMatrix3d frame =
            AcGeMatrix3d::translation({family.Real(43), family.Real(44)}) * AcGeMatrix3d::rotation(family.Angle(53));
        const AcGeMatrix3d toFrame = frame.inverse();
        const AcGeVector3d offset = toFrame * AcGeVector3d(family.Real(45), family.Real(46));
        m_toWorld = m_plane * frame;
        m_dashes = family.AllReals(49);

        std::vector<std::pair<long long, double>> crossings;  // the number of a line, and where
        for (const AcGePoint3dArray& outline : m_outlines) {
            AcGePoint3d from = toFrame * outline.back();
            for (const AcGePoint3d& corner : outline) {
                const AcGePoint3d to = toFrame * corner;
                if (!AddCrossings(std::exchange(from, to), to, offset.y, crossings))
                    return false;
            }
        }
        // Sorted by line and then by position, neighbours are where a line enters and leaves the
        // area. Crossings at 1, 4, 6 and 9 give the stretches 1 to 4 and 6 to 9 and leave the hole
        // between them open. A closed outline crosses a line an even number of times, so pairs do
        // not mix lines.
        std::ranges::sort(crossings);
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto number = static_cast<double>(crossings[i].first);
            if (!AddStretch(crossings[i].second, crossings[i + 1].second, offset * number))
                return false;
        }
        return true;
    }

    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> TakeLines() { return std::move(m_lines); }

private:
    // A sum that is no number fails the comparison, and it then stays in m_spent, so this hatch
    // can spend no more. The file's sum is raised only after the test and is not spoilt by it.
    bool Spend(double strokes) {
        m_spent += strokes;
        const bool affordable =
            m_spent <= kMostStrokes && m_spentInFile <= kMostStrokesInFile;  // not if it is no number
        if (affordable)
            m_spentInFile += strokes;
        return affordable;
    }

    bool AddCrossings(const AcGePoint3d& from, const AcGePoint3d& to, double spacing,
                      std::vector<std::pair<long long, double>>& crossings) {
        constexpr double kHighestNumber = 1e15;
        const double first = std::ceil(std::min(from.y / spacing, to.y / spacing));
        const double end = std::ceil(std::max(from.y / spacing, to.y / spacing));
        // Spacing zero ends here, as the line numbers are then infinite or no numbers. The bound
        // keeps the numbers exact as doubles and within a long long. Two crossings make one
        // stroke, hence the half.
        if (!(std::abs(first) < kHighestNumber) || !std::isfinite(to.x - from.x) || !Spend((end - first) / 2))
            return false;
        for (double number = first; number < end; ++number)
            crossings.emplace_back(
                static_cast<long long>(number),
                Lerp(from, to, std::clamp((number * spacing - from.y) / (to.y - from.y), 0.0, 1.0)).x);
        return true;
    }

    // The dashes of a line start at its own origin.
    bool AddStretch(double from, double to, const AcGeVector3d& origin) {
        const auto add = [&](double start, double end) {
            m_lines.emplace_back(m_toWorld * AcGePoint3d(start, origin.y), m_toWorld * AcGePoint3d(end, origin.y));
        };
        double period = 0;
        for (const double dash : m_dashes)
            period += std::abs(dash);
        // Without dashes, or with nothing but zeros, the line is continuous.
        if (period == 0) {
            add(from, to);
            return true;
        }
        // One repeat more than the length needs, because the first one may start before `from`.
        const double repeats = std::ceil((to - from) / period) + 1;
        if (!Spend(repeats * static_cast<double>(m_dashes.size()) / 2))
            return false;
        // Steps back to a whole period from the line's origin, so the dashes keep their phase on
        // both sides of a hole. With dashes 3 and -1, origin 0 and a stretch from 5 to 11.5, it
        // starts at 4 and draws 5 to 7 and 8 to 11.
        double at = origin.x + std::floor((from - origin.x) / period) * period;
        for (double repeat = 0; repeat < repeats; ++repeat) {
            for (const double dash : m_dashes) {
                // A negative entry is a gap, and zero is a dot. Dashes that reach over the ends
                // are cut to the stretch.
                if (dash >= 0 && at + dash >= from && at <= to)
                    add(std::max(at, from), std::min(at + dash, to));
                at += std::abs(dash);
            }
        }
        return true;
    }

    const Outlines& m_outlines;
    AcGeMatrix3d m_plane;
    double& m_spentInFile;
    AcGeMatrix3d m_toWorld;
    std::vector<double> m_dashes;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> m_lines;
    double m_spent = 0;
};

}  // namespace

void SketchHatch(const Record& record, const TagList& body, Sketch& sketch) {
    const AcGeMatrix3d plane =
        AcGeMatrix3d::planeToWorld(body.Normal()) * AcGeMatrix3d::translation({0, 0, body.Before(91, "").Real(30)});
    Outlines outlines = OutlinesOf(body);
    const bool isSolid = body.Int(kFlags) != 0;
    if (!isSolid) {
        PatternFiller filler(outlines, plane, record.file->patternStrokes);
        const std::vector<TagList> families = SplitAt(body.After(78, "").Before(98, ""), 53);
        // The first family that is too dense ends the attempt. Strokes gathered so far go away
        // with the filler, and the boundary is drawn instead, as it is when no families are
        // listed.
        if (!families.empty() &&
            std::ranges::all_of(families, [&](const TagList& family) { return filler.AddFamily(family); })) {
            sketch.lines = filler.TakeLines();
            return;
        }
    }
    for (AcGePoint3dArray& outline : outlines) {
        for (AcGePoint3d& point : outline)
            point = plane * point;
        if (!isSolid)
            sketch.AddCurve(outline, true);
    }
    // The outlines go into one fill together, so that inner ones belong to the same area as the
    // outer.
    if (isSolid)
        sketch.fills.push_back(std::move(outlines));
}

}  // namespace dxf
