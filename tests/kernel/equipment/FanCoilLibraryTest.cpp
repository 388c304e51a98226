/*
 * Looks up fan coil units and their connection definitions through the shared manager. Flags in
 * the calls choose which library is searched, and a definition missing for one maker can be taken
 * from another.
 */
#include "kernel/equipment/library/OrvoKTFCUManager.h"
#include "platform/base/Paths.h"
#include "tests/support/CommandTest.h"

using namespace testing;

namespace {

constexpr char kMaker[] = "示例丙（虚构）";

class FanCoilLibrary : public CommandTest {
protected:
    static OrvoKTFCUManager& Manager() { return *OrvoKTFCUManager::GetInstance(); }
};

TEST_F(FanCoilLibrary, TheFlagsChooseTheLibraryAndListsAreAppendedTo) {
    CStringArray names;
    EXPECT_TRUE(Manager().GetAllFCUName(kMaker, names, true, true));
    // The list is not emptied between the two calls, so the second library's names follow the
    // first's.
    EXPECT_TRUE(Manager().GetAllFCUName(kMaker, names, false, true));
    EXPECT_THAT(names, ElementsAre("KT-20", "KT-40", "SB-50", "SB-80"));
    int count = -1;
    EXPECT_TRUE(Manager().GetFCUCount(kMaker, count));
    EXPECT_EQ(count, 2);
    // A failed count still writes its result, replacing the earlier 2 with 0.
    EXPECT_FALSE(Manager().GetFCUCount("nobody", count));
    EXPECT_EQ(count, 0);

    SKTFCUEquipData pump;
    // The same model is not found until the flag for its library is set.
    EXPECT_FALSE(Manager().GetFCUData(kMaker, "SB-50", pump, false, false));
    ASSERT_TRUE(Manager().GetFCUData(kMaker, "SB-50", pump, false, true, true));
    EXPECT_TRUE(pump.pipePorts.IsEmpty());
    EXPECT_TRUE(ResolveFile(pump.Get2DFullPath(false, true)));
    pump.block3DName = "..\\..\\outside.dwg";
    EXPECT_EQ(pump.Get3DFullPath(false, true), "");
}

TEST_F(FanCoilLibrary, AMakerWithoutADefinitionBorrowsAnothersUntilItHasItsOwn) {
    SKTFCUEquipData data;
    EXPECT_FALSE(Manager().GetConnectData("other", "fcu-51.dwg", data));
    EXPECT_TRUE(Manager().GetFCUConnectData("other", "fcu-51.dwg", data, false, false));
    EXPECT_EQ(data.pipePorts.Length(), 3);
    // Borrowing stores nothing under this maker, so there is no definition to delete and the
    // result is -1.
    EXPECT_EQ(Manager().DelOldConnectData("other", "fcu-51.dwg"), -1);

    data.factoryName = "other";
    data.block2DName = "fcu-51.dwg";
    data.length = 900;
    ASSERT_TRUE(Manager().AddOrModifyFCUConnectData(data));
    EXPECT_EQ(Manager().DelOldConnectData("other", "fcu-51.dwg"), 0);
    Manager().GetFCUConnectData("other", "fcu-51.dwg", data, false, false);
    EXPECT_TRUE(data.pipePorts.IsEmpty());
    // 900 is the length set above, so the definition read is the maker's own and no longer the
    // borrowed one with three ports.
    EXPECT_EQ(data.portLength, 900);
}

}  // namespace
