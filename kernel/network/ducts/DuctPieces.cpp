// The pieces that OrvoDuctConnectTwoDuct puts between its ducts.

#include "kernel/network/Members.h"
#include "kernel/network/ducts/DuctEditing.h"
#include "kernel/network/ducts/OrvoDuctConnectTwoDuct.h"
#include "platform/base/Numbers.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/CommandLine.h"
#include "platform/hvac/Hvac.h"

namespace {

using Connector = OrvoDuctConnectTwoDuct;

// The piece's entity with write access, or else a copy of the model.
template <class T>
T* CheckOrCreateFitting(Connector::Piece& piece, const T& model) {
    // An entity of another class is replaced too, so a piece that was a fitting can become a duct.
    // The piece owns the copy through made, and entity merely points to it. The first assignment
    // destroys an earlier copy, so entity must be set right after it.
    if (!T::cast(piece.entity)) {
        piece.made = model.clone();
        piece.entity = piece.made.get();
    }
    if (piece.entity->isWriteEnabled() || piece.entity->upgradeOpen() == Acad::eOk)
        return T::cast(piece.entity);
    acutPrintf("\n连接实体设置可写失败!");
    return nullptr;
}

void TakeSection(KyDbHvacDuct& duct, const KyDbHvacDuct& from) {
    duct.SetSectionShape(from.GetSectionShape());
    duct.SetWidth(from.GetWidth());
    duct.SetHeight(from.GetHeight());
}

// Of the elbow that turns from the vertical duct into the level one.
double ElbowLength(const KyDbHvacDuct& vertical, const KyDbHvacDuct& level) {
    const SHvacDuctElbowData& data = KyHvacDuctFitManager::GetInstance().Of(level.GetSectionShape()).elbow;
    // A throwaway elbow that is never added to the drawing does the sum. The turn lies in a
    // vertical plane, so the heights of the sections take the place of the widths, and the two
    // vectors form the right angle.
    KyDbHvacDuctFitting elbow;
    elbow.SetElbowType(data.elbowType);
    elbow.SetRadiusOfCur(data.radiusRatio);
    elbow.SetWidthA(vertical.GetSection().GetHeight());
    elbow.SetWidthB(level.GetSection().GetHeight());
    elbow.SetVectorA(-AcGeVector3d::kXAxis);
    elbow.SetVectorB(AcGeVector3d::kYAxis);
    return elbow.GetElbowLength();
}

}  // namespace

void Connector::Side::Size(KyDbHvacDuctFitting& fitting, FittingPort port) const {
    const KyHvacBranchDef section = duct->GetSection();
    // If the section's normal lies in the plane of the fitting, width and height change places: a
    // section 400 wide and 200 high gives a port 200 wide and 400 high. The fitting's normal must
    // therefore be set before Size is called.
    const bool onEdge = section.GetNormalVector().isPerpendicularTo(fitting.GetNormal(), kMemberTol);
    fitting.SetWidth(port, onEdge ? section.GetHeight() : section.GetWidth());
    fitting.SetHeight(port, onEdge ? section.GetWidth() : section.GetHeight());
    fitting.SetNormalPort(port, section.GetNormalVector());
}

const CString& Connector::SystemName() {
    // Filled on first use from the first duct and then kept. LinkToSecond hands m_type itself to
    // another connector, and gets it filled because ShapeVertical has called this before.
    if (m_type.IsEmpty())
        m_type = m_first.duct->GetSystemName();
    return m_type;
}

KyDbHvacDuctFitting* Connector::StartFitting(Piece& piece, FittingType type, const CString& name) {
    KyDbHvacDuctFitting* fitting = CheckOrCreateFitting(piece, KyDbHvacDuctFitting());
    if (!fitting)
        return nullptr;
    // Ports of an earlier use would keep their locations and lengths.
    fitting->SetBranchList({});
    fitting->SetFittingType(type);
    fitting->SetName(name);
    fitting->SetSystemName(SystemName());
    fitting->SetDrawToSingleLine(m_first.duct->IsDrawToSingleLine());
    SetPropW(*fitting);
    EraseOldFittings(*fitting);
    return fitting;
}

