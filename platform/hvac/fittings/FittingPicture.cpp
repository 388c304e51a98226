// How elbows, transitions, tees and crosses show in plan. One rule draws them all: each side of a branch runs inward
// until it meets the facing side of the next branch, and the corner there is rounded.

#include "platform/hvac/core/Picture.h"
#include "platform/hvac/fittings/KyDbFittingBase.h"

namespace {

// A branch as seen from above.
struct PlanBranch {
    // The outer end of the branch, where the fitting meets its neighbour.
    AcGePoint3d end;
    AcGeVector3d outward;
    double width;
    // The straight length from the end inward, which stays out of any rounding.
    double collar;

    // With a width of 400, the two corners lie 200 to either side of the end.
    AcGePoint3d Corner(double side) const { return end + outward.perpVector() * (side * width / 2); }
};

// As seen when looking outward along the branch.
constexpr double kLeft = 1, kRight = -1;

// From one port inward and out to another. Where the two lines do not meet behind both ports, the way is direct.
CurvePath Around(const AcGePoint3d& from, const PlanBranch& first, const AcGePoint3d& to, const PlanBranch& second) {
    const auto corner = IntersectLines2d(from, first.outward, to, second.outward);
    // How far out from the corner the arc may start without cutting into a collar. The smaller
    // value serves both sides, since an arc that touches both lines leaves the corner at equal
    // distances. Ends 500 and 300 from the corner with collars of 50 give min(450, 250) = 250.
    // Lines without a crossing give -1, which selects the direct way.
    const double room = corner ? std::min((from - *corner).dotProduct(first.outward) - first.collar,
                                          (to - *corner).dotProduct(second.outward) - second.collar)
                               : -1;
    // A room of about zero still counts: the way then turns at the corner itself.
    const bool rounded = room > -g_distZero;
    const AcGePoint3d enter = rounded ? *corner + first.outward * room : from - first.outward * first.collar;
    const AcGePoint3d leave =
        rounded ? (*corner + second.outward * room).atZ(to.z) : to - second.outward * second.collar;
    // The signed angle from the inward heading to the way out. Coming in from +X and leaving along
    // +Y, the heading is -X and the turn is -90 degrees, which is clockwise.
    const double turn = std::atan2((-first.outward).cross2d(second.outward), -first.outward.dotProduct(second.outward));
    CurvePath way;
    way.segments = {CurveSegment::Line(from, enter),
                    CurveSegment::Between(enter, leave.atZ(enter.z), rounded ? turn : 0),
                    CurveSegment::Line(leave, to)};
    return way;
}

void DrawVerticalBranch(EntityList& parts, const KyHvacBranchDef& branch, const AcGeVector3d& fittingNormal) {
    if (branch.GetShape() == SectionShape::Round)
        return Picture::AddCircle(parts, branch.GetLocation(), branch.GetWidth() / 2);
    // The port's normal is its duct's, and lies in the fitting's plane when the sizes are exchanged.
    const AcGeVector3d up = branch.GetNormalVector().inPlan().normal();
    // The three cases agree: for a fitting normal along Y, a port normal along Y, along X or
    // straight up puts the width along X.
    const AcGeVector3d widthAxis = up.isZeroLength() ? fittingNormal.inPlan().perpVector()
                                   : up.isPerpendicularTo(fittingNormal, g_distZero) ? up
                                                                                     : up.perpVector();
    Picture::AddPolygon(parts,
                        Picture::Rectangle(branch.GetLocation(), widthAxis, branch.GetWidth(), branch.GetHeight()));
}

}  // namespace

// Gathers the branches that can be seen from above, then draws either axes with end ticks or the
// full outline.
void KyDbFittingBase::Explode2d(EntityList& parts) const {
    const bool upright = GetNormal().isPerpendicularTo(AcGeVector3d::kZAxis, g_fZero);
    const double lineWidth = GetShownLineWidth();
    std::vector<PlanBranch> seen;
    std::vector<CurvePath> axes;
    for (const KyHvacBranchDef& branch : GetBranchList()) {
        // A vertical branch has no direction in plan. It is drawn end-on at once and kept out of
        // the list, so the outline closes without it.
        const AcGeVector3d outward = branch.GetBranchVector().inPlan();
        if (outward.isZeroLength(g_fZero)) {
            if (!IsDrawToSingleLine())
                DrawVerticalBranch(parts, branch, GetNormal());
            continue;
        }
        // When the fitting's plane is vertical, the plan shows the height of a rectangular branch
        // instead of its width.
        const bool onItsSide = upright && branch.GetShape() == SectionShape::Rectangular;
        // The collar takes at most half of the branch, which leaves the rest for the bend.
        seen.push_back({branch.GetBackEndPoint(), outward.normal(), onItsSide ? branch.GetHeight() : branch.GetWidth(),
                        std::min(GetCollarLength(branch), branch.GetBackLength() / 2)});
        axes.emplace_back(CurveSegment::Line(GetLocation(), branch.GetLocation()));
        axes.back().segments.push_back(branch.GetCurve());
    }
    // One rounded axis replaces the two straight ones. An elbow with a vertical branch has only
    // one entry here and keeps its straight axis.
    if (m_type == FittingType::Elbow && seen.size() == 2)
        axes = {Around(seen[0].end, seen[0], seen[1].end, seen[1])};

    if (IsDrawToSingleLine()) {
        for (const CurvePath& axis : axes)
            Picture::AddPath(parts, axis, lineWidth);
        for (const PlanBranch& branch : seen)
            Picture::AddCrossLine(parts, branch.end, branch.outward, 2 * branch.collar + lineWidth);
        return;
    }
    // Sorting by angle makes neighbours in the list neighbours around the fitting, so the left
    // side of each branch faces the right side of the next.
    std::ranges::sort(seen, {}, [](const PlanBranch& branch) { return branch.outward.angle(); });
    for (size_t i = 0; i < seen.size(); ++i) {
        // The last branch pairs with the first. With two branches, the two passes give the two
        // sides of the fitting.
        const PlanBranch &branch = seen[i], &next = seen[(i + 1) % seen.size()];
        Picture::AddCrossLine(parts, branch.end, branch.outward, branch.width, GetPropEndLine());
        if (seen.size() > 1) {
            Picture::AddPath(parts, Around(branch.Corner(kLeft), branch, next.Corner(kRight), next), lineWidth);
        } else {
            // A lone branch has no neighbour to meet, so its edges run straight from the location
            // to its end.
            for (const CurvePath& edge : Picture::Edges(CurveSegment::Line(GetLocation(), branch.end), branch.width))
                Picture::AddPath(parts, edge, lineWidth);
        }
    }
    if (ShowsAxis()) {
        for (const CurvePath& axis : axes)
            Picture::AddPath(parts, axis, 0, GetPropAxisLine());
    }
}
