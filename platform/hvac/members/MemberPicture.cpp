// How a pipe or duct shows in plan: without what fittings cover, and with gaps where it passes under others.

#include "platform/drawing/AcDbDatabase.h"
#include "platform/hvac/core/Picture.h"
#include "platform/hvac/fittings/KyDbFittingBase.h"
#include "platform/hvac/members/KyDbPipeBase.h"

namespace {

constexpr double kGapMargin = 0.6 * KyDbGetPrintScale();  // on each side of the member above
// Limits the stretching to a factor of 1 / 0.25 = 4; without it a nearly parallel crossing would
// blank out an almost endless stretch.
constexpr double kFlattestCrossing = 0.25;                // as a sine; flatter crossings get no longer gap
constexpr double kAlongBranch = 0.99;                     // the cosine between a branch and the member it covers

// The point of the path above or below the given one.
AcGePoint3d PointOver(const CurvePath& path, const AcGePoint3d& point) {
    // The nearest parameter is sought in plan but evaluated on the path in space, so the result
    // keeps the path's own height there.
    return path.PointAt(path.InPlan().ClosestParam(point.inPlan()));
}

AcGePoint3dArray FittingLocations(const KyDbPipeBase& member) {
    AcGePoint3dArray locations;
    for (AcDbObjectId id : member.GetConnectEnt(KyDbFittingBase::desc()))
        locations.push_back(Peek<KyDbFittingBase>(id)->GetLocation());
    return locations;
}

// A negative thickness counts as none, so the insulation edges never fall inside the member's own.
double ShownInsulation(const KyDbPipeBase& member) {
    return member.IsHaveInsulationLayer() ? std::max(member.GetInsulationThickness(), 0.0) : 0;
}

}  // namespace

std::vector<CurvePath> KyDbPipeBase::GetFinalPipeCurve() const {
    return Without(GetCoveredSpans());
}

void KyDbPipeBase::Explode2d(EntityList& parts) const {
    if (m_hidden)
        return;
    if (IsVertical())
        return DrawVerticalSymbol(parts);
    // Covered stretches and gaps may overlap; Without merges them, so they can simply be put in
    // one list.
    std::vector<Span> spans = GetCoveredSpans();
    std::ranges::copy(GetGapSpans(), std::back_inserter(spans));
    for (const CurvePath& stretch : Without(std::move(spans))) {
        if (IsDrawToSingleLine())
            Picture::AddPath(parts, stretch, GetShownLineWidth());
        else
            DrawDoubleLine(parts, stretch);
    }
}

// Those of the whole member, whatever is covered or hidden, so that it is always found.
AcDbExtents KyDbPipeBase::getGeomExtents() const {
    const CurvePath course = path();
    AcDbExtents box = course.Extents();
    if (IsVertical()) {
        // Both ends share one plan position, so a reach around the start is enough to hold the
        // symbol.
        const AcGeVector3d reach(GetVerticalSymbolRadius(), GetVerticalSymbolRadius());
        box.addExt({m_start - reach, m_start + reach});
    } else if (!IsDrawToSingleLine()) {
        // The outermost lines drawn are those of the insulation: a width of 400 with 30 of
        // insulation gives edges 460 apart.
        for (const CurvePath& edge : Picture::Edges(course, GetPlanWidth() + 2 * ShownInsulation(*this)))
            box.addExt(edge.Extents());
    }
    return box;
}

double KyDbPipeBase::GetPlanWidth() const {
    if (IsDrawToSingleLine())
        return 0;
    const KyHvacBranchDef section = GetSection();
    // The normal is the direction in which the height is measured. If it lies level, the plan
    // shows the height: a 400 by 200 section on its side is drawn 200 wide.
    const bool onItsSide = section.GetNormalVector().isPerpendicularTo(AcGeVector3d::kZAxis, g_fZero);
    return onItsSide ? section.GetHeight() : section.GetWidth();
}

bool KyDbPipeBase::PassesUnder(const KyDbPipeBase& other, const AcGePoint3d& here, const AcGePoint3d& there) const {
    // A member that ends at the crossing meets the other there rather than passing it, so neither
    // gets a gap.
    if (EndsAt(here) || other.EndsAt(there))
        return false;
    if (std::abs(here.z - there.z) > g_distZero)
        return here.z < there.z;
    // At one level the lower priority yields. The object id breaks a tie, so exactly one of two
    // distinct members gets the gap, whichever of them is being drawn.
    return std::pair(m_priority, objectId()) < std::pair(other.m_priority, other.objectId());
}

