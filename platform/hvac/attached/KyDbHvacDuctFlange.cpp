/*
 * Keeps a copy of the duct's section in the flange, with the duct's direction at the flange's
 * location, so that drawing needs no access to the duct. UpdateFromSubject compares this copy with
 * the duct and calls UpdateFromDuct when they differ. transformBy turns the copied directions
 * along with the flange.
 */
#include "platform/hvac/attached/KyDbHvacDuctFlange.h"

#include "platform/hvac/core/Picture.h"
#include "platform/hvac/members/KyDbHvacDuct.h"

DB_DEFINE_BASE_CLASS(KyDbPipeFlange, KyDbPipeAttachEntity)
DB_DEFINE_CLASS(KyDbHvacDuctFlange, KyDbPipeFlange, KyDbHvacDuctFlange::kDxfName)

namespace {

KyHvacBranchDef SectionAt(const KyDbHvacDuct& duct, const AcGePoint3d& point) {
    KyHvacBranchDef section = duct.GetSection();
    // The tangent can vary along a duct, so the direction is taken at the flange's own point.
    section.SetBranchVector(duct.GetTangentAtPt(point));
    return section;
}

}  // namespace

void KyDbPipeFlange::VisitFields(FieldTable& fields) {
    KyDbPipeAttachEntity::VisitFields(fields);
    fields("thickness", m_thickness)("offset", m_offset);
}

void KyDbHvacDuctFlange::UpdateFromDuct(const KyDbHvacDuct& duct) {
    Set(m_section, SectionAt(duct, GetLocation()));
    setPropertiesFrom(duct);
    SetSystemId(duct.GetSystemId());
    SetSystemName(duct.GetSystemName());
    SetMaterial(duct.GetMaterial());
}

void KyDbHvacDuctFlange::UpdateFromSubject(const KyDbPipeSysEntity& subject) {
    const KyDbHvacDuct* duct = KyDbHvacDuct::cast(&subject);
    // Comparing first keeps a matching flange from being written; a subject that is no duct is
    // ignored.
    if (duct && (m_section != SectionAt(*duct, GetLocation()) || GetMaterial() != duct->GetMaterial()))
        UpdateFromDuct(*duct);
}

void KyDbHvacDuctFlange::Explode2d(EntityList& parts) const {
    // Zero length here means that the duct runs straight up or down and the flange is seen end on.
    const AcGeVector3d along = m_section.GetBranchVector().inPlan().normal();
    // The offset counts on both sides: a width of 500 with an offset of 30 gives 560.
    const double width = GetDuctWidth() + 2 * GetOffset(), height = GetDuctHeight() + 2 * GetOffset();
    const AcGeVector3d up = m_section.GetNormalVector();
    if (along.isZeroLength() && GetSectionShape() == SectionShape::Round)
        return Picture::AddCircle(parts, GetLocation(), width / 2);
    if (along.isZeroLength())
        return Picture::AddPolygon(parts, Picture::Rectangle(GetLocation(), up.inPlan().normal(), height, width));

    // A normal that lies level means that the duct is turned on its side, so the plan shows its
    // height.
    const double span = up.isPerpendicularTo(AcGeVector3d::kZAxis, g_fZero) ? height : width;
    // The middle line belongs to flanges of one or three lines; the outer two stand one thickness
    // apart.
    if (m_type != FlangeType::DoubleLine)
        Picture::AddCrossLine(parts, GetLocation(), along, span);
    if (m_type == FlangeType::SingleLine)
        return;
    const AcGePoint3dArray corners = Picture::Rectangle(GetLocation(), along, GetThickness(), span);
    if (m_sealed)
        return Picture::AddPolygon(parts, corners);
    Picture::AddLine(parts, corners[1], corners[2]);
    Picture::AddLine(parts, corners[3], corners[0]);
}

void KyDbHvacDuctFlange::VisitFields(FieldTable& fields) {
    KyDbPipeFlange::VisitFields(fields);
    fields("type", m_type)("sealed", m_sealed)("section", m_section);
}

Acad::ErrorStatus KyDbHvacDuctFlange::transformBy(const AcGeMatrix3d& matrix) {
    // The section is changed in place, not through Set, so write access is checked here.
    assertWriteEnabled();
    m_section.SetBranchVector(matrix * m_section.GetBranchVector());
    m_section.SetNormalVector(matrix * m_section.GetNormalVector());
    return KyDbPipeFlange::transformBy(matrix);
}
