/*
 * Joins two radiators by a lower pipe and, for a double-pipe connection, an upper one. AskPair
 * repeats the selection until there are exactly two, and ConnectRadiatorPair finds out whether
 * their axes meet in a corner. Link then adds a port to each radiator at the end facing the other
 * or the corner, and draws the pipe between the ports. The choice in m_doublePipe is read from the
 * stored defaults at the start and written back at the end.
 */
#include "heating/radiator/connect/OrvoHhRadConnectRad.h"

#include "heating/radiator/connect/RadiatorGroups.h"
#include "kernel/select/OrvoSelect.h"
#include "platform/base/DefaultValues.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kDoublePipeKey[] = "HVAC\\FHCN\\SRQLJ\\LJFS";

enum class Level { Lower, Upper };

AcGeVector3d AxisOf(const KyDbHvacPipeEquipment& radiator) {
    return AcGeVector3d::FromAngle(radiator.GetAngle());
}

AcGeVector3d AxisTowards(const KyDbHvacPipeEquipment& radiator, const AcGePoint3d& target) {
    return AxisOf(radiator).IsSameDirection(target - radiator.GetLocation()) ? AxisOf(radiator) : -AxisOf(radiator);
}

// At the end in that direction; returns its point.
AcGePoint3d AddLinkPort(KyDbHvacPipeEquipment& radiator, const AcGeVector3d& direction, Level level) {
    const SHvacRadDrawSetData& settings = KyHvacDrawSetManager::GetInstance().GetRadDrawSetData();
    // The lower distance is measured up from the radiator's base, the upper one down from its top:
    // with a height of 600 and an upper distance of 50, the port is at 550.
    const double height =
        level == Level::Lower ? settings.lowerPortDistance : radiator.GetHeight() - settings.upperPortDistance;
    const AcGePoint3d point =
        radiator.GetLocation() + direction * (radiator.GetLength() / 2) + AcGeVector3d::kZAxis * height;
    AddPortAt(radiator, level == Level::Lower ? kFirstLinkPort : kSecondLinkPort, point, AcGeVector3d::kXAxis);
    return point;
}

// Straight, or in two legs over the corner.
void Link(KyDbHvacPipeEquipment& first, KyDbHvacPipeEquipment& second, const std::optional<AcGePoint3d>& corner,
          Level level) {
    // Without a corner the second radiator takes the opposite direction to the first, so that the
    // ports face each other. With one, each radiator turns to the corner by itself.
    const AcGeVector3d out = AxisTowards(first, corner.value_or(second.GetLocation()));
    AcGePoint3dArray course{AddLinkPort(first, out, level),
                            AddLinkPort(second, corner ? AxisTowards(second, *corner) : -out, level)};
    // The corner comes from a plan intersection and needs a height. Halfway between the ports is
    // used, so ports at 100 and 140 give 120 and both legs slope alike in rise.
    if (corner)
        course.insert(course.begin() + 1, corner->atZ(MidPoint(course[0], course[1]).z));
    KyDbHvacPipe pipe = BranchPipe({}, {}, first.GetSystemId());
    pipe.SetMaterial(kBranchMaterial);
    for (size_t i = 1; i < course.size(); ++i)
        AddPieceOf(pipe, course[i - 1], course[i]);
}

}  // namespace

void OrvoHhRadConnectRad::ConnectTwoRadiators() {
    HVAC::GetDefaultValue(kDoublePipeKey, m_doublePipe);
    if (AcDbObjectIdArray ids; AskPair(ids))
        acutPrintf(ConnectRadiatorPair(ids[0], ids[1]) ? "\n连接成功." : "\n连接失败.");
    // Written even after a cancelled selection, so a switch made by keyword is kept for the next
    // time.
    HVAC::SetDefaultValue(kDoublePipeKey, m_doublePipe);
}

bool OrvoHhRadConnectRad::AskPair(AcDbObjectIdArray& ids) {
    const ResBufList filter{{AcDb::kDxfStart, KyDbHvacPipeEquipment::kDxfName},
                            {kFilterKind, static_cast<int>(EquipType::Radiator)}};
    for (;;) {
        CString keyword;
        const SelectStatus status =
            OrvoSelect::GetInstance()->SelectEntity(m_doublePipe ? "选择需要连接的散热器或 [单管连接(D)]<双管连接>"
                                                                 : "选择需要连接的散热器或 [双管连接(S)]<单管连接>",
                                                    m_doublePipe ? "D" : "S", keyword, ids, filter);
        // A keyword only flips the kind and asks again. Any other number of radiators than two
        // also leads to a new round, and a cancelled selection returns false.
        if (status == SelectStatus::Keyword)
            m_doublePipe = !m_doublePipe;
        else if (status != SelectStatus::Normal || ids.size() == 2)
            return status == SelectStatus::Normal;
        else
            acutPrintf("\n请选择两个散热器进行连接.");
    }
}

bool OrvoHhRadConnectRad::ConnectRadiatorPair(AcDbObjectId firstId, AcDbObjectId secondId) const {
    const auto first = OpenForWrite<KyDbHvacPipeEquipment>(firstId),
               second = OpenForWrite<KyDbHvacPipeEquipment>(secondId);
    if (!first || !second)
        return false;
    std::optional<AcGePoint3d> corner;
    // Parallel axes have no crossing, and their radiators are linked straight. Take lengths of
    // 1000, one radiator at (0, 0) along x and one at (3000, 2000) along y: the corner is (3000,
    // 0), and the pipe goes from (500, 0) over it to (3000, 1500).
    if (!AxisOf(*first).isParallelTo(AxisOf(*second), g_distZero))
        corner = IntersectLines2d(first->GetLocation(), AxisOf(*first), second->GetLocation(), AxisOf(*second));
    Link(*first, *second, corner, Level::Lower);
    if (m_doublePipe)
        Link(*first, *second, corner, Level::Upper);
    return true;
}
