/*
 * Keeps a fitting as a location and a list of branches, and works out on demand what the branches
 * leave open. Setters write to the stored branches, while getters, curves and connection tests
 * read the completed copy from GetBranchList. That copy gets its default locations and back
 * lengths first, and the derived class completes it last. The type sizes the list, and setters
 * skip ports outside it, so the type has to be set before the values of its ports.
 */
#include "platform/hvac/fittings/KyDbFittingBase.h"

#include "platform/drawing/Open.h"
#include "platform/hvac/members/KyDbPipeBase.h"

DB_DEFINE_BASE_CLASS(KyDbFittingBase, KyDbPipeNodeBase)

KyDbHvacDefaultFitData g_HvacFitAndDisplayData;

namespace {

constexpr double kSharpestBend = ToRadians(150);  // a sharper elbow gets no longer
constexpr double kFlattestBranch = 0.25;          // as a sine
constexpr double kThroatShare = 0.25;             // of a bend's radius, for the corner between two branches

// Elbows, transitions, offsets and bridges take the default of two.
size_t PortCount(FittingType type) {
    switch (type) {
        case FittingType::Cap: return 1;
        case FittingType::Tee:
        case FittingType::BranchJoint: return 3;
        case FittingType::Cross: return 4;
        case FittingType::MultiWay: return 8;
        default: return 2;
    }
}

// Until they are set, the ports point along +X, -X, +Y, -Y and the diagonals.
AcGeVector3d StartingVector(size_t port) {
    // There is one vector for each of the eight ports of a MultiWay; a type with more ports needs
    // more entries here. The diagonals are not of unit length.
    constexpr AcGeVector3d kVectors[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    return kVectors[port];
}

// How far the branch runs until its side is clear of the other's, with the corner between them.
double ClearingLength(const KyHvacBranchDef& branch, const KyHvacBranchDef& other, double radiusRatio) {
    // This also covers a branch compared with itself, so callers need not leave it out.
    if (branch.GetBranchVector().isParallelTo(other.GetBranchVector(), g_distZero))
        return 0;
    const double angle = branch.GetBranchVector().angleTo(other.GetBranchVector());
    const double corner = (other.GetWidth() + branch.GetWidth() * std::cos(angle)) / 2;
    // Two branches 400 wide at right angles with a ratio of 1 need 200 / 1 to clear the side and
    // 0.25 * 400 = 100 for the corner, 300 in all. The floor on the sine keeps the length finite
    // at small angles, and the floor on the corner stops a wide branch at an obtuse angle from
    // giving a negative length.
    return std::max(corner, 0.0) / std::max(std::sin(angle), kFlattestBranch) +
           kThroatShare * radiusRatio * std::min(branch.GetWidth(), other.GetWidth());
}

}  // namespace

KyDbFittingBase::KyDbFittingBase(SystemId id) : KyDbPipeNodeBase(id) {
    // The type already has this value; the call is needed to create the two branches.
    SetFittingType(FittingType::Elbow);
}

void KyDbFittingBase::SetFittingType(FittingType type) {
    Set(m_type, type);
    // Only ports that are new get a starting vector. Going from a cross to a tee drops the fourth
    // branch with its values, and going back creates it afresh along -Y.
    const size_t former = m_branches.size();
    m_branches.resize(PortCount(type));
    for (size_t port = former; port < m_branches.size(); ++port)
        m_branches[port].SetBranchVector(StartingVector(port));
}

KyHvacBranchDefList KyDbFittingBase::GetBranchList() const {
    KyHvacBranchDefList branches = m_branches;
    for (KyHvacBranchDef& branch : branches) {
        branch.SetDefaultLocation(GetLocation());
        branch.SetDefaultBackLength(GetDefaultBackLength(branch));
    }
    // Runs last, so that the derived class finds the default locations and lengths in place.
    CompleteBranches(branches);
    return branches;
}

// A member leaves the location along its branch, or else ends on the branch, as at a fitting that the user placed.
std::vector<AcDbObjectId> KyDbFittingBase::GetBranchMembers() const {
    const AcDbObjectIdArray connected = GetConnectEnt(KyDbPipeBase::desc());
    std::vector<AcDbObjectId> members;
    for (const KyHvacBranchDef& branch : GetBranchList()) {
        const auto joins = [&](AcDbObjectId id) {
            const auto* member = Peek<KyDbPipeBase>(id);
            if (!member)
                return false;
            const std::vector<AcGeVector3d> ways = member->GetDirectionsFrom(GetLocation());
            if (ways.empty())
                return member->EndsOn(branch.GetCurve());
            // Matched members are not set aside, so one that runs through the location can be
            // given for two branches.
            return std::ranges::any_of(ways, [&](const AcGeVector3d& way) { return branch.PointsAlong(way); });
        };
        const auto found = std::ranges::find_if(connected, joins);
        // A null id holds the place of a branch without a member, which keeps the result in step
        // with the branches.
        members.push_back(found == connected.end() ? AcDbObjectId() : *found);
    }
    return members;
}

// Works from the stored widths and vectors, not the completed ones: GetBranchList calls this while
// it builds its copy.
double KyDbFittingBase::GetDefaultBackLength(const KyHvacBranchDef& branch) const {
    if (m_branches.size() == 2) {
        const KyHvacBranchDef &a = m_branches[kPortA], &b = m_branches[kPortB];
        // Vectors point outward, so opposite ones mean no bend. The limit is there because the
        // tangent below grows without bound towards 180 degrees.
        const double bend = std::min(kPi - a.GetBranchVector().angleTo(b.GetBranchVector()), kSharpestBend);
        if (m_type == FittingType::Offset)
            return 0;
        // The distance from the corner to where the arc starts, plus the collar: a right-angled
        // bend with a ratio of 1 and a width of 400 gives 400 * tan(45) = 400 before the collar.
        if (m_type == FittingType::Elbow)
            return m_radius * std::max(a.GetWidth(), b.GetWidth()) * std::tan(bend / 2) + GetCollarLength(branch);
        constexpr double kTaper = 0.75;  // length to each side of the location, for each unit of change in width
        // A change from 500 to 300 gives 0.75 * 200 = 150 plus the larger collar, the same on both
        // sides.
        return kTaper * std::abs(a.GetWidth() - b.GetWidth()) + std::max(GetCollarLength(a), GetCollarLength(b));
    }
    double length = 0;
    // The neighbour that needs the most room decides. A cap has no other branch and gets its
    // collar alone.
    for (const KyHvacBranchDef& other : m_branches)
        length = std::max(length, ClearingLength(branch, other, m_radius));
    return length + GetCollarLength(branch);
}

KyHvacBranchDef KyDbFittingBase::GetBranch(int port) const {
    // Each call builds the whole list again, so code that reads several ports does better to hold
    // one GetBranchList.
    return HasPort(port) ? GetBranchList()[port] : KyHvacBranchDef();
}

AcGePoint3d KyDbFittingBase::GetLocationPort(int port) const {
    const KyHvacBranchDef branch = GetBranch(port);
    return m_type == FittingType::Bridge ? branch.GetBackEndPoint() : branch.GetLocation();
}

template <class Value, class Argument>
void KyDbFittingBase::SetPort(int port, void (KyHvacBranchDef::*setter)(Argument), const Value& value) {
    if (!HasPort(port))
        return;
    // Comes before the change, so that undo can record the old state, and after the check, so that
    // a port out of range leaves the object untouched.
    assertWriteEnabled();
    (m_branches[port].*setter)(value);
}

void KyDbFittingBase::SetWidth(int port, double width) {
    SetPort(port, &KyHvacBranchDef::SetWidth, width);
}

void KyDbFittingBase::SetHeight(int port, double height) {
    SetPort(port, &KyHvacBranchDef::SetHeight, height);
}

void KyDbFittingBase::SetVector(int port, const AcGeVector3d& vector) {
    SetPort(port, &KyHvacBranchDef::SetBranchVector, vector);
}

void KyDbFittingBase::SetNormalPort(int port, const AcGeVector3d& normal) {
    SetPort(port, &KyHvacBranchDef::SetNormalVector, normal);
}

void KyDbFittingBase::SetLocationPort(int port, const AcGePoint3d& location) {
    SetPort(port, &KyHvacBranchDef::SetLocation, location);
}

void KyDbFittingBase::SetBackLength(int port, double length) {
    SetPort(port, &KyHvacBranchDef::SetBackLength, length);
}

// Takes only members that carry the same medium and have a length; the rule for the rest depends
// on the kind of fitting.
bool KyDbFittingBase::ConnectsTo(const KyDbPipeEntity& other) const {
    const KyDbPipeBase* member = KyDbPipeBase::cast(&other);
    if (!member || member->CarriesAir() != CarriesAir() || !member->HasLength())
        return false;
    const std::vector<AcGeVector3d> arms = member->GetDirectionsFrom(GetLocation());
    const auto joins = [&](const KyHvacBranchDef& branch) {
        if (m_type == FittingType::Bridge)
            return member->EndsAt(branch.GetBackEndPoint());
        // An automatic node asks for the same system and a member that leaves along one of its
        // branches.
        if (IsAutoNode())
            return member->GetSystemType() == GetSystemType() &&
                   std::ranges::any_of(arms, [&](const AcGeVector3d& arm) { return branch.PointsAlong(arm); });
        // Other fittings take a member that leaves the location in any direction, or one that ends
        // on a branch.
        return !arms.empty() || member->EndsOn(branch.GetCurve());
    };
    return std::ranges::any_of(GetBranchList(), joins);
}

std::vector<CurvePath> KyDbFittingBase::GetBranchCurves() const {
    std::vector<CurvePath> curves;
    for (const KyHvacBranchDef& branch : GetBranchList())
        curves.emplace_back(branch.GetCurve());
    return curves;
}

void KyDbFittingBase::VisitFields(FieldTable& fields) {
    KyDbPipeNodeBase::VisitFields(fields);
    // Passes on the stored branches, without the values that GetBranchList works out.
    fields("type", m_type)("subtype", m_subtype)("radius", m_radius)("branches", m_branches);
}

Acad::ErrorStatus KyDbFittingBase::transformBy(const AcGeMatrix3d& matrix) {
    assertWriteEnabled();
    // The branches have vectors and locations of their own, which must move together with the
    // fitting's location.
    for (KyHvacBranchDef& branch : m_branches)
        branch.TransformBy(matrix);
    return KyDbPipeNodeBase::transformBy(matrix);
}
