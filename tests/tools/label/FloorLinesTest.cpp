/*
 * Runs KNT_SCLBX through its panel and compares the drawn floor lines, names and heights, and the
 * floor list stored under kDataKey, with fixed values. StoredFloors reads that list back, so an
 * edit that draws nothing still shows.
 */
#include "tests/tools/label/LabelPlan.h"

namespace {

using FloorLines = LabelPlan;

constexpr char kDataKey[] = "采暖/分户计量/立管系统图/楼层数据";

CString StoredFloors() {
    CString data;
    NT::GetDefaultValue(kDataKey, data);
    return data;
}

TEST_F(FloorLines, FourFloorsAndARoof) {
    Run("KNT_SCLBX", ":get 202", ":set 202 4", ":click 200", "10000,20000");
    EXPECT_THAT(Output(), HasSubstr("202 = 0"));
    // Five floor lines and one upright, nine texts (five names, four storey heights) and four
    // polylines make 19.
    ASSERT_THAT(All(), SizeIs(19));
    const CStringArray names = {"B1", "1", "2", "3", "RF"};
    for (int i = 0; i < 5; ++i) {
        const double y = 20000 + 3000 * i;
        EXPECT_THAT(Lines()[i], Runs({10000, y}, {12000, y}));
        EXPECT_EQ(Texts()[2 * i]->textString(), names[i]);
        EXPECT_THAT(Texts()[2 * i]->position(), IsAt({10062.5, y + 100}));
        if (i < 4) {
            EXPECT_THAT(Polylines()[i]->getPointAt(2), IsAt({11666.667, y}));
            EXPECT_EQ(Texts()[2 * i + 1]->textString(), NT::itoa(3 * i));
            EXPECT_NEAR(Texts()[2 * i + 1]->alignmentPoint().y, y + 365.132, g_distZero);
        }
    }
    EXPECT_THAT(Lines().back(), Runs({10000, 20000}, {10000, 32000}));
    EXPECT_EQ(StoredFloors(), "B1,3:0;1,3:3;2,3:6;3,3:9;");
}

TEST_F(FloorLines, EditsKeepTheListConsistent) {
    // The two malformed entries are dropped. Giving floor 1 the base 0 pushes B1, 4 high, to -4.
    // The name a;b holds the list's separator and doesn't replace F1.
    NT::SetDefaultValue(kDataKey, CString("B1,4:0;broken;x:1,2;1,3:4;"));
    Run("KNT_SCLBX", ":cell 206 1 3 0", ":cell 206 1 1 F1", ":cell 206 1 1 a;b", ":click 207", ":cell 206 1 2 3.3",
        ":click 200", ":esc");
    EXPECT_EQ(StoredFloors(), "B1,4:-4;F1,3.3:0;F2,3:3.3;");
    EXPECT_THAT(All(), IsEmpty());

    Run("KNT_SCLBX", ":set 203 B3", ":get 206 2 1", ":set 202 150", ":get 206", ":click 201");
    EXPECT_THAT(Output(), AllOf(HasSubstr("= B1"), HasSubstr("206 = 100")));
    EXPECT_EQ(StoredFloors(), "B1,4:-4;F1,3.3:0;F2,3:3.3;");
}

}  // namespace
