/*
 * Draws pipe fittings in plan and places the ports of bridges and refrigerant branch joints.
 * CompleteBranches turns the few stored sizes into port positions and directions, and the drawing
 * code reads those ports back, so symbol and connections stay together. Types other than these two
 * are drawn by the base class.
 */
#include "platform/hvac/fittings/KyDbHvacFitting.h"

#include "platform/drawing/entities/Shapes.h"
#include "platform/hvac/core/Picture.h"

DB_DEFINE_CLASS(KyDbHvacFitting, KyDbFittingBase, KyDbHvacFitting::kDxfName)

namespace {

constexpr int kForkStyle = 1;

// A triangle that points along the main, or a plain fork, with two legs behind it. The legs stop short of their pipes.
void DrawBranchJoint(EntityList& parts, const KyDbHvacFitting& fitting, double lineWidth) {
    const KyDbHvacFitting::BranchJoint& joint = fitting.GetBranchJoint();
    const AcGePoint3d &base = fitting.GetLocation(), tip = fitting.GetCrossEndPointA(), fork = fitting.GetLocationC();
    // A break offset longer than the branch gives a leg of no length instead of one that points
    // the wrong way. A branch of 100 with an offset of 30 draws 70.
    const AcGeVector3d leg = fitting.GetVectorB() * std::max(joint.branchLength - joint.breakOffset, 0.0);
    Picture::AddLine(parts, base, base + leg, lineWidth);
    Picture::AddLine(parts, fork, fork + leg, lineWidth);
    if (joint.style == kForkStyle) {
        Picture::AddLine(parts, tip, base, lineWidth);
        return Picture::AddLine(parts, tip, fork, lineWidth);
    }
    // The third corner mirrors the fork about the location, which therefore lies in the middle of
    // the triangle's back edge.
    const AcGePoint3dArray triangle{tip, fork, base - (fork - base)};
    if (joint.filled)
        parts.push_back(std::make_unique<AcDbSolid>(triangle));
    Picture::AddPolygon(parts, triangle, lineWidth);
}

}  // namespace

void KyDbHvacFitting::BranchJoint::VisitFields(FieldTable& fields) {
    fields("length", length)("branchLength", branchLength)("breakOffset", breakOffset);
    fields("style", style)("filled", filled)("flipType", flipType)("flipped", flipped);
}

void KyDbHvacFitting::CompleteBranches(KyHvacBranchDefList& branches) const {
    for (KyHvacBranchDef& branch : branches) {
        branch.SetShape(SectionShape::Round);
        if (GetFittingType() == FittingType::Bridge)
            branch.SetDefaultBackLength(m_bridgeDiameter / 2);
    }
    // Ports up to C are indexed below, so a shorter list has to leave here.
    if (GetFittingType() != FittingType::BranchJoint || branches.size() <= kPortC)
        return;
    const AcGeVector3d along = branches[kPortA].GetBranchVector();
    // Direction A crossed with Z points to the right of A, so flip type 1 keeps the sign and any
    // other value turns it to the left. A length of 100 puts port C about 28.9 aside.
    const double aside = m_joint.length / (2 * std::numbers::sqrt3) * (m_joint.flipType == 1 ? 1 : -1);
    branches[kPortA].SetDefaultBackLength(m_joint.length);
    branches[kPortC].SetDefaultLocation(GetLocation() + along.crossProduct(AcGeVector3d::kZAxis) * aside);
    for (FittingPort port : {kPortB, kPortC}) {
        branches[port].SetBranchVector(-along);
        branches[port].SetDefaultBackLength(m_joint.branchLength);
    }
}

void KyDbHvacFitting::Explode2d(EntityList& parts) const {
    if (GetFittingType() == FittingType::Bridge)
        DrawBridge(parts);
    else if (GetFittingType() == FittingType::BranchJoint)
        DrawBranchJoint(parts, *this, GetShownLineWidth());
    else
        KyDbFittingBase::Explode2d(parts);
}

// The hump is shown turned into the plan, towards the top or the left of the sheet.
void KyDbHvacFitting::DrawBridge(EntityList& parts) const {
    AcGePoint3d from = GetLocationA(), to = GetLocationB();
    // Puts the left end first, or the lower one when both have the same x. The clockwise half
    // circle then bulges to the same side of the sheet whichever port is A.
    if (std::abs(from.x - to.x) > g_distZero ? from.x > to.x : from.y > to.y)
        std::swap(from, to);
    const CurveSegment hump = CurveSegment::Between(from, to.atZ(from.z), -kPi);
    for (const CurvePath& line :
         IsDrawToSingleLine() ? std::vector<CurvePath>{hump} : Picture::Edges(hump, GetWidthA()))
        Picture::AddPath(parts, line, GetShownLineWidth());
}

void KyDbHvacFitting::VisitFields(FieldTable& fields) {
    KyDbFittingBase::VisitFields(fields);
    fields("bridgeDiameter", m_bridgeDiameter)("bridgeHeight", m_bridgeHeight);
    if (GetFittingType() == FittingType::BranchJoint)
        fields("joint", m_joint);
}

Acad::ErrorStatus KyDbHvacFitting::transformBy(const AcGeMatrix3d& matrix) {
    // Port C's side is worked out from direction A and the flip type, not stored as a point, so a
    // mirror has to change the type or the joint would keep its old hand. Any value but 1 counts
    // as left and becomes 1.
    if (matrix.isMirroring())
        Set(m_joint.flipType, m_joint.flipType == 1 ? 0 : 1);
    return KyDbFittingBase::transformBy(matrix);
}
