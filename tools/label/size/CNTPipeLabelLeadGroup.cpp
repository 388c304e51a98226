/*
 * Draws one leader across several plain pipes and stacks a text on a shelf for each of them.
 * SelectByLine orders the pipes; Update then derives a leader from the cursor, keeps the former
 * one if the new one does not fit, and redraws all parts. The parts have a fixed order: three for
 * each pipe, then the slashes, then the leader. Commit relies on it to give each pipe its own
 * parts and to put the rest on the common label layer.
 */
#include "tools/label/size/CNTPipeLabelLeadGroup.h"

#include <map>
#include <ranges>

#include "companions/pipekeeper/CNTPipe.h"
#include "platform/base/Numbers.h"
#include "platform/editor/Editor.h"
#include "tools/label/common/LabelLayers.h"

namespace {

constexpr size_t kPartsOfALead = 3;  // the text, a piece of leader and the shelf
constexpr double kShelfInTextWidths = 1.2;
constexpr double kHalfSlash = 50;  // drawing units

// Crossings are sought in the XY plane and within both operands, so pipes at other heights count
// but extensions do not.
AcGePoint3dArray CrossingsInPlan(const CurvePath& pipe, const CurveSegment& line) {
    return Intersect(pipe, line, AcDb::kOnBothOperands, AcGePlane::kXYPlane);
}

}  // namespace

AcDbObjectIdArray CNTPipeLabelLeadGroup::SelectByLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    std::multimap<double, AcDbObjectId> byDistance;
    // The selection works in user coordinates and merely supplies candidates; the test in world
    // coordinates below decides. A multimap keeps pipes that are equally far away.
    for (const AcDbObjectId id : SelectCrossing(WcsToUcs(from), WcsToUcs(to), {{AcDb::kDxfStart, kPlainPipeTypes}})) {
        const auto pipe = OpenForRead<AcDbCurve>(id);
        if (CString material; pipe && CNTPipe(id).GetMaterial(material) &&
                              !CrossingsInPlan(pipe->path(), CurveSegment::Line(from, to)).empty())
            byDistance.emplace(from.distanceTo(pipe->getClosestPointTo(from)), id);
    }
    const auto ids = std::views::values(byDistance);
    return {ids.begin(), ids.end()};
}

void CNTPipeLabelLeadGroup::Update(const PipeLabelSettings& settings, const AcGePoint3d& cursor) {
    SetUserPoint(cursor, settings);
    if (!m_leader)
        return;
    // Reached even when the cursor was refused, so changed settings are still drawn at the former
    // leader.
    m_parts.clear();
    DrawLeads(settings);
    if (settings.m_bSlash)
        DrawSlashes();
    m_parts.push_back(std::make_unique<AcDbLine>(m_leader->start, m_leader->end));
}

bool CNTPipeLabelLeadGroup::Commit() {
    if (!m_leader)
        return false;
    // A pipe outside the layer scheme gets its text alone, untagged on the current layer, without its piece of leader
    // and its shelf; the other pipes are labelled all the same.
    const size_t partsOfLeads = m_leads.size() * kPartsOfALead;
    for (size_t i = 0; i < partsOfLeads; i += kPartsOfALead) {
        const CNTPipeLabel& lead = m_leads[i / kPartsOfALead];
        if (lead.Create(std::move(m_parts[i]))) {
            for (size_t part = i + 1; part < i + kPartsOfALead; ++part)
                lead.Create(std::move(m_parts[part]));
        }
    }
    m_parts.erase(m_parts.begin(), m_parts.begin() + partsOfLeads);
    AddOnLayer(std::exchange(m_parts, {}), LayerByKey(kCommonLabelLayerId));
    return true;
}