void Connector::SetPropW(KyDbHvacDuctFitting& fitting) {
    HVAC::SetHvacEntLayer(fitting, SystemName(), true);
    if (m_jigMode)
        fitting.SetSideLineWidth(0);
}

void Connector::EraseOldFittings(KyDbHvacDuctFitting& fitting) const {
    AcDbObjectIdArray common;
    // set_intersection needs both lists in ascending order. The former fitting is the single one
    // common to both ducts; with none or several, the null id makes the method leave without a
    // change.
    std::ranges::set_intersection(m_first.duct->GetConnectEnt(KyDbHvacDuctFitting::desc()),
                                  m_second.duct->GetConnectEnt(KyDbHvacDuctFitting::desc()),
                                  std::back_inserter(common));
    const auto former = OpenForWrite<KyDbHvacDuctFitting>(common.size() == 1 ? common.front() : AcDbObjectId());
    if (!former)
        return;
    std::vector<KyDbHvacDuctFitting::SAttachFlangeData> flanges;
    for (const auto& listed : former->GetAttachFlangeData()) {
        if (const auto flange = OpenForRead<KyDbHvacDuctFlange>(listed.flangeId))
            flanges.push_back({AddToCurrentSpace(flange->clone()), listed.branchIndex});
    }
    fitting.SetAttachFlangeData(flanges);
    if (!former->IsAutoNode())
        former->erase();
}

bool Connector::CreateTransition(Piece& piece, const SHvacDuctTransData& data, bool join) {
    return WithDucts([this] { return AreEndsParallel(); }) && ConnectDuct() && WithDucts([&] {
               // Ends that coincide after ConnectDuct need no piece when joining. The result is
               // then true without a fitting having been started, so true alone does not promise
               // an entity.
               if (join && m_first.Point().isEqualTo(m_second.Point()))
                   return true;
               KyDbHvacDuctFitting* fitting = StartFitting(piece, FittingType::Transition, data.name);
               if (fitting)
                   ShapeTransition(*fitting, data);
               return fitting != nullptr;
           });
}

void Connector::ShapeTransition(KyDbHvacDuctFitting& fitting, const SHvacDuctTransData& data) const {
    const KyDbHvacDuct &first = *m_first.duct, &second = *m_second.duct;
    const double length = HVAC::CalculateTransAxisLength(data, first.GetWidth(), second.GetWidth());
    const AcGeVector3d back = m_first.Inward();
    const AcGePoint3d from = m_first.Point(), to = m_second.Point() + m_second.Inward() * length;
    fitting.SetTransitionType((m_first.IsRound() ? kRoundSubtype : 0) +
                              (first.GetSectionShape() != second.GetSectionShape() ? kShapeChange : 0));
    fitting.SetMidLineType(data.midLineType);
    fitting.SetNormal(first.GetNormal());
    fitting.SetMainLocation(MidPoint(from, to));
    for (const auto& [port, side, end, vector] :
         {std::tuple(kPortA, &m_first, from, back), std::tuple(kPortB, &m_second, to, -back)}) {
        side->Size(fitting, port);
        fitting.SetVector(port, vector);
        fitting.SetBackLength(port, length / 2);
        // Both ports are located at the middle of the length and reach back to their duct ends.
        // With a length of 300 and ends at 0 and 300, port A lies at 0 + 150 and port B at 300 -
        // 150. If the ducts are not in line, the two locations differ sideways.
        fitting.SetLocationPort(port, end - vector * length / 2);
    }

    // With the ends apart, or while dragging, the first duct stays and the second is drawn back by
    // the length. Ends that touch are both led to the middle instead, for a length of 300 the
    // first 150 on and the second 150 back, and the length mode of the settings is kept.
    if (m_jigMode || !from.Equal3d(m_second.Point())) {
        fitting.SetTransCalType(TransitionLength::Fixed, length);
        m_second.MoveTo(to);
    } else {
        fitting.SetTransCalType(data.lengthMode, length);
        m_first.MoveTo(fitting.GetMainLocation());
        m_second.MoveTo(fitting.GetMainLocation());
    }
}

