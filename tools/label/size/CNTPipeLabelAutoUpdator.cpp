/*
 * Redraws the labels of several pipes together and adds them to the drawing on Commit. Either they
 * all stand at the middles of their pipes, or the first follows the cursor and the others take the
 * corresponding points on theirs. Update fills m_parts in the order of m_labels, and Commit relies
 * on equal indexes.
 */
#include "tools/label/size/CNTPipeLabelAutoUpdator.h"

namespace {

constexpr double kFallbackDistance = 100;

// The point that the ends of `to` see under the same angles as those of `from` see the given one.
AcGePoint3d Corresponding(const AcGePoint3d& point, const PipeSegment& from, const PipeSegment& to) {
    // The remainder lies between -pi and pi, so a difference of nearly a full turn also passes the
    // zero test below.
    const double atStart = std::remainder((point - from.start).angle() - from.Angle(), kTwoPi);
    const double atEnd = (point - from.end).angle() - from.Angle();
    // On the pipe's line the two rays coincide and have no single crossing, so the share of the
    // length is used: 3 along a pipe of 10 becomes 0.3 of the other.
    if (std::abs(atStart) <= g_angleZero || point.Equal2d(from.start))
        return Lerp(to.start, to.end, from.Length() > g_distZero ? point.distanceTo(from.start) / from.Length() : 0);
    const AcGeVector3d fromEnd = AcGeVector3d::FromAngle(to.Angle() + atEnd);
    // For a point at (5, 5) over a pipe from (0, 0) to (10, 0) the angles are 45 and 135 degrees;
    // over one from (0, 0) to (20, 0) they meet at (10, 10). Rays that do not meet give a point
    // 100 along the end's ray.
    return IntersectLines2d(to.start, AcGeVector3d::FromAngle(to.Angle() + atStart), to.end, fromEnd)
        .value_or(to.end + fromEnd * kFallbackDistance);
}

}  // namespace

void CNTPipeLabelAutoUpdator::Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) {
    // At the middles the cursor has no influence, so only changed settings call for a redraw.
    if (m_labels.empty() || (m_atMiddle && m_settingsAtMiddle == settings))
        return;
    // Forgotten outside that mode, so that returning to it redraws.
    m_settingsAtMiddle = m_atMiddle ? std::optional(settings) : std::nullopt;
    const LabelFont font(LabelFont::kWestern);
    const PipeSegment leading = m_labels.front().Pipe().GetSegment(cursor);
    m_parts.clear();
    for (const CNTPipeLabel& label : m_labels) {
        const PipeSegment segment = label.Pipe().GetSegment();
        // m_parts is empty only for the first label, which takes the cursor as it is.
        const AcGePoint3d point = m_atMiddle        ? segment.Middle()
                                  : m_parts.empty() ? cursor
                                                    : Corresponding(cursor, leading, segment);
        m_parts.push_back(label.Draw(point, settings, font));
    }
}

bool CNTPipeLabelAutoUpdator::Commit() {
    for (size_t i = 0; i < m_parts.size(); ++i)
        m_labels[i].Create(std::move(m_parts[i]));
    m_parts.clear();
    return true;
}
