#include "heating/common/DiagramParts.h"
#include "heating/common/OrvoFhFunction.h"
#include "heating/radiator/riser/KyUiHvacThDrawRiserLinkDlg.h"
#include "heating/res/KyUtPushResource.h"
#include "kernel/equipment/riser/OrvoGroupRiser.h"
#include "kernel/network/Pipes.h"
#include "kernel/nt/EntityUtilities.h"
#include "platform/editor/ArxDbg.h"
#include "platform/hvac/Hvac.h"

namespace {

// The first joints lift the riser, to make room for the lower one.
constexpr double kFirstLift = 200;

// A piece at one end of the riser, and its new joint.
struct RiserEnd {
    AcDbObjectId piece;
    bool mainAtEnd = false;  // the piece is drawn towards its main
    std::unique_ptr<KyDbHvacPipeEquipment> joint;

    const AcGePoint3d& RiserPoint() const { return joint->GetRiserJoint().riserPoint; }
};

// Erases the piece's joints and takes it up or down to their mains again. Returns how far sideways the riser is from
// where it was without them; nothing when it had none.
std::optional<double> RemoveJoints(KyDbHvacPipe& piece) {
    std::optional<double> shift;
    for (const AcDbObjectId id : piece.GetConnectEnt(KyDbHvacPipeEquipment::desc())) {
        const auto joint = OpenForWrite<KyDbHvacPipeEquipment>(id);
        if (!joint || joint->GetEquipType() != EquipType::RiserJoint)
            continue;
        const AcGePoint3d onMain = joint->GetLocation(), onRiser = joint->GetRiserJoint().riserPoint;
        shift = onRiser.x - onMain.x;
        joint->erase();
        if (piece.EndsAt(onRiser))
            HVAC::ChangePipePort(piece, !piece.GetStartPoint().Equal3d(onRiser), {onRiser.x, onMain.y, onRiser.z});
    }
    return shift;
}

RiserJoint JointData(const STHRiserConnectSet& set, const CString& systemName) {
    const bool supply = systemName == kSupplyName, back = systemName == kReturnName;
    RiserJoint data{.style = set.jointStyle,
                    .offsetToFront = set.wallPosition == WallPosition::InFront,
                    .viewAngle = set.viewAngle,
                    .hasValve = false,
                    .valveNearRiser = false,
                    .valveName = back ? set.retValveName : set.supValveName,
                    .valveScale = set.valveScale};
    if (supply || back) {
        data.hasValve = supply ? set.supHasValve : set.retHasValve;
        data.valveNearRiser =
            (supply ? set.supValvePosition : set.retValvePosition) != STHRiserConnectSet::ValvePlace::AtJoint;
        data.valveBlock = LoadValveBlock(supply ? set.supValvePath : set.retValvePath);
    }
    return data;
}

// The joint stands `formerShift` back from the piece's end. A piece of another system name is taken to rise from its
// start.
RiserEnd PlanJoint(const KyDbHvacPipe& piece, const STHRiserConnectSet& set, RiserArrangement arrangement,
                   double formerShift) {
    const CString& name = piece.GetSystemName();
    const bool mainAtTop =
        name == kSupplyName ? IsSupplyAtTop(arrangement) : name == kReturnName && IsReturnAtTop(arrangement);
    const bool rises = piece.GetEndPoint().y > piece.GetStartPoint().y;
    RiserEnd end{piece.objectId(), (name == kSupplyName || name == kReturnName) && rises == mainAtTop,
                 std::make_unique<KyDbHvacPipeEquipment>()};

    const AcGePoint3d onMain =
        (end.mainAtEnd ? piece.GetEndPoint() : piece.GetStartPoint()) - AcGeVector3d(formerShift, 0);
    RiserJoint data = JointData(set, name);
    data.riserPoint = data.Course(onMain, !mainAtTop).back();
    end.joint->SetEquipType(EquipType::RiserJoint);
    end.joint->SetName("立管接头");
    end.joint->SetLocation(onMain);
    end.joint->SetRiserJoint(data);
    PutInDiagram(*end.joint, name);
    return end;
}

// The piece is turned to start at its joint, then shortened there.
void AddJoint(const RiserEnd& end) {
    if (const auto piece = OpenForWrite<KyDbHvacPipe>(end.piece)) {
        if (end.mainAtEnd && HVAC::HasMovableEnds(*piece)) {
            const AcGePoint3d start = piece->GetStartPoint();
            piece->SetStartPoint(piece->GetEndPoint());
            piece->SetEndPoint(start);
            piece->SetSweepAngle(-piece->GetSweepAngle());
        }
        HVAC::ChangePipeStart(*piece, end.RiserPoint());
    }
    AddToCurrentSpace(end.joint->clone());
}

// False, with nothing changed, when one of the two ends is missing or locked.
bool RenewJoints(const OrvoGroupRiser& riser, const STHRiserConnectSet& set) {
    const OrvoGroupRiser::Ends ends = riser.GetRiserTwoPipeId();
    auto firstPiece = OpenForWrite<KyDbHvacPipe>(ends.first), secondPiece = OpenForWrite<KyDbHvacPipe>(ends.second);
    if (!firstPiece || !secondPiece)
        return false;
    const std::optional<double> formerShift = RemoveJoints(*firstPiece);
    RemoveJoints(*secondPiece);
    const RiserEnd first = PlanJoint(*firstPiece, set, riser.supRetType, formerShift.value_or(0));
    const RiserEnd second = PlanJoint(*secondPiece, set, riser.supRetType, formerShift.value_or(0));
    const AcGeVector3d shift(first.RiserPoint().x - firstPiece->GetStartPoint().x, formerShift ? 0 : kFirstLift);
    firstPiece.close();
    secondPiece.close();

    HVAC::TransFormEntAry(riser.GetEntities(), AcGeMatrix3d::translation(shift));
    AddJoint(second);
    AddJoint(first);
    // Once it has joints, a riser that is fed from below counts its lower end first; the label stays at the top.
    const bool secondAbove = second.RiserPoint().y > first.RiserPoint().y + g_distZero;
    if (const auto label = OpenForWrite<KyDbHvacPipeLabel>(riser.labelSet.labelId))
        label->SetPtAttach((secondAbove ? second : first).RiserPoint());
    KyReactors::GetCurDocReactor()->Update();
    return true;
}

}  // namespace

void OrvoFhFunction::SetRiserLinkStyle() {
    const KyUtPushResource resources;
    KyUiHvacThDrawRiserLinkDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;

    ArxDbgUiPrEntity prompt("选择要修改的立管系统");
    for (const AcRxClass* type : {KyDbHvacPipe::desc(), KyDbHvacPipeEquipment::desc(), KyDbHvacPipeLabel::desc()})
        prompt.addAllowedClass(type);
    prompt.setAllowNone(true);
    while (prompt.go() == ArxDbgUiPrBase::kOk) {
        OrvoGroupRiser riser;
        if (!riser.Attach(prompt.objectId()) || !RenewJoints(riser, dialog.riserConnectSet))
            return;
    }
}
