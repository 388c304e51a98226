#include "kernel/network/ducts/OrvoDuctConnectTwoDuct.h"

#include "kernel/network/Members.h"
#include "kernel/network/ducts/DuctEditing.h"
#include "platform/base/Numbers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

using Connector = OrvoDuctConnectTwoDuct;

// The height that an elbow of this size takes.
double ElbowClearance(const KyDbHvacDuct& duct, double size) {
    constexpr double kRoundCollar = 25, kRectangularCollar = 50;
    return size * KyHvacDuctFitManager::GetInstance().Of(duct.GetSectionShape()).elbow.radiusRatio +
           (duct.GetSectionShape() == SectionShape::Round ? kRoundCollar : kRectangularCollar);
}

double UprightSize(const KyDbHvacDuct& duct) {
    const bool onEdge = duct.GetNormal().isPerpendicularTo(AcGeVector3d::kZAxis, kMemberTol);
    return onEdge ? duct.GetWidth() : duct.GetSection().GetHeight();
}

// Whether a third duct, or a placed fitting, is there. The connector's own ducts are open for write, and are not seen.
bool IsOccupied(const AcGePoint3d& point) {
    return std::ranges::any_of(KyReactors::HitEntByExtent2d(point), [&](AcDbObjectId id) {
        if (const auto duct = OpenForRead<KyDbHvacDuct>(id))
            return Holds(*duct, point);
        const auto fitting = OpenForRead<KyDbHvacDuctFitting>(id);
        return fitting && !fitting->IsAutoNode() && fitting->GetLocation().Equal3d(point);
    });
}

// The given end of a vertical duct, unless only the other one is free.
bool CheckConnectVDuctPort(const KyDbHvacDuct& duct, bool atEnd) {
    return atEnd != (!IsOccupied(EndOf(duct, !atEnd)) && IsOccupied(EndOf(duct, atEnd)));
}

bool Append(AcDbObjectId& id, const std::function<bool(Connector::Piece&)>& create) {
    Connector::Piece piece;
    if (!create(piece))
        return false;
    if (const auto* duct = KyDbHvacDuct::cast(piece.entity); piece.made && (!duct || duct->HasLength()))
        id = AddToCurrentSpace(std::move(piece.made));
    return true;
}

}  // namespace

// Write access to one duct, for the length of a scope.
class Connector::Access {
public:
    Access(Side& side, bool byId, int number) : m_side(side) {
        if (byId) {
            m_opened = OpenForWrite<KyDbHvacDuct>(side.id);
            side.duct = m_opened.get();
            if (!m_opened)
                acutPrintf("风管%d打开失败!", number);
        } else if (side.duct && side.duct->isReadEnabled()) {
            m_upgraded = side.duct->upgradeOpen() == Acad::eOk;
            if (!m_upgraded)
                acutPrintf("风管%d设为可写失败!", number);
        }
    }
    Access(const Access&) = delete;

    ~Access() {
        if (IsGranted() && !m_side.duct->HasLength())
            m_side.duct->erase();
        if (m_upgraded)
            m_side.duct->downgradeOpen();
        if (m_opened)
            m_side.duct = nullptr;
    }

    bool IsGranted() const { return m_side.duct && m_side.duct->isWriteEnabled() && !m_side.duct->isErased(); }

private:
    Side& m_side;
    Opened<KyDbHvacDuct> m_opened;
    bool m_upgraded = false;
};

AcGePoint3d Connector::Side::Point() const {
    return EndOf(*duct, atEnd);
}

AcGeVector3d Connector::Side::Inward() const {
    return duct->GetTangentAtPt(Point()) * (atEnd ? -1 : 1);
}

Connector::OrvoDuctConnectTwoDuct(KyDbHvacDuct* first, KyDbHvacDuct* second, CString type) : m_type(std::move(type)) {
    SetDuct(first, second);
}

Connector::OrvoDuctConnectTwoDuct(KyDbHvacDuct* first, KyDbHvacDuct* second, bool firstAtEnd, bool secondAtEnd,
                                  CString type)
    : m_first{{}, first, firstAtEnd}, m_second{{}, second, secondAtEnd}, m_type(std::move(type)) {}

Connector::OrvoDuctConnectTwoDuct(AcDbObjectId first, AcDbObjectId second, CString type) : m_type(std::move(type)) {
    SetDuct(first, second);
}

