/*
 * Builds the preview of one segment from two points and a width. Span stores the drawn line and
 * both edges, and the other methods turn these into curves and a length text, so it has to run
 * first. The mode must be set before Span, because it decides on which side of the drawn line the
 * edges lie.
 */
#include "heating/floor/outline/OrvoHhDrawAuxiliaryGraph.h"

#include "platform/base/Numbers.h"
#include "platform/editor/SystemVariables.h"

DB_DEFINE_BASE_CLASS(OrvoHhDrawAuxiliaryGraph, KyDbEntity)

namespace {

constexpr int kRed = 1;
constexpr double kTextLinesInView = 40;
constexpr double kTextPlace = 1.0 / 3;
// Between these directions a text would stand on its head.
constexpr double kFlipFrom = ToRadians(120) + g_angleZero, kFlipTo = ToRadians(300) - g_angleZero;

}  // namespace

void OrvoHhDrawAuxiliaryGraph::Span(const AcGePoint3d& from, const AcGePoint3d& to, double width) {
    const AcGeVector3d across = (to - from).inPlan().perpVector() * width;
    // The edges' shares differ by one, which keeps them a full width apart. At a width of 300,
    // Centre puts them 150 to either side; LeftEdge gives shares 0 and -1, RightEdge 1 and 0.
    const double leftShare = m_mode == DrawnLine::LeftEdge ? 0 : m_mode == DrawnLine::RightEdge ? 1 : 0.5;
    const auto shifted = [&](double share) { return CurveSegment::Line(from + across * share, to + across * share); };
    m_drawn = shifted(0);
    m_left = shifted(leftShare);
    m_right = shifted(leftShare - 1);
}

std::unique_ptr<AcDbPolyline> OrvoHhDrawAuxiliaryGraph::ToPolyline(bool left) const {
    const CurveSegment& edge = left ? m_left : m_right;
    auto polyline = std::make_unique<AcDbPolyline>(AcGePoint3dArray{edge.start.inPlan(), edge.end.inPlan()});
    polyline->setTraits(m_edgeTraits);
    return polyline;
}

void OrvoHhDrawAuxiliaryGraph::Explode2d(EntityList& parts) const {
    // Without a length in plan there is no direction for the text.
    if (m_drawn.start.Equal2d(m_drawn.end))
        return;
    parts.push_back(LengthText());
    const auto add = [&](const CurveSegment& line, const EntityTraits& traits) {
        parts.emplace_back(MakeCurve(line))->setTraits(traits);
    };
    // An edge that coincides with the drawn line is left out, and the dashed line stands for it.
    if (m_mode != DrawnLine::LeftEdge)
        add(m_left, m_edgeTraits);
    if (m_mode != DrawnLine::RightEdge)
        add(m_right, m_edgeTraits);
    add(m_drawn, {.linetype = m_dashes, .colorIndex = kRed});
}

std::unique_ptr<AcDbText> OrvoHhDrawAuxiliaryGraph::LengthText() const {
    const double angle = m_drawn.TangentAt(0).angle();
    const bool flipped = angle > kFlipFrom && angle < kFlipTo;
    // A line at 180° is flipped: its text runs at 0° from a third along the reversed right edge.
    // The height follows the view, so a view 4000 high gives 100. A length of 1234.9 shows as
    // 1234.
    auto text = std::make_unique<AcDbText>(
        (flipped ? m_right.Reversed() : m_left).PointAt(kTextPlace), NT::itoa(TruncateToInt(m_drawn.Length())),
        acedGetVar("VIEWSIZE").AsReal() / kTextLinesInView, flipped ? GetStdAngle(angle - kPi) : angle);
    text->setColorIndex(kRed);
    return text;
}