bool Connector::CreateOffset(Piece& piece, const SHvacDuctOffsetData& data) {
    return ConnectDuct() && WithDucts([&] {
               KyDbHvacDuctFitting* fitting =
                   AreEndsParallel() ? StartFitting(piece, FittingType::Offset, data.name) : nullptr;
               if (fitting)
                   ShapeOffset(*fitting, data);
               return fitting != nullptr;
           });
}

void Connector::ShapeOffset(KyDbHvacDuctFitting& fitting, SHvacDuctOffsetData data) const {
    // The parameter is a copy, so the real distance between the ends can replace the offset of the
    // settings. CalOffsetSize then gives a length to suit it, and its own offset result is not
    // used.
    data.offset = m_first.Point().distanceTo(m_second.Point());
    double length = 0, offset = 0;
    HVAC::CalOffsetSize(length, offset, data);
    const bool firstIsA = m_first.Inward().IsSameDirection(-AcGeVector3d::kXAxis);
    const Side &a = firstIsA ? m_first : m_second, &b = firstIsA ? m_second : m_first;
    fitting.SetVectorA(a.Inward());
    fitting.SetVectorB(b.Inward());
    // The locations below are read from a and b after this move, so that the port meets the second
    // duct at its new end.
    m_second.MoveTo(m_second.Point() + m_second.Inward() * std::abs(length));

    const AcGeVector3d normal = (b.Point() - a.Point()).crossProduct(fitting.GetVectorB());
    // A cross product that points straight down is turned up, so level offsets share one normal.
    fitting.SetNormal(normal.isParallelTo(AcGeVector3d::kZAxis, kMemberTol) ? AcGeVector3d::kZAxis : normal);
    fitting.SetOffsetType(data.offsetType);
    fitting.SetRadiusOfCur(data.radiusRatio);
    fitting.SetLocation(MidPoint(a.Point(), b.Point()));
    fitting.SetLocationA(a.Point());
    fitting.SetLocationB(b.Point());
    // A round offset takes the section of side A at both ports, while a rectangular one may change
    // size on the way.
    a.Size(fitting, kPortA);
    (fitting.IsRound() ? a : b).Size(fitting, kPortB);
}

bool Connector::CreateElbow(Piece& piece, const SHvacDuctElbowData& data, bool join) {
    // Parallel ducts are refused before ConnectDuct can touch them, unless the elbow is forced.
    // When joining, the work is done once the ducts are connected, and no fitting is made.
    if (!WithDucts([this] { return m_forceElbow || !AreParallel(*m_first.duct, *m_second.duct); }) || !ConnectDuct())
        return false;
    return join || WithDucts([&] {
               const bool inLine = m_first.Point().Equal3d(m_second.Point()) && AreEndsParallel();
               KyDbHvacDuctFitting* fitting = inLine ? nullptr : StartFitting(piece, FittingType::Elbow, data.name);
               if (!fitting)
                   return false;
               const KyHvacDuctDisplayManager& display = KyHvacDuctDisplayManager::GetInstance();
               fitting->SetDrawBaseLine(fitting->IsRound() ? display.roundElbowBaseLine
                                                           : display.rectangularElbowBaseLine);
               fitting->SetElbowType(data.elbowType);
               fitting->SetSegmentationNum(data.segmentCount);
               fitting->SetRadiusOfCur(data.radiusRatio);
               ShapeElbow(*fitting);
               return true;
           });
}

