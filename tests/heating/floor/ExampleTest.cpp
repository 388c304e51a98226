/*
 * Replays the floor heating example script on the sample apartment and checks the rooms, the
 * connections and the saved file.
 */
#include "platform/base/TextFiles.h"
#include "platform/dxf/Dxf.h"
#include "platform/hvac/Hvac.h"
#include "platform/hvac/network/KyDbPipeGraph.h"
#include "tests/support/CommandTest.h"
#include "tests/support/Ezdxf.h"

namespace {

using FloorHeatingExample = CommandTest;

TEST_F(FloorHeatingExample, HeatsEveryRoomOfTheApartment) {
    CStringArray script;
    ASSERT_TRUE(NT::ReadTextFile(TALMIRO_EXAMPLES "/floor-heating.scr", script));
    Open(TALMIRO_EXAMPLES "/apartment.dxf");
    RunLines(script);
    EXPECT_THAT(Output(), HasSubstr("214 = 200"));
    EXPECT_THAT(All<KyDbHvacCoilPipe>(),
                AllOf(SizeIs(6), Each(testing::Property(&KyDbHvacCoilPipe::IsValidArea, true))));
    KyDbPipeNetworks networks;
    for (const KyDbHvacCoilPipe* coil : All<KyDbHvacCoilPipe>()) {
        // Two pipes are the supply and the return, and the network must lead through them to the
        // one piece of equipment.
        EXPECT_THAT(coil->GetConnectEnt(KyDbHvacPipe::desc()), SizeIs(2));
        EXPECT_TRUE(networks.AreConnected(coil->objectId(), Only<KyDbHvacPipeEquipment>().objectId()));
    }
    EXPECT_THAT(All<KyDbHvacPipeLabel>(), SizeIs(12));
    // A false result means that the file was written.
    ASSERT_FALSE(SaveDxfFile(WorkingDatabase(), HomePath("heated.dxf")));
    // The query counts the blocks with more than 20 arcs, one for each of the six coils.
    EXPECT_TRUE(PassesAudit(HomePath("heated.dxf"), "assert sum(len(b.query('ARC')) > 20 for b in doc.blocks) == 6"));
}

}  // namespace
