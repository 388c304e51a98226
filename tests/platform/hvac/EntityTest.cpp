/*
 * Checks pipes, ducts, equipment and fittings both singly and as a network: how they change shape,
 * which neighbours they connect to, and whether those relations survive saving. Objects are put
 * into the drawing so that their connections are worked out, then read back as ids, handles or
 * positions. Heights matter throughout, as ports and pipe ends meet in space and not just in plan.
 */
#include "platform/dxf/Dxf.h"
#include "platform/hvac/network/KyDbPipeGraph.h"
#include "tests/platform/hvac/HvacDrawing.h"

namespace {

// Both ports lie at 400,50 from the location, half the length along, and differ only in height:
// 400 for the first and 200 for the second. Tests place pipe ends at exactly these points to
// connect them.
KyDbHvacPipeEquipment Radiator(const AcGePoint3d& location) {
    KyDbHvacPipeEquipment radiator;
    radiator.SetEquipType(EquipType::Radiator);
    radiator.SetLocation(location);
    radiator.SetLength(800);
    radiator.SetWidth(200);
    for (const auto& [name, z] : {std::pair("供水", 400.0), {"回水", 200.0}}) {
        KyHvacEquipPortDef port;
        port.SetPortName(name);
        port.SetStartPoint({400, 50, z});
        radiator.AppendPortData(port);
    }
    return radiator;
}

using Entity = HvacDrawing;

TEST_F(Entity, ArcStaysOnItsCircleAndMirrors) {
    KyDbHvacDuct duct({1000, 0}, {0, -1000});
    duct.SetSweepAngle(-kHalfPi);
    // The new end is off the circle of radius 1000 and is drawn in to -1000,0. The sweep grows
    // from a quarter to a half turn and stays clockwise.
    HVAC::ChangeDuctEnd(duct, {-3000, 0});
    EXPECT_THAT(duct.GetEndPoint(), IsAt({-1000, 0, 0}));
    EXPECT_NEAR(duct.GetSweepAngle(), -kPi, 1e-9);

    duct.transformBy(AcGeMatrix3d::mirroring({}, AcGeVector3d::kXAxis));
    EXPECT_EQ(duct.HitTestPoint({0, 1000}), KyDbPipeBase::Hit::Between);
    EXPECT_EQ(duct.HitTestPoint({0, -1000}), KyDbPipeBase::Hit::Off);
}

TEST_F(Entity, PolylinePipeLiesAtItsHeightAndItsEndsMove) {
    KyDbHvacPipe pipe({0, 0, 50}, {0, 0, 50});
    pipe.SetPipeType(PipeType::Polyline);
    pipe.SetBasePoly({{{{0, 0}}, {{1000, 0}}, {{1000, 1000}}}});
    // Moves the last vertex from 1000,1000 to 1000,2000, so the length becomes 1000 + 2000. The
    // polyline itself is flat; the height of 50 comes from the pipe.
    pipe.SetEndPoint({1000, 2000, 50});
    EXPECT_EQ(pipe.GetActualLength(), 3000);
    EXPECT_THAT(pipe.GetDirectionsFrom({1000, 0, 50}), ElementsAre(Points({-1, 0}), Points({0, 1})));
}

TEST_F(Entity, PortsFollowTheMirroredEquipmentAndTakePipesOfAnySystem) {
    KyDbHvacPipeEquipment radiator = Radiator({1000, 0});
    radiator.transformBy(AcGeMatrix3d::mirroring({}, AcGeVector3d::kYAxis));
    EXPECT_TRUE(radiator.GetMirror());
    EXPECT_NEAR(radiator.GetAngle(), kPi, 1e-9);
    const AcDbObjectId id = Put(radiator), pipe = AddPipe({-1400, 50, 400}, {-2000, 50, 400});
    // Passes through the lower port with its middle, not with an end, and so must not be
    // connected.
    AddPipe({-1400, -500, 200}, {-1400, 500, 200});
    EXPECT_THAT(Connected(id), ElementsAre(pipe));
    EXPECT_EQ(Peek<AcDbEntity>(id)->filterValue(kFilterKind)->AsInt(), 5);
}

TEST_F(Entity, DiagramRadiatorTakesPipeEndsInItsBandAndItsPartner) {
    KyDbHvacPipeEquipment radiator;
    radiator.SetEquipType(EquipType::DiagramRadiator);
    radiator.SetHeight(600);
    radiator.SetLocation({0, 650});
    radiator.SetDiagramRadiator({.inlet = {{0, 650}}, .outlet = {{200, 350}}});
    const AcDbObjectId id = Put(radiator), partner = Put(radiator);
    const AcDbObjectId supply = AddPipe({0, 3000}, {0, 900}), back = AddPipe({200, 100}, {200, -3000});
    // Ends 1 above the band and must be left out, while the supply's end at 900 is still taken.
    // The second radiator, put in the same place, counts as the partner.
    AddPipe({200, 901}, {200, 3000});
    EXPECT_THAT(Connected(id), ElementsAre(partner, supply, back));
}

TEST_F(Entity, HiddenPipeIsStillCaughtByAWindow) {
    KyDbHvacPipe pipe = Pipe({0, 0}, {1000, 0});
    pipe.SetHidenIn2D(true);
    const AcDbObjectId id = Put(pipe);
    Run("ERASE", ":window -10,-10 1010,10", "");
    EXPECT_TRUE(id.isErased());
}

TEST_F(Entity, NetworkIsTheSameAfterSavingAndGoesOnWorking) {
    // Lists the connected and the attached objects of each pipe entity by handle, because handles
    // are kept in the file while object ids belong to the open drawing.
    const auto describe = [] {
        std::vector<std::vector<AcDbHandle>> relations;
        for (const KyDbPipeEntity* entity : All<KyDbPipeEntity>()) {
            for (const AcDbObjectIdArray& ids : {entity->GetConnectEnt(), entity->GetAttachObjectId()})
                std::ranges::transform(ids, std::back_inserter(relations.emplace_back()), &AcDbObjectId::handle);
        }
        return relations;
    };
    KyDbHvacPipeEquipment radiator = Radiator({0, 0});
    KyHvacEquipPortDef port;
    port.AddExtendData("管径", "25");
    radiator.AppendPortData(port);
    Call([&] {
        Put(radiator);
        KyDbHvacPipe lead = Pipe({400, 50, 400}, {3000, 50, 400}, "支管", 2);
        lead.SetFieldsValue("BRANCHPIPE", "1");
        lead.SetVelocity(0.3);
        AddLabel(Put(lead), {1000, 50, 400});
        AddPipe({3000, 50, 0}, {3000, 50, 3000});
        KyDbHvacValve valve;
        valve.SetLocation({2000, 50, 400});
        Put(valve);
        KyDbHvacDuctFlange flange;
        flange.SetLocation({1000, 3000});
        flange.Attach(AddDuct({0, 3000}, {4000, 3000}), {1000, 3000});
        Put(flange);
        AddDuct({4000, 3000}, {5000, 5000}, 320);
    });
    const auto relations = describe();
    const std::string saved = WriteDxf(WorkingDatabase());

    SaveAndReopen();
    EXPECT_EQ(describe(), relations);
    // Compared inside EXPECT_TRUE so that a difference does not print two whole files.
    EXPECT_TRUE(WriteDxf(WorkingDatabase()) == saved);
    EXPECT_EQ(Only<KyDbHvacPipeEquipment>().GetAllPortData(), radiator.GetAllPortData());
    EXPECT_EQ(All<KyDbHvacPipe>()[0]->GetFieldsValue("BRANCHPIPE"), "1");
    EXPECT_EQ(All<KyDbHvacPipe>()[0]->GetVelocity(), 0.3);

    SaveAndReopen();
    // Moving the pipe after loading shows that the relations still work: label and valve have to
    // follow from y = 50 to 550.
    Call([] { Move(All<KyDbHvacPipe>()[0]->objectId(), {0, 500}); });
    EXPECT_THAT(Only<KyDbHvacPipeLabel>().GetPtAttach(), IsAt({1000, 550, 400}));
    EXPECT_THAT(Only<KyDbHvacValve>().GetLocation(), IsAt({2000, 550, 400}));
    EXPECT_THAT(FittingTypes(), ElementsAre(FittingType::Elbow));
}

TEST_F(Entity, GraphLeadsThroughJunctionsAndBridgesButNotCrossings) {
    const AcDbObjectId radiator = Put(Radiator({0, 0}));
    const AcDbObjectId lead = AddPipe({400, 50, 400}, {1000, 50, 400}),
                       riser = AddPipe({1000, 50, 0}, {1000, 50, 3000});
    // The two pipes leave a gap from y = 2000 to 2100, which only the bridge at 2050 closes. The
    // pipe crossing at y = 1000 has the same height but no junction, so it joins the network only
    // through Join.
    const AcDbObjectId main = AddPipe({1000, 50, 3000}, {1000, 2000, 3000}),
                       beyond = AddPipe({1000, 2100, 3000}, {1000, 4000, 3000});
    const AcDbObjectId crossing = AddPipe({0, 1000, 3000}, {2000, 1000, 3000});
    KyDbHvacFitting bridge;
    bridge.SetFittingType(FittingType::Bridge);
    bridge.SetLocation({1000, 2050, 3000});
    bridge.SetVectorA({0, -1});
    bridge.SetVectorB({0, 1});
    Put(bridge);
    Update();

    KyDbPipeNetworks networks;
    EXPECT_TRUE(networks.AreConnected(radiator, beyond));
    EXPECT_FALSE(networks.AreConnected(radiator, crossing));
    networks.Join(crossing, main);
    EXPECT_TRUE(networks.AreConnected(radiator, crossing));

    // At each node the last way on: up the riser, along the main and over the bridge.
    std::vector<std::pair<AcDbObjectId, size_t>> steps;
    // Follows the last edge until a free end gives none. The riser counts 2 because the lead meets
    // it at height 400, between its ends, so there is a way down and a way up. The main counts 1,
    // as the crossing pipe offers no way off it.
    for (auto edges = KyDbPipeGraph::EdgesAt(radiator, {400, 50, 400}); !edges.empty();
         edges = KyDbPipeGraph::EdgesAfter(edges.back()))
        steps.emplace_back(edges.back().member, edges.size());
    using testing::Pair;
    EXPECT_THAT(steps, ElementsAre(Pair(lead, 1), Pair(riser, 2), Pair(main, 1), Pair(beyond, 1)));
}

}  // namespace
