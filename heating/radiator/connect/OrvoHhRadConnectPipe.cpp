/*
 * Asks for radiators and mains, then joins each group of radiators to the nearest main by a level
 * branch and a riser. The kind of connection in m_connection decides which mains are collected,
 * which of them a side may use and whether the main is opened between the two joints. ConnectGroup
 * finds both taps, draws the branches and notes the joints in m_cuts, while m_networks keeps track
 * of what is connected to what. The mains are broken last, when no group has to look for its
 * nearest main any more.
 */
#include "heating/radiator/connect/OrvoHhRadConnectPipe.h"

#include "heating/radiator/connect/Crossover.h"
#include "heating/radiator/connect/RadiatorGroups.h"
#include "kernel/nt/NT.h"
#include "platform/base/DefaultValues.h"
#include "platform/catalog/SystemLayers.h"
#include "platform/editor/Editor.h"

namespace {

constexpr char kConnectionKey[] = "HVAC\\FHCN\\RADCONPIPE\\CONTYPE";

// For each kind of connection: its own keyword, and the prompt that offers the other two.
constexpr struct Mode {
    const char* keyword;
    const char* prompt;
    const char* others;
} kModes[] = {
    {"S", "\n选择干管和散热器或 [单管顺流(Q)/单管跨越(E)]<双管>", "Q E"},
    {"Q", "\n选择干管和散热器或 [双管系统(S)/单管跨越(E)]<单管顺流>", "S E"},
    {"E", "\n选择干管和散热器或 [双管系统(S)/单管顺流(Q)]<单管跨越>", "S Q"},
};

void SetGroupPipeMaterial(const OrvoGroupRadiator& group, const CString& material) {
    for (const AcDbObjectId id : group.GetAllPipe()) {
        if (const auto pipe = OpenForWrite<KyDbHvacPipe>(id))
            pipe->SetMaterial(material);
    }
}

// Takes out the stretch between the first and the second point along the main, the third and the fourth, and so on.
void BreakMain(AcDbObjectId id, AcGePoint3dArray points) {
    // The points come in the order in which the groups were connected, so they are sorted along
    // the main before they are paired. On a main from 0 to 100, the cuts 30, 10, 70, 50 become 10,
    // 30, 50, 70, and the stretches 0 to 10, 30 to 50 and 70 to 100 remain. A last point without a
    // partner cuts nothing.
    const auto main = OpenForWrite<KyDbHvacPipe>(id);
    if (!main)
        return;
    const CurvePath course = main->path();
    std::ranges::sort(points, {}, [&](const AcGePoint3d& point) { return course.ClosestParam(point); });
    for (size_t i = 0; i + 1 < points.size(); i += 2) {
        // The start is that of the remainder, moved on by the round before. If one gap begins
        // where the last one ended, there is nothing between them to keep.
        if (!points[i].Equal3d(main->GetStartPoint())) {
            // A copy keeps the part before the gap, and the main itself goes on as the part behind
            // it.
            auto before = main->clone();
            before->MoveEndTo(points[i]);
            AddToCurrentSpace(std::move(before));
        }
        // The gap runs to the end of the main, so no part is left for the main to be.
        if (points[i + 1].Equal3d(main->GetEndPoint())) {
            main->erase();
            return;
        }
        main->MoveStartTo(points[i + 1]);
    }
}

}  // namespace

void OrvoHhRadConnectPipe::ConnectRadiatorsToMains() {
    AcDbObjectIdArray ids;
    if (!AskSelection(ids))
        return;
    // Stored only after a completed selection: a kind chosen by keyword and then cancelled is not
    // remembered.
    HVAC::SetDefaultValue(kConnectionKey, m_connection);
    const std::vector<OrvoGroupRadiator> groups = GroupsOfRadiators(ids);
    CollectMains(ids);
    // For a single pipe CollectMains leaves the return side empty, so this then demands a supply
    // main. FindNearestMain relies on it, as it opens a main without asking whether there is one.
    if (m_mains.supply.ids.empty() && m_mains.back.ids.empty())
        return;
    for (const OrvoGroupRadiator& group : groups) {
        if (m_connection == Connection::DoublePipe && (m_mains.supply.ids.empty() || m_mains.back.ids.empty()))
            acutPrintf("\n请至少选择一根供水干管和一根回水干管.");
        else
            ConnectGroup(group);
    }
    // Cutting earlier would take away stretches that later groups may still be nearest to, and
    // BreakMain needs all the points of a main at once to pair them.
    for (const auto& [main, points] : m_cuts)
        BreakMain(main, points);
}

bool OrvoHhRadConnectPipe::AskSelection(AcDbObjectIdArray& ids) {
    HVAC::GetDefaultValue(kConnectionKey, m_connection);
    // The stored number becomes an index into kModes, so one outside the three kinds is replaced
    // before the loop.
    if (m_connection < Connection::DoublePipe || m_connection > Connection::Crossover) {
        acutPrintf("\n错误的连接方式,重修正为双管系统!");
        m_connection = Connection::DoublePipe;
    }
    for (;;) {
        // The rows of kModes must stay in the order of Connection, because its number picks the
        // row.
        const Mode& mode = kModes[static_cast<int>(m_connection)];
        CString keyword;
        const SelectStatus status = OrvoSelect::GetInstance()->SelectEntity(
            mode.prompt, mode.others, keyword, ids, PipesAndEquipmentOf(SystemId::HouseholdHeating));
        if (status == SelectStatus::Normal || status == SelectStatus::Cancel)
            return status == SelectStatus::Normal;
        // The place of the row gives the kind: "E" is in row 2, which is Crossover. The selection
        // is then asked for again with the prompt of that kind.
        for (const Mode& other : kModes) {
            if (keyword == other.keyword)
                m_connection = static_cast<Connection>(&other - kModes);
        }
    }
}

