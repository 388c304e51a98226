// The tees of OrvoDuctFittingFactory.

#include "kernel/network/Members.h"
#include "kernel/network/ducts/DuctEditing.h"
#include "kernel/network/ducts/DuctJunction.h"
#include "kernel/network/ducts/OrvoDuctFittingFactory.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

using Factory = OrvoDuctFittingFactory;

bool CrossAt(const Factory::Ducts& ducts, const AcGePoint3d& point) {
    return std::ranges::all_of(ducts, [&](AcDbObjectId id) {
        const auto duct = OpenForRead<KyDbHvacDuct>(id);
        return !duct || RunsThrough(*duct, point);
    });
}

// The part from its start to the junction stays only when the pick lies abreast of it.
void CutCrossingBranch(AcDbObjectId id, const AcGePoint3d& junction, const AcGePoint3d& pick) {
    if (const auto duct = OpenForWrite<KyDbHvacDuct>(id)) {
        const AcGePoint3d foot = CurveSegment::Line(duct->GetStartPoint(), junction).ClosestPoint(pick);
        HVAC::ChangeDuctPort(*duct, !foot.Equal3d(duct->GetStartPoint()) && !foot.Equal3d(junction), junction);
    }
}

// Erases the ducts, and cuts off the stubs, that do not reach out of the tee.
void AbsorbShortDucts(const KyDbHvacDuctFitting& tee) {
    const AcGePoint3d& junction = tee.GetLocation();
    const KyHvacBranchDefList branches = tee.GetBranchList();
    for (const AcDbObjectId id : tee.GetConnectEnt(KyDbHvacDuct::desc())) {
        const auto duct = OpenForRead<KyDbHvacDuct>(id);
        if (!duct || !Holds(*duct, junction))
            continue;
        const bool through = RunsThrough(*duct, junction);
        const bool towardsEnd =
            through
                ? duct->GetEndPoint().distanceTo(junction) - duct->GetStartPoint().distanceTo(junction) <= g_distZero
                : !IsEndNearer(*duct, junction);
        const AcGeVector3d stub = EndOf(*duct, towardsEnd) - junction;
        const auto branch = std::ranges::find_if(branches, [&](const auto& each) { return each.PointsAlong(stub); });
        if (branch == branches.end() || stub.length() > branch->GetBackLength() + g_distZero ||
            duct->upgradeOpen() != Acad::eOk)
            continue;
        if (through)
            HVAC::ChangeDuctPort(*duct, towardsEnd, junction);
        else
            duct->erase();
    }
}

// The main, or the duct that continues it, on which the junction lies. Null when the main has no such partner.
AcDbObjectId HalfUnder(const DuctJunction& junction, const Factory::Ducts& ducts) {
    const auto main = OpenForRead<KyDbHvacDuct>(junction.main);
    AcDbObjectId half;
    for (const AcDbObjectId id : ducts) {
        if (id == junction.branch)
            break;
        const auto other = OpenForRead<KyDbHvacDuct>(id);
        if (id == junction.main || !Factory::IsParallelDuct(junction.main, id) ||
            !(main->EndsAt(other->GetStartPoint()) || main->EndsAt(other->GetEndPoint())))
            continue;
        half = Holds(*main, junction.point) ? junction.main : Holds(*other, junction.point) ? id : AcDbObjectId();
    }
    return half;
}

void KeepPickedSide(AcDbObjectId id, const AcGePoint3d& junction, const AcGePoint3d& pick) {
    if (const auto duct = OpenForWrite<KyDbHvacDuct>(id); duct && RunsThrough(*duct, junction)) {
        const bool nearStart =
            duct->GetEndPoint().distanceTo(pick) - duct->GetStartPoint().distanceTo(pick) > g_distZero;
        HVAC::ChangeDuctPort(*duct, nearStart, junction, true);
    }
}

// A duct of a special tee, and its point at the junction.
struct Leg {
    Opened<KyDbHvacDuct> duct;
    AcGePoint3d point;

    explicit Leg(AcDbObjectId id) : duct(OpenForWrite<KyDbHvacDuct>(id)) {}

    AcGeVector3d Direction() const { return duct->GetFlowDirection(); }
    bool Locate(const AcGePoint3d& junction, const AcGeVector3d& normal) {
        return Factory::GetTeePortStartPoint(*duct, junction, normal, point);
    }
    AcGeVector3d ToFarEnd() const { return EndOf(*duct, !IsEndNearer(*duct, point)) - point; }
};

std::optional<AcGePoint3d> SeenMeeting(const Leg& first, const Leg& second, const AcGeVector3d& normal) {
    return FirstOf(first.duct->intersectWithDuct(*second.duct, AcDb::kExtendBoth, {{}, normal}));
}

