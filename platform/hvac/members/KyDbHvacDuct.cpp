/*
 * Gives a duct its cross-section, its plan symbol when vertical, and its form as a branch for
 * other code. GetSection is the common source: the symbol takes its direction from the section's
 * normal, and GetDuctData adds position, direction and length to it.
 */
#include "platform/hvac/members/KyDbHvacDuct.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbHvacDuct, KyDbPipeBase, KyDbHvacDuct::kDxfName)

KyDbHvacDuct::KyDbHvacDuct(const AcGePoint3d& start, const AcGePoint3d& end) : KyDbHvacDuct() {
    SetStartPoint(start);
    SetEndPoint(end);
}

void KyDbHvacDuct::SetVDuctLength(double rise) {
    // Measured from the present start, so set the start first. Clearing the sweep angle makes the
    // duct straight even if it was an arc.
    SetEndPoint(GetStartPoint() + AcGeVector3d::kZAxis * rise);
    SetSweepAngle(0);
}

KyHvacBranchDef KyDbHvacDuct::GetSection() const {
    KyHvacBranchDef section;
    section.SetShape(m_shape);
    section.SetWidth(m_width);
    // The stored height has no effect on a round duct.
    section.SetHeight(m_shape == SectionShape::Round ? m_width : m_height);
    // A vertical duct that was given no normal has its width along X.
    section.SetNormalVector(GetNormal().isParallelTo(GetFlowDirection(), g_fZero) ? AcGeVector3d::kYAxis : GetNormal());
    return section;
}

void KyDbHvacDuct::VisitFields(FieldTable& fields) {
    KyDbPipeBase::VisitFields(fields);
    fields("type", m_type)("shape", m_shape)("width", m_width)("height", m_height)("holeSymbol", m_holeSymbol);
}

void KyDbHvacDuct::DrawVerticalSymbol(EntityList& parts) const {
    const AcGePoint3d& center = GetStartPoint();
    const AcGeVector3d up = GetSection().GetNormalVector().inPlan().normal();
    const bool round = m_shape == SectionShape::Round;
    // Side of the square whose corners lie on the circle, so that the marks of a round duct end on
    // its outline: 500 across gives about 354.
    const double inscribed = m_width / std::numbers::sqrt2;
    const AcGePoint3dArray corners =
        Picture::Rectangle(center, up, round ? inscribed : m_height, round ? inscribed : m_width);
    if (round)
        Picture::AddCircle(parts, center, m_width / 2, GetShownLineWidth());
    else
        Picture::AddPolygon(parts, corners, GetShownLineWidth());
    if (m_holeSymbol != HoleSymbolType::Blank)
        Picture::AddLine(parts, corners[0], corners[2]);
    if (m_holeSymbol == HoleSymbolType::Crossed)
        Picture::AddLine(parts, corners[1], corners[3]);
}

namespace HVAC {

// The order matters: the mode's kExtendThis refers to the first duct and kExtendArg to the second.
AcGePoint3dArray DuctIntersect(AcDbObjectId first, AcDbObjectId second, AcDb::Intersect mode) {
    const auto *a = Peek<KyDbHvacDuct>(first), *b = Peek<KyDbHvacDuct>(second);
    return a && b ? a->intersectWithDuct(*b, mode) : AcGePoint3dArray();
}

std::optional<KyHvacBranchDef> GetDuctData(AcDbObjectId id) {
    const auto* duct = Peek<KyDbHvacDuct>(id);
    if (!duct)
        return std::nullopt;
    KyHvacBranchDef branch = duct->GetSection();
    branch.SetLocation(duct->GetStartPoint());
    branch.SetBranchVector(duct->GetFlowDirection());
    // The straight distance between the ends, which for an arc is its chord.
    branch.SetBackLength(duct->GetStartPoint().distanceTo(duct->GetEndPoint()));
    return branch;
}

}  // namespace HVAC