void OrvoHhRadConnectPipe::CollectMains(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId id : ids) {
        const auto pipe = OpenForRead<KyDbHvacPipe>(id);
        if (!pipe || pipe->GetPipeType() != PipeType::Ordinary)
            continue;
        const bool supply = pipe->GetSystemName().Contains(kSupplyName);
        // Return mains count only in a double-pipe system. A name that contains both words goes to
        // the supply side.
        if (supply || (m_connection == Connection::DoublePipe && pipe->GetSystemName().Contains(kReturnName))) {
            Mains& mains = supply ? m_mains.supply : m_mains.back;
            // The index numbers its boxes in the order of adding, so the id and the box have to be
            // added together: number n found in the index is ids[n].
            mains.ids.push_back(id);
            mains.index.Add(pipe->path().Extents());
        }
    }
}

// Both mains are looked up first: in a single-pipe system the first branch would make the second seem connected.
void OrvoHhRadConnectPipe::ConnectGroup(const OrvoGroupRadiator& group) {
    const PerSide<Tap> taps{FindNearestMain(group, FlowSide::Supply), FindNearestMain(group, FlowSide::Return)};
    const bool crossover = m_connection == Connection::Crossover && TakesCrossover(group);
    // Only a single pipe is ever cut. With a double pipe this starts false and stays so.
    bool cut = m_connection == Connection::Downflow || crossover;
    for (const FlowSide side : kFlowSides) {
        const Tap& tap = taps[side];
        const bool drawn = !tap.connected && CreateBranchPipes(group.GetSide(side), tap);
        // Recorded at once, so that AreConnected sees this branch when later groups are looked at.
        if (drawn)
            m_networks.Join(group.GetIdLeftRadiator(), tap.main);
        // The main is opened only if both sides have a riser and reach a main. If the return side
        // has none, the main stays whole, as the water would have no way round the gap.
        cut = cut && (drawn || tap.connected) && !group.GetSide(side).risers.empty();
    }
    SetGroupPipeMaterial(group, taps.supply.material);
    for (const FlowSide side : kFlowSides) {
        // A side that was connected before gives no point, since no new joint was made there.
        if (cut && !taps[side].connected)
            m_cuts[taps[side].main].push_back(taps[side].point);
    }
    if (crossover)
        DrawCrossover(group, taps.back.material);
}

OrvoHhRadConnectPipe::Tap OrvoHhRadConnectPipe::FindNearestMain(const OrvoGroupRadiator& group, FlowSide side) {
    // With a single pipe both sides tap the supply mains, each at the point nearest to its own
    // port.
    const Mains& mains = m_mains[m_connection == Connection::DoublePipe ? side : FlowSide::Supply];
    const AcGePoint3d& port = group.GetSide(side).point;
    const auto nearest = mains.index.Find(port, [&](size_t index) {
        return OpenForRead<KyDbHvacPipe>(mains.ids[index])->GetClosestPoint(port).Distance2d(port);
    });
    const auto main = OpenForRead<KyDbHvacPipe>(mains.ids[nearest.value_or(0)]);
    return {main->objectId(), main->GetClosestPoint(port),
            main->GetMaterial().IsEmpty() ? CString(kBranchMaterial) : main->GetMaterial(), main->GetPriority(),
            m_networks.AreConnected(group.GetIdLeftRadiator(), main->objectId())};
}

// One riser is made to reach from the main's height to the group, with a branch to its foot; the others go. False for
// a side without a riser.
bool OrvoHhRadConnectPipe::CreateBranchPipes(const OrvoGroupRadiator::Side& side, const Tap& tap) {
    Opened<KyDbHvacPipe> riser;
    // The first riser that can be opened is kept.
    for (const AcDbObjectId id : side.risers) {
        if (riser)
            NT::Erase(id);
        else
            riser = OpenForWrite<KyDbHvacPipe>(id);
    }
    if (!riser)
        return false;

    // With the main at height 0 and the group's point at 100, the branch runs level at 0 from the
    // tap to below that point, and the riser climbs from 0 to 100.
    const AcGePoint3d foot = side.point.atZ(tap.point.z);
    // Copied before the riser is changed, so the branch keeps those of its properties that are not
    // set anew here.
    KyDbHvacPipe branch = *riser;
    branch.SetPipeType(PipeType::Ordinary);
    branch.SetMaterial(tap.material);
    branch.SetPriority(tap.priority);
    branch.SetNormal(AcGeVector3d::kZAxis);
    branch.SetSystemName(kBranchName);
    branch.SetFieldsValue(kBranchPipeField, "1");
    HVAC::SetHvacEntLayer(branch, kBranchName, true, SystemId::HouseholdHeating);
    AddPieceOf(branch, tap.point, foot);

    // The main lies at the height of the group's point, so the riser would have no length. The
    // branch alone makes the connection, and the side still counts as drawn.
    if (foot.Equal3d(side.point)) {
        riser->erase();
    } else {
        riser->SetStartPoint(foot);
        riser->SetEndPoint(side.point);
    }
    return true;
}