bool Connector::SetDuct(KyDbHvacDuct* first, KyDbHvacDuct* second) {
    m_byIds = false;
    m_first = {.duct = first};
    m_second = {.duct = second};
    return GetNearConnectPoint();
}

bool Connector::SetDuct(AcDbObjectId first, AcDbObjectId second) {
    m_byIds = true;
    m_first = {.id = first};
    m_second = {.id = second};
    return GetNearConnectPoint();
}

bool Connector::WithDucts(const std::function<bool()>& work) {
    const Access first(m_first, m_byIds, 1);
    if (!first.IsGranted())
        return false;
    const Access second(m_second, m_byIds, 2);
    return second.IsGranted() && work();
}

// The joined ends are those opposite the two that lie farthest apart.
bool Connector::GetNearConnectPoint() {
    return WithDucts([this] {
        constexpr std::pair<bool, bool> kChoices[] = {{true, false}, {true, true}, {false, true}, {false, false}};
        double farthest = -1;
        for (const auto& [firstAtEnd, secondAtEnd] : kChoices) {
            const double distance = EndOf(*m_first.duct, !firstAtEnd).distanceTo(EndOf(*m_second.duct, !secondAtEnd));
            if (NT::Greater(distance, farthest)) {
                farthest = distance;
                m_first.atEnd = firstAtEnd;
                m_second.atEnd = secondAtEnd;
            }
        }
        return true;
    });
}

const KyHvacDuctFitManager::Fittings& Connector::Defaults() const {
    const KyDbHvacDuct* duct = m_byIds ? Peek<KyDbHvacDuct>(m_first.id) : m_first.duct;
    return KyHvacDuctFitManager::GetInstance().Of(duct ? duct->GetSectionShape() : SectionShape::Rectangular);
}

bool Connector::AreEndsParallel() const {
    return m_first.Inward().isParallelTo(m_second.Inward(), kMemberTol);
}

Connector::eResultStatus Connector::CheckFittingsType() {
    eResultStatus status = eResultStatus::Failure;
    WithDucts([&] {
        status = Classify();
        return true;
    });
    return status;
}

Connector::eResultStatus Connector::Classify() {
    using enum eResultStatus;
    if (!m_first.duct->HasLength() || !m_second.duct->HasLength())
        return Failure;
    if (m_first.IsVertical() != m_second.IsVertical())
        return m_first.duct->intersectWithDuct(*m_second.duct, AcDb::kExtendBoth).empty() ? Vertical : Elbow;
    if (!m_first.Point().Equal3d(m_second.Point()))
        return ClassifyApart();
    if (!AreEndsParallel())
        return Elbow;
    return HVAC::HaveOneSection(*m_first.duct, *m_second.duct) ? Nothing : Transition;
}

Connector::eResultStatus Connector::ClassifyApart() {
    using enum eResultStatus;
    const KyDbHvacDuct &first = *m_first.duct, &second = *m_second.duct;
    const AcGeVector3d gap = m_second.Point() - m_first.Point();
    const double rise = std::abs(gap.z), size = UprightSize(first);
    if (NT::Greater(rise, ElbowClearance(first, size) + ElbowClearance(second, std::max(size, UprightSize(second))))) {
        m_heightOffset = AreEndsParallel() && KyHvacDuctFitManager::GetInstance().heightOffsetMode !=
                                                  KyHvacDuctFitManager::kHeightOffsetByVerticalDuct;
        return m_heightOffset ? Offset : VerticalOrElbow;
    }
    if (!AreEndsParallel())
        return rise > g_fZero ? VerticalOrElbow : Elbow;
    if (!HVAC::HaveOneSection(first, second))
        return Transition;
    if (Holds(first, m_second.Point()) || Holds(second, m_first.Point()))
        return Nothing;
    if (m_first.Inward().isParallelTo(gap, kMemberTol))
        return Transition;
    m_heightOffset = rise > g_fZero;
    return Offset;
}

bool Connector::ConnectDuct() {
    return WithDucts([this] {
        HVAC::DeleteDuctFlange(*m_first.duct, m_first.atEnd);
        HVAC::DeleteDuctFlange(*m_second.duct, m_second.atEnd);
        if (m_first.IsVertical() != m_second.IsVertical())
            return MoveEndsToVertical();
        if (!m_first.IsVertical())
            return MoveLevelEnds();
        m_second.MoveTo(m_second.Point().atZ(m_first.Point().z));
        return true;
    });
}

