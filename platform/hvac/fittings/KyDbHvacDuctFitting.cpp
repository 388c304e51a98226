/*
 * Draws duct offsets in plan and settles the section shapes and default lengths of duct branches.
 * An offset's centre line is derived from its two cross end points and the direction of port A,
 * and the edges, end lines and axis are set out from it; the other types are drawn by the base
 * class. The subtype holds both the variant and, from kRoundSubtype up, the round section, so the
 * variant is read as a remainder.
 */
#include "platform/hvac/fittings/KyDbHvacDuctFitting.h"

#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbHvacDuctFitting, KyDbFittingBase, KyDbHvacDuctFitting::kDxfName)

namespace {

constexpr double kRectangularCollar = 50;
constexpr double kRoundCollar = 25;
constexpr int kBentOffset = 0;  // the subtype with two arcs; the others slant

}  // namespace

void KyDbHvacDuctFitting::SAttachFlangeData::VisitFields(FieldTable& fields) {
    fields("id", flangeId)("branch", branchIndex);
}

void KyDbHvacDuctFitting::SetTransCalType(TransitionLength mode, double length) {
    // The mode itself is not kept: 0 stands for "by the sizes", and CompleteBranches applies a
    // length only when it is above 0.
    Set(m_transitionLength, mode == TransitionLength::BySizes ? 0 : length);
}

KyGePolyline2d KyDbHvacDuctFitting::GetBaseLine() const {
    const AcGePoint3d from = GetCrossEndPointA(), to = GetCrossEndPointB();
    const AcGeVector3d heading = -GetVectorA().inPlan(), chord = (to - from).inPlan();
    // An arc sweeps twice the angle between its starting tangent and its chord. Port A points out
    // of the fitting, hence the minus in the heading. With heading (1, 0) and chord (100, 100) the
    // angle is 45 degrees, so the two arcs turn 90 degrees left and then 90 degrees right, and the
    // far end runs parallel to the start.
    const double sweep = 2 * std::atan2(heading.cross2d(chord), heading.dotProduct(chord));
    if (GetSubtype() % kRoundSubtype != kBentOffset || std::abs(sweep) <= g_angleZero)
        return {{{from}, {to}}};
    return {{{from, sweep}, {MidPoint(from, to), -sweep}, {to}}};
}

double KyDbHvacDuctFitting::GetHoriOffsetLength() const {
    return (GetCrossEndPointB() - GetCrossEndPointA()).orthoProject(GetVectorA()).length();
}

void KyDbHvacDuctFitting::CompleteBranches(KyHvacBranchDefList& branches) const {
    for (KyHvacBranchDef& branch : branches) {
        if (GetFittingType() == FittingType::Transition) {
            // Port A keeps the shape the subtype names and the other port gets the opposite: 101
            // is round at A and rectangular at B, 1 the reverse. The address comparison needs the
            // loop to go by reference.
            const bool changesShape = &branch != &branches[kPortA] && GetSubtype() % kRoundSubtype == kShapeChange;
            branch.SetShape(IsRound() != changesShape ? SectionShape::Round : SectionShape::Rectangular);
            if (m_transitionLength > 0)
                branch.SetDefaultBackLength(m_transitionLength / 2);
        } else if (IsRound()) {
            branch.SetShape(SectionShape::Round);
        }
    }
}

double KyDbHvacDuctFitting::GetCollarLength(const KyHvacBranchDef&) const {
    return IsRound() ? kRoundCollar : kRectangularCollar;
}

void KyDbHvacDuctFitting::Explode2d(EntityList& parts) const {
    if (GetFittingType() != FittingType::Offset)
        return KyDbFittingBase::Explode2d(parts);
    if (IsDrawToSingleLine())
        return Picture::AddPath(parts, GetBaseLine().Path(), GetShownLineWidth());
    DrawOffset(parts);
}

void KyDbHvacDuctFitting::DrawOffset(EntityList& parts) const {
    const CurvePath axis = GetBaseLine().Path();
    // With a level normal the duct lies on its side, so the plan shows its height instead of its
    // width.
    const bool onItsSide = !IsRound() && GetNormal().isPerpendicularTo(AcGeVector3d::kZAxis, g_fZero);
    const auto width = [&](FittingPort port) { return onItsSide ? GetHeight(port) : GetWidth(port); };
    // Halved here, so that multiplying by a full width steps from the axis to one edge.
    const AcGeVector3d across = GetVectorA().inPlan().perpVector() / 2;
    if (axis.segments.size() > 1) {
        for (const CurvePath& edge : Picture::Edges(axis, width(kPortA)))
            Picture::AddPath(parts, edge, GetShownLineWidth());
    } else {
        // A slanting offset may taper, as each edge runs from half the width at A to half the
        // width at B; the bent one above keeps A's width throughout.
        for (const AcGeVector3d& side : {across, -across})
            Picture::AddLine(parts, axis.StartPoint() + side * width(kPortA), axis.EndPoint() + side * width(kPortB),
                             GetShownLineWidth());
    }
    for (FittingPort port : {kPortA, kPortB})
        Picture::AddCrossLine(parts, GetBranch(port).GetBackEndPoint(), GetVector(port), width(port), GetPropEndLine());
    if (ShowsAxis())
        Picture::AddPath(parts, axis, 0, GetPropAxisLine());
}

void KyDbHvacDuctFitting::VisitFields(FieldTable& fields) {
    KyDbFittingBase::VisitFields(fields);
    fields("flanges", m_flanges)("drawBaseLine", m_drawBaseLine)("segments", m_segmentCount);
    fields("midLineType", m_midLineType)("transitionLength", m_transitionLength);
}