// Between two heights the elbow stands at the higher end and turns down.
void Connector::ShapeElbow(KyDbHvacDuctFitting& fitting) const {
    const bool flat = NT::IsEqual(m_first.Point().z, m_second.Point().z);
    const bool firstIsA = flat || m_first.Point().z > m_second.Point().z;
    const Side &a = firstIsA ? m_first : m_second, &b = firstIsA ? m_second : m_first;
    fitting.SetMainLocation(a.Point());
    fitting.SetVectorA(a.Inward());
    fitting.SetVectorB(flat ? b.Inward() : -AcGeVector3d::kZAxis);
    fitting.SetNormal(fitting.GetVectorA().crossProduct(fitting.GetVectorB()));
    for (const auto& [port, side] : {std::pair(kPortA, &m_first), std::pair(kPortB, &m_second)}) {
        side->Size(fitting, port);
        if (!flat) {
            fitting.SetWidth(port, side->duct->GetWidth());
            fitting.SetHeight(port, side->duct->GetSection().GetHeight());
            fitting.SetNormalPort(port, port == kPortA ? a.duct->GetNormal() : b.Inward());
        }
    }
    if (m_jigMode)
        m_second.MoveTo(m_second.Point() + m_second.Inward() * fitting.GetElbowLength());
}

bool Connector::CreateVertDuct(Piece& piece) {
    return ConnectDuct() && WithDucts([&] {
               KyDbHvacDuct* vertical = CheckOrCreateFitting(piece, *m_first.duct);
               if (vertical)
                   ShapeVertical(*vertical);
               return vertical != nullptr;
           });
}

void Connector::ShapeVertical(KyDbHvacDuct& vertical) {
    vertical.SetDuctType(DuctType::Vertical);
    vertical.SetSystemName(SystemName());
    vertical.SetStartPoint(m_first.Point());
    // The length is signed: from height 0 to 3000 it is 3000, the other way round -3000.
    vertical.SetVDuctLength(m_second.Point().z - m_first.Point().z);
    vertical.SetNormal(-m_first.Inward().inPlan());
    vertical.SetHoleSymbolType(KyHvacDuctFitManager::GetInstance().holeSymbolType);
    // Dragging stops here, since the steps below may add entities to the drawing.
    if (m_jigMode)
        return;

    TakeSection(vertical, *m_first.duct);
    // With one shape throughout, or no length to divide, a single vertical duct is enough.
    if (m_first.duct->GetSectionShape() == m_second.duct->GetSectionShape() || !vertical.HasLength())
        return LinkToSecond(vertical);
    // The shape changes half way.
    auto rest = vertical.CloneDuct();
    // The copy was made before the vertical duct is cut, so it keeps the far end. From 0 to 3000,
    // the first section runs to 1500 and the second from there on.
    TakeSection(*rest, *m_second.duct);
    rest->SetStartPoint(MiddleOf(vertical));
    vertical.SetEndPoint(rest->GetStartPoint());
    LinkToSecond(*rest);
    AddToCurrentSpace(std::move(rest));
}

// A vertical duct that ends beside the second duct gets a short level one, which is joined to it in turn.
void Connector::LinkToSecond(const KyDbHvacDuct& vertical) {
    const AcGePoint3d& end = vertical.GetEndPoint();
    if (end.Equal3d(m_second.Point()))
        return;
    auto link = m_second.duct->CloneDuct();
    link->SetStartPoint(end);
    // The link runs the way of the second duct and is as long as the elbow out of the vertical
    // duct, which leaves room for that elbow.
    link->SetEndPoint(end + m_second.Inward() * ElbowLength(vertical, *m_second.duct));
    link->SetSweepAngle(0);
    // The connector gets a bare pointer to the link, so ownership passes to the drawing after the
    // joint has been made and the link has its final shape.
    Connector connector(link.get(), m_second.duct, true, m_second.atEnd, m_type);
    AcDbObjectId joint;
    m_second.IsVertical() ? connector.CreateOffset(joint) : connector.AutoConnectDuct(joint, true);
    AddToCurrentSpace(std::move(link));
}