bool Connector::MoveLevelEnds() const {
    const AcGePoint3d first = m_first.Point(), second = m_second.Point();
    if (first.Equal2d(second, g_fZero))
        return true;
    const bool parallel = m_first.Inward().inPlan().isParallelTo(m_second.Inward().inPlan(), kMemberTol);
    const auto meeting = parallel ? IntersectLines2d(first, m_first.Inward().perpVector(), second, m_second.Inward())
                                  : NearestInPlan(CrossingsInPlan(m_first.duct->path(), m_second.duct->path()), first);
    if (!meeting)
        return false;
    if (!parallel)
        m_first.MoveTo(meeting->atZ(first.z));
    m_second.MoveTo(meeting->atZ(second.z));
    return true;
}

bool Connector::MoveEndsToVertical() const {
    const Side &level = m_first.IsVertical() ? m_second : m_first, &upright = m_first.IsVertical() ? m_first : m_second;
    const AcGeVector3d along = level.duct->GetFlowDirection();
    const auto abreast = IntersectLines2d(level.Point(), along, upright.Point(), along.perpVector());
    if (!abreast)
        return false;
    level.MoveTo(*abreast);
    const bool atEnd = m_first.IsVertical() ? CheckConnectVDuctPort(*upright.duct, upright.atEnd) : upright.atEnd;
    return SetDuctPortPt(upright.duct, upright.Point().atZ(abreast->z), atEnd);
}

bool Connector::SetDuctPortPt(KyDbHvacDuct* duct, const AcGePoint3d& point, bool atEnd) {
    if (!duct || !duct->isWriteEnabled())
        return false;
    HVAC::ChangeDuctPort(*duct, atEnd, point);
    return true;
}

bool Connector::GetDefHeightOffsetData(SHvacDuctOffsetData& data) {
    return WithDucts([&] {
        const KyHvacDuctFitManager& settings = KyHvacDuctFitManager::GetInstance();
        const int mode = settings.heightOffsetMode == KyHvacDuctFitManager::kHeightOffsetByVerticalDuct
                             ? settings.secondOffsetMode
                             : settings.heightOffsetMode;
        if (mode >= 0 && mode < KyHvacDuctFitManager::kHeightOffsetByVerticalDuct)
            data.offsetType = mode + (m_first.IsRound() ? kRoundSubtype : 0);
        data.radiusRatio = settings.heightOffsetRadiusRatio;
        data.angle = settings.heightOffsetAngle;
        m_heightOffset = true;
        return true;
    });
}

bool Connector::AutoConnectDuct(Piece& piece, bool join) {
    switch (CheckFittingsType()) {
        case eResultStatus::Failure: break;
        case eResultStatus::Nothing: return true;
        case eResultStatus::Elbow: return CreateElbow(piece, join);
        case eResultStatus::Transition: return CreateTransition(piece, join);
        case eResultStatus::Offset: {
            SHvacDuctOffsetData data = Defaults().offset;
            return (!m_heightOffset || GetDefHeightOffsetData(data)) && CreateOffset(piece, data);
        }
        case eResultStatus::VerticalOrElbow:
            if (join)
                return CreateVertDuct(piece);
            m_forceElbow = true;
            return CreateElbow(piece, false);
        case eResultStatus::Vertical: return CreateVertDuct(piece);
    }
    return false;
}

bool Connector::AutoConnectDuct(bool join) {
    AcDbObjectId id;
    return AutoConnectDuct(id, join);
}

bool Connector::AutoConnectDuct(AcDbObjectId& id, bool join) {
    return Append(id, [&](Piece& piece) { return AutoConnectDuct(piece, join); });
}

bool Connector::CreateTransition(AcDbObjectId& id, const SHvacDuctTransData& data, bool join) {
    return Append(id, [&](Piece& piece) { return CreateTransition(piece, data, join); });
}

bool Connector::CreateOffset(AcDbObjectId& id, const SHvacDuctOffsetData& data) {
    return Append(id, [&](Piece& piece) { return CreateOffset(piece, data); });
}

bool Connector::CreateElbow(AcDbObjectId& id, const SHvacDuctElbowData& data, bool join) {
    return Append(id, [&](Piece& piece) { return CreateElbow(piece, data, join); });
}

bool Connector::CreateVertDuct(AcDbObjectId& id) {
    return Append(id, [&](Piece& piece) { return CreateVertDuct(piece); });
}
