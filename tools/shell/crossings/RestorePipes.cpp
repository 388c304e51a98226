/*
 * Joins two picked pipes that lie in line into one, across the gap between them.
 * RestoreBrokenPipes picks and checks both, and Join sends them to the routine for their pair of
 * types, which stretches one curve and leaves the other to be erased. For polylines, FindJoint
 * first decides which ends meet. The size of the gap is not limited; direction and elevation have
 * to agree.
 */
#include "companions/pipekeeper/CNTPipe.h"
#include "kernel/nt/NT.h"
#include "platform/editor/Editor.h"
#include "tools/shell/crossings/CrossingCommands.h"

namespace {

using Vertices = std::vector<AcDbPolyline::Vertex>;

constexpr double kSameElevation = 0.001;  // m

// Null for Enter and Esc.
AcDbObjectId PickPipe(const CString& prompt) {
    const ResBufList filter = {{AcDb::kDxfStart, "ARC,LINE,POLYLINE,LWPOLYLINE"}};
    AcDbObjectId id;
    while (OrvoSelect::GetInstance()->SelectEntity(prompt, id, filter) == SelectStatus::None) {
    }
    return id;
}

bool AreInLine(const CurveSegment& a, const CurveSegment& b) {
    // With true, the line through a counts beyond its ends, so a gap between the two does not
    // matter.
    return a.DistanceTo(b.start, true) <= g_distZero && a.DistanceTo(b.end, true) <= g_distZero;
}

AcGePoint3d FartherEnd(const CurveSegment& segment, const AcGePoint3d& from) {
    return from.distanceTo(segment.end) > from.distanceTo(segment.start) ? segment.end : segment.start;
}

// The joined line starts on the side of the second.
bool JoinLines(AcDbLine& first, const AcDbLine& second) {
    const auto a = CurveSegment::Line(first.startPoint(), first.endPoint());
    const auto b = CurveSegment::Line(second.startPoint(), second.endPoint());
    if (!AreInLine(a, b))
        return false;
    // Fractions along the extended first line order the four ends: with a from 0 to 4 and b from 6
    // to 10 they are 0, 1, 1.5 and 2.5, so low is 0 and high is 10.
    const auto [low, high] = std::ranges::minmax({a.start, a.end, b.start, b.end}, {},
                                                 [&](const AcGePoint3d& end) { return a.ClosestFraction(end, true); });
    // The end of b farther from a's start, 10 in that case, marks the second line's side; the
    // opposite end, 0, becomes the joined line's end.
    const AcGePoint3d end = FartherEnd(CurveSegment::Line(low, high), FartherEnd(b, a.start));
    first.setStartPoint(end == low ? high : low);
    first.setEndPoint(end);
    return true;
}

// The chord of the first or the last segment, from the polyline's end inwards.
CurveSegment EndChord(const AcDbPolyline& polyline, bool atStart) {
    const int last = polyline.numVerts() - 1;
    return CurveSegment::Line(polyline.getPointAt(atStart ? 0 : last), polyline.getPointAt(atStart ? 1 : last - 1));
}

struct Joint {
    bool atStart;
    bool atOtherStart;
};

// The nearest pair of ends whose segments are in line.
std::optional<Joint> FindJoint(const AcDbPolyline& polyline, const AcDbPolyline& other) {
    if (polyline.numVerts() < 2 || other.numVerts() < 2)
        return std::nullopt;
    std::optional<Joint> best;
    double shortest = 0;
    for (const Joint joint : {Joint{true, true}, {false, true}, {true, false}, {false, false}}) {
        const CurveSegment own = EndChord(polyline, joint.atStart), others = EndChord(other, joint.atOtherStart);
        const double distance = own.start.distanceTo(others.start);
        if (AreInLine(own, others) && (!best || distance < shortest)) {
            best = joint;
            shortest = distance;
        }
    }
    return best;
}

// Without their widths.
Vertices VerticesOf(const AcDbPolyline& polyline, bool reversed) {
    Vertices vertices;
    for (int i = 0; i < polyline.numVerts(); ++i) {
        const int index = reversed ? polyline.numVerts() - 1 - i : i;
        // A bulge belongs to the segment that follows its vertex. Backwards, that segment is
        // stored at the vertex before, and its arc bends the other way: 0.5 at vertex 1 comes out
        // as -0.5 at vertex 2.
        const double bulge = reversed ? 0 - polyline.getBulgeAt(index - 1) : polyline.getBulgeAt(index);
        vertices.push_back({polyline.getPointAt(index).inPlan(), bulge});
    }
    return vertices;
}

bool JoinToPolyline(AcDbPolyline& polyline, const AcDbPolyline& other) {
    const std::optional<Joint> joint = FindJoint(polyline, other);
    if (!joint)
        return false;
    Vertices front = polyline.vertices();
    // Where two starts or two ends meet, the polylines run against each other, so the other one is
    // turned round and the kept one keeps its direction.
    Vertices back = VerticesOf(other, joint->atStart == joint->atOtherStart);
    if (joint->atStart)
        std::swap(front, back);
    // Both ends at the gap go, so that one segment bridges it: 0, 4 and 6, 10 become 0, 10.
    front.pop_back();
    front.insert(front.end(), back.begin() + 1, back.end());
    polyline.setVertices(std::move(front));
    return true;
}

bool JoinToPolyline(AcDbPolyline& polyline, const AcDbLine& line) {
    const std::optional<Joint> joint = FindJoint(polyline, AcDbPolyline({line.startPoint(), line.endPoint()}));
    if (joint)
        polyline.setPointAt(joint->atStart ? 0 : polyline.numVerts() - 1,
                            joint->atOtherStart ? line.endPoint() : line.startPoint());
    return joint.has_value();
}

void Join(AcDbCurve* kept, AcDbCurve* absorbed) {
    // The selection filter also lets arcs through, which are turned away here.
    const auto isJoinable = [](AcDbCurve* curve) { return AcDbLine::cast(curve) || AcDbPolyline::cast(curve); };
    if (!isJoinable(kept) || !isJoinable(absorbed))
        return acutPrintf("只能还原Line和PolyLine!");
    // A polyline can take in a line but not the reverse, so the polyline survives even when it was
    // picked second. From here on, a kept line means that the absorbed curve is a line too, and
    // the first branch below may dereference it.
    if (AcDbLine::cast(kept) && AcDbPolyline::cast(absorbed))
        std::swap(kept, absorbed);
    AcDbPolyline* polyline = AcDbPolyline::cast(kept);
    const AcDbLine* line = AcDbLine::cast(absorbed);
    const bool joined = !polyline ? JoinLines(*AcDbLine::cast(kept), *line)
                        : line    ? JoinToPolyline(*polyline, *line)
                                  : JoinToPolyline(*polyline, *AcDbPolyline::cast(absorbed));
    if (joined)
        absorbed->erase();
    else
        acutPrintf("\n选择的两条管线不在同一直线上！\n");
}

}  // namespace

void RestoreBrokenPipes() {
    const AcDbObjectId firstId = PickPipe("\n请选择第一条管线");
    if (!firstId)
        return;
    NT::Highlight(firstId);
    const AcDbObjectId secondId = PickPipe("\n请选择第二条管线");
    // Done before the checks, so that the highlight also goes when the second pick is given up.
    NT::EntityRedraw(firstId, RedrawMode::Unhighlight);
    if (!secondId)
        return;
    // A pipe is in line with itself, so a join would succeed and then erase it.
    if (firstId == secondId)
        return acutPrintf("\n选择的是同一条管线！\n");
    if (!NT::IsEqual(NT::GetElevation(firstId), NT::GetElevation(secondId), kSameElevation))
        return acutPrintf("\n选择的两条管线标高不同！");
    const auto first = OpenForWrite<AcDbCurve>(firstId), second = OpenForWrite<AcDbCurve>(secondId);
    if (first && second)
        Join(first.get(), second.get());
}