// A fixed distance is measured from the last pipe.
CurveSegment CNTPipeLabelLeadGroup::GetLeaderSegment(const AcGePoint3d& userPoint,
                                                     const PipeLabelSettings& settings) const {
    const PipeSegment last = m_leads.back().Pipe().GetSegment(userPoint);
    const AcGePoint3d onFirst = m_leads.front().Pipe().GetFootPoint(userPoint), onLast = last.Foot(userPoint);
    // The leader runs to the farther of the first and last pipe, so that it passes those between
    // them.
    const AcGePoint3d end = userPoint.distanceTo(onLast) > userPoint.distanceTo(onFirst) ? onLast : onFirst;
    const CurveSegment leader = CurveSegment::Line(userPoint, end);
    if (!settings.m_bFixedDistance)
        return leader;
    const AcGePoint3dArray crossing = CrossingsInPlan(CurveSegment::Line(last.start, last.end), leader);
    const AcGePoint3d reference = crossing.empty() ? end : crossing.front();
    // With the cursor at (0, 0), the end at (100, 0), the last pipe crossed at (40, 0) and a
    // distance of 30, the leader starts at (10, 0).
    return CurveSegment::Line(reference - (end - userPoint).normal() * settings.m_dFixedDistance, end);
}

void CNTPipeLabelLeadGroup::SetUserPoint(const AcGePoint3d& point, const PipeLabelSettings& settings) {
    const CurveSegment leader = GetLeaderSegment(point, settings);
    // A leader without length in plan has no direction to lay the shelves by.
    if (leader.start.Equal2d(leader.end))
        return;
    AcGePoint3dArray crossings;
    for (const CNTPipeLabel& lead : m_leads) {
        const AcGePoint3dArray found = CrossingsInPlan(lead.Pipe().Path(), leader);
        // A pipe that is missed, or crossed twice at a bend, refuses the cursor. Crossings are
        // gathered in a local array, so m_leader and m_crossings change together or not at all.
        if (found.size() != 1)
            return;
        crossings.push_back(found.front());
    }
    m_leader = leader;
    m_crossings = std::move(crossings);
}

// The first shelf lies at the leader's start, and each further one a step beyond it.
void CNTPipeLabelLeadGroup::DrawLeads(const PipeLabelSettings& settings) {
    const LabelFont font(LabelFont::kWestern);
    const double gap = settings.m_dTextLineGap;
    const AcGeVector3d inwards = (m_leader->end - m_leader->start).inPlan().normal();
    // Points from the labels towards the pipes; the step goes the other way. A gap of 1 and a text
    // height of 3 put the shelves 5 apart.
    const AcGeVector3d step = -inwards * (2 * gap + font.Height());
    const double rotation = ReadableAngle(inwards.angle() + (inwards.angle() <= kPi ? kHalfPi : -kHalfPi));
    const AcGeVector3d reading = AcGeVector3d::FromAngle(rotation);
    const AcGeVector3d toText =
        reading.perpVector() * (font.Height() / 2 + gap) + reading * (settings.m_dLeaderGap - 2 * gap);

    AcGePoint3d corner = m_leader->start;
    for (const CNTPipeLabel& lead : m_leads) {
        const CString text = lead.Compose(settings);
        // The fraction of the leader gap is dropped: a text 10 wide with a gap of 2.7 gets a shelf
        // of 12 + 2 = 14.
        const double length = kShelfInTextWidths * font.Width(text) + std::trunc(settings.m_dLeaderGap);
        const AcGePoint3d shelfEnd = corner + reading * (m_reversed ? -length : length);
        m_parts.push_back(font.CentredAt(MidPoint(corner, shelfEnd) + toText, text, rotation));
        // Each piece reaches back to the corner before it, which carries the leader on to the
        // outer shelves. The first one lies over the leader itself.
        m_parts.push_back(std::make_unique<AcDbLine>(corner - step, corner));
        m_parts.push_back(std::make_unique<AcDbLine>(corner, shelfEnd));
        corner += step;
    }
}

void CNTPipeLabelLeadGroup::DrawSlashes() {
    // The slant comes from the first pipe, 45 degrees to its segment, and is shared by the slashes
    // on all the pipes, each 100 units long.
    const AcGeVector3d half = m_leads.front().Pipe().GetSegment().Along().rotatedBy(kPi / 4) * kHalfSlash;
    for (const AcGePoint3d& crossing : m_crossings)
        m_parts.push_back(std::make_unique<AcDbLine>(crossing + half, crossing - half));
}