// Builds a tee port by port.
class SpecialTee {
public:
    SpecialTee(const KyDbHvacDuct& main, const AcGePoint3d& location, const AcGeVector3d& normal) {
        m_tee->SetFittingType(FittingType::Tee);
        m_tee->SetMainLocation(location);
        m_tee->SetNormal(normal);
        m_tee->SetSystemName(main.GetSystemName());
        HVAC::SetHvacEntLayer(*m_tee, main.GetSystemName(), true);
    }

    // A duct that runs through stays whole.
    void Through(FittingPort port, const Leg& leg, const AcGeVector3d& vector) {
        const KyHvacBranchDef section = leg.duct->GetSection();
        m_tee->SetWidth(port, section.GetWidth());
        m_tee->SetHeight(port, section.GetHeight());
        m_tee->SetNormalPort(port, leg.duct->GetNormal());
        m_tee->SetVector(port, vector);
        m_ducts.push_back(leg.duct->objectId());
    }

    void Ending(FittingPort port, const Leg& leg, bool deleteFlange) {
        HVAC::ExtenDuctToPt(*leg.duct, leg.point, deleteFlange);
        Through(port, leg, leg.ToFarEnd());
        m_tee->SetLocationPort(port, leg.point);
        m_ending.emplace_back(port, &leg);
    }

    // The lengths of the branches follow from all sizes, so the ducts are drawn back last.
    Factory::Fitting Place(Factory::ETeeType type, double radius) {
        m_tee->SetTeeType(type);
        m_tee->SetRadiusOfCur(radius);
        for (const auto& [port, leg] : m_ending)
            HVAC::ChangeDuctPort(*leg->duct, IsEndNearer(*leg->duct, leg->point),
                                 m_tee->GetBranch(port).GetBackEndPoint());
        for (const Factory::Fitting& former : FittingsAt(m_tee->GetLocation(), m_ducts))
            former->erase();
        return AddToCurrentSpaceAndKeepOpen(std::move(m_tee));
    }

private:
    std::unique_ptr<KyDbHvacDuctFitting> m_tee = std::make_unique<KyDbHvacDuctFitting>();
    Factory::Ducts m_ducts;
    std::vector<std::pair<FittingPort, const Leg*>> m_ending;
};

}  // namespace

bool Factory::CreateTee(const Ducts& given, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee, ETeeType type,
                        double radius) {
    const Ducts ducts = WithMainFirst(given, main);
    if (ducts.size() == 2)
        return CreateTeeFromTwoDuct(ducts, main, GetClosestPoint(pick, main), tee, type, radius);
    return ducts.size() == 3 && CreateTeeFromThreeDuct(ducts, main, GetClosestPoint(pick, main), tee, type, radius);
}

bool Factory::CreateTeeFromTwoDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee,
                                   ETeeType type, double radius) {
    const auto junction = ducts.size() == 2 ? MeetingOf(ducts[0], ducts[1]) : std::nullopt;
    if (!junction) {
        if (CreateSpecialTeeFromTwoDuct(ducts, main, pick, tee, type, radius))
            return true;
        acutPrintf("\n连接失败");
        return false;
    }
    if (CrossAt(ducts, *junction)) {
        CutCrossingBranch(ducts[1], *junction, pick);
        return GetCreateTee(*junction, pick, tee, type, radius);
    }
    for (const AcDbObjectId id : ducts) {
        if (const auto duct = OpenForWrite<KyDbHvacDuct>(id); duct && !Holds(*duct, *junction))
            HVAC::ExtenDuctToPt(*duct, *junction, false);
    }
    if (!GetCreateTee(*junction, pick, tee, type, radius))
        return false;
    AbsorbShortDucts(*tee);
    return true;
}

bool Factory::CreateTeeFromThreeDuct(const Ducts& ducts, AcDbObjectId main, const AcGePoint3d& pick, Fitting& tee,
                                     ETeeType type, double radius) {
    if (const auto junction = DuctJunction::Find(ducts, main)) {
        if (const AcDbObjectId half = HalfUnder(*junction, ducts))
            return CreateTeeFromTwoDuct({half, junction->branch}, half, pick, tee, type, radius);
        if (junction->IsConfirmed()) {
            DeletePreFitting(junction->point);
            KeepPickedSide(main, junction->point, pick);
            ChangeDuctEndPointToLocation(ducts, junction->point, false, true);
            return GetCreateTee(junction->point, pick, tee, type, radius);
        }
    }
    if (CreateSpecialTeeFromThreeDuct(ducts, main, tee, type, radius))
        return true;
    acutPrintf("\n选中的三条风管不存在共同交点,无法生成三通.");
    return false;
}