std::vector<KyDbPipeBase::Span> KyDbPipeBase::GetCoveredSpans() const {
    const CurvePath course = path();
    std::vector<Span> spans;
    for (AcDbObjectId id : GetConnectEnt(KyDbFittingBase::desc())) {
        for (const KyHvacBranchDef& branch : Peek<KyDbFittingBase>(id)->GetBranchList()) {
            const AcGePoint3d entry = course.ClosestPoint(branch.GetLocation());
            // GetConnectEnt yields whole fittings, so branches that do not touch this member are
            // passed over here.
            if (branch.GetCurve().DistanceTo(entry) > g_distZero)
                continue;
            const double at = course.DistanceAt(course.ClosestParam(entry));
            const double length = entry.distanceTo(branch.GetBackEndPoint());
            const std::vector<AcGeVector3d> ways = GetDirectionsFrom(entry);
            for (size_t i = 0; i < ways.size(); ++i) {
                // Tells on which side of the entry the covered stretch lies. With two ways the
                // second runs forward; with one, it runs forward only from the start. For an entry
                // at 500 and a length of 80, forward covers 500 to 580 and backward 420 to 500.
                const bool forward = ways.size() == 2 ? i == 1 : m_start.Equal3d(entry);
                if (ways[i].dotProduct(branch.GetBranchVector()) > kAlongBranch)
                    spans.push_back(forward ? Span{at, at + length} : Span{at - length, at});
            }
        }
    }
    return spans;
}

std::vector<KyDbPipeBase::Span> KyDbPipeBase::GetGapSpans() const {
    // Gaps depend on neighbours found through the database, so a member outside model space is
    // drawn without them.
    if (!database() || ownerId() != database()->modelSpaceId())
        return {};
    const CurvePath course = path();
    const AcGePoint3dArray fittings = FittingLocations(*this);
    std::vector<Span> spans;
    for (AcDbObjectId id : database()->entitiesInBox(course.Extents())) {
        const auto* other = Peek<KyDbPipeBase>(id);
        if (!other || other == this || other->m_hidden || other->IsVertical())
            continue;
        const CurvePath otherCourse = other->path();
        // Intersected along the vertical, so members at different heights cross here too. The
        // height comparison follows in PassesUnder.
        for (const AcGePoint3d& here : Intersect(course, otherCourse, AcDb::kOnBothOperands, AcGePlane::kXYPlane)) {
            const AcGePoint3d there = PointOver(otherCourse, here);
            // No gap is cut where one of this member's own fittings sits at the crossing in plan.
            if (!PassesUnder(*other, here, there) ||
                std::ranges::any_of(fittings, [&](const AcGePoint3d& p) { return p.Equal2d(here); }))
                continue;
            const double angle = GetTangentAtPt(here).inPlan().angleTo(other->GetTangentAtPt(there).inPlan());
            // Half the other's width, plus the part of this member's half width that a slanted
            // crossing adds. For widths 200 (other) and 100 (this), a right angle gives 100; at 30
            // degrees it is about 143, which the next line, after adding the margin, divides by
            // the sine 0.5.
            const double clearance = (other->GetPlanWidth() + GetPlanWidth() * std::abs(std::cos(angle))) / 2;
            const double half = (clearance + kGapMargin) / std::max(std::sin(angle), kFlattestCrossing);
            const double at = course.DistanceAt(course.ClosestParam(here));
            spans.push_back({at - half, at + half});
        }
    }
    return spans;
}

// Sweeps along the member in order of span start, with from as the end of everything removed so
// far. For a length of 1000 and spans -20 to 50, 400 to 600 and 550 to 700, it returns 50 to 400
// and 700 to 1000.
std::vector<CurvePath> KyDbPipeBase::Without(std::vector<Span> spans) const {
    const CurvePath course = path();
    const double length = course.Length();
    std::ranges::sort(spans, {}, &Span::from);
    // An empty span at the far end makes the loop emit the last stretch as well. It goes in after
    // the sort and must stay last.
    spans.push_back({length, length});
    std::vector<CurvePath> stretches;
    double from = 0;
    for (const Span& span : spans) {
        if (std::min(span.from, length) - from > g_distZero)
            stretches.push_back(course.Part(course.ParamAtDistance(from), course.ParamAtDistance(span.from)));
        // The maximum keeps a short span inside a longer one from moving the position back.
        from = std::max(from, span.to);
    }
    return stretches;
}

void KyDbPipeBase::DrawDoubleLine(EntityList& parts, const CurvePath& stretch) const {
    const double width = GetPlanWidth();
    for (const CurvePath& edge : Picture::Edges(stretch, width))
        Picture::AddPath(parts, edge, GetShownLineWidth());
    if (const double insulation = ShownInsulation(*this); insulation > 0) {
        for (const CurvePath& edge : Picture::Edges(stretch, width + 2 * insulation))
            Picture::AddPath(parts, edge, 0, GetPropEndLine());
    }
    Picture::AddPath(parts, stretch, 0, GetPropAxisLine());
    for (double param : {0.0, stretch.EndParam()}) {
        // Only the member's true ends are closed with a line; where a stretch stops at a gap or a
        // fitting, it stays open.
        if (EndsAt(stretch.PointAt(param)))
            Picture::AddCrossLine(parts, stretch.PointAt(param), stretch.TangentAt(param), width, GetPropEndLine());
    }
}