bool Factory::GetCreateTee(const AcGePoint3d& junction, const AcGePoint3d& pick, Fitting& tee, ETeeType type,
                           double radius) {
    tee = Regenerated(junction, FittingType::Tee, "三通");
    if (!tee)
        return false;
    tee->SetAutoNode(false);
    tee->SetTeeType(type);
    tee->SetRadiusOfCur(radius);

    KyHvacBranchDefList branches = tee->GetBranchList();
    const auto angleOf = [&](size_t port) { return (pick - junction).angleTo(branches[port].GetBranchVector()); };
    size_t nearest = 0;
    for (size_t port = 1; port < branches.size(); ++port) {
        if (angleOf(nearest) - angleOf(port) > g_angleZero)
            nearest = port;
    }
    if (nearest != 0) {
        std::swap(branches.front(), branches[nearest]);
        SortBranchData(branches);
        tee->SetBranchList(branches);
    }
    return true;
}

bool Factory::CreateSpecialTeeFromTwoDuct(const Ducts& given, AcDbObjectId mainId, const AcGePoint3d& pick,
                                          Fitting& tee, ETeeType type, double radius) {
    const Ducts ducts = WithMainFirst(given, mainId);
    if (ducts.empty())
        return false;
    Leg main(ducts[0]), other(ducts[1]);
    if (!main.duct || !other.duct || AreParallel(*main.duct, *other.duct))
        return false;
    const AcGeVector3d normal = main.Direction().crossProduct(other.Direction()).normal();
    const auto junction = SeenMeeting(main, other, normal);
    if (!junction || !main.Locate(*junction, normal) || !other.Locate(*junction, normal))
        return false;
    const bool mainRunsThrough = RunsThrough(*main.duct, main.point);
    if (!mainRunsThrough && !RunsThrough(*other.duct, other.point))
        return false;

    SpecialTee built(*main.duct, (mainRunsThrough ? main : other).point, normal);
    if (mainRunsThrough) {
        const AcGeVector3d along = main.duct->GetTangentAtPt(main.point);
        const AcGeVector3d toPick = along.IsSameDirection(main.point - pick) ? -along : along;
        built.Through(kPortA, main, toPick);
        built.Through(kPortB, main, -toPick);
        built.Ending(kPortC, other, true);
    } else {
        built.Ending(kPortA, main, true);
        built.Through(kPortB, other, other.duct->GetStartPoint() - other.point);
        built.Through(kPortC, other, other.duct->GetEndPoint() - other.point);
    }
    tee = built.Place(type, radius);
    return true;
}

bool Factory::CreateSpecialTeeFromThreeDuct(const Ducts& given, AcDbObjectId mainId, Fitting& tee, ETeeType type,
                                            double radius) {
    Ducts ducts = WithMainFirst(given, mainId);
    if (ducts.size() != 3)
        return false;
    if (IsParallelDuct(mainId, ducts[2]))
        std::swap(ducts[1], ducts[2]);
    Leg main(mainId), first(ducts[1]), second(ducts[2]);
    if (!main.duct || !first.duct || !second.duct || AreParallel(*main.duct, *second.duct) ||
        std::abs(main.Direction().dotProduct(first.Direction().crossProduct(second.Direction()))) > g_fZero)
        return false;
    AcGeVector3d normal = main.Direction().crossProduct(second.Direction()).normal();
    if (normal.isParallelTo(AcGeVector3d::kZAxis, kMemberTol))
        normal = AcGeVector3d::kZAxis;
    const auto junction = SeenMeeting(main, second, normal);
    if (!junction || !main.Locate(*junction, normal) || !first.Locate(*junction, normal) ||
        !second.Locate(*junction, normal))
        return false;

    // Port B continues the main.
    const AcGeVector3d back = main.ToFarEnd();
    const bool secondContinues = back.angleTo(second.ToFarEnd()) - back.angleTo(first.ToFarEnd()) > g_angleZero;
    SpecialTee built(*main.duct, main.point, normal);
    built.Ending(kPortA, main, false);
    built.Ending(kPortB, secondContinues ? second : first, false);
    built.Ending(kPortC, secondContinues ? first : second, false);
    tee = built.Place(type, radius);
    return true;
}

bool Factory::GetTeePortStartPoint(const KyDbHvacDuct& duct, const AcGePoint3d& point, const AcGeVector3d& normal,
                                   AcGePoint3d& onDuct) {
    const AcGeVector3d sight = normal.normal();
    const auto behind = [&](const AcGePoint3d& from) {
        return FirstOf(Intersect(duct.path(), CurveSegment::Line(from, from + sight), AcDb::kExtendBoth));
    };
    std::optional<AcGePoint3d> found = behind(point);
    if (!found) {
        // The duct passes beside the point: take its point abreast.
        const AcGeVector3d across = sight.crossProduct(duct.GetTangentAtPt(EndOf(duct, IsEndNearer(duct, point))));
        if (const auto abreast = FirstOf(
                Intersect(CurveSegment::Line(point, point + across), duct.path(), AcDb::kExtendBoth, {{}, sight})))
            found = behind(*abreast);
    }
    onDuct = found.value_or(onDuct);
    return found.has_value();
}
