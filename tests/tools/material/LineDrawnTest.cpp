/*
 * Counts plans and diagrams drawn with plain lines and blocks, where size, material and elevations
 * are data attached to the entities. Elbows, tees and reducers aren't drawn: they follow from how
 * line ends, sizes and elevations meet, or from a riser's data. Line and Riser build single
 * pieces, DrawRiserParts a riser between two mains, and Fittings counts and then empties the
 * drawing for the next case.
 */
#include "kernel/nt/CNTManagerLayer.h"
#include "kernel/nt/NT.h"
#include "tests/tools/material/MaterialPlan.h"

namespace {

class LineDrawn : public MaterialPlan {
protected:
    static AcDbObjectId Line(const AcGePoint3d& start, const AcGePoint3d& end, const CString& size = "25",
                             const CString& layer = kSupplyLayer) {
        return With(Pipe(start, end), layer, {{"管径", size}});
    }

    void Riser(const CString& point, const CString& start, const CString& end) {
        With(Insert("立管", point, "50"), "分户-平面图供水立管",
             {{"管径", "32"}, {"管材", "镀锌钢管"}, {"起始标高", start}, {"终点标高", end}});
    }

    CStringArray Fittings() {
        CStringArray rows = Counted();
        std::erase_if(rows, [](const CString& row) { return row.StartsWith("镀锌钢管"); });
        Run("ERASE", ":all", "");
        return rows;
    }

    // Between two mains: a link at the top, DN25 and then DN20, and one radiator.
    AcDbObjectIdArray DrawRiserParts() {
        constexpr char kLayer[] = "垂直-系统图供水立管";
        Line({-1000, 6500}, {1000, 6500}, "40", "垂直-系统图供水干管");
        Line({-1000, 0}, {1000, 0}, "40", "垂直-系统图回水干管");
        return {With(Insert("柱型散热器", "500,1000"), "垂直-系统图散热器",
                     {{"散热器类型", "TZ4"},
                      {"片数", "10+12"},
                      {"进口阀门", "温控阀"},
                      {"跨越管", "1"},
                      {"弯头数", "2"},
                      {"支管长度", "1.5"},
                      {"进水口", "-500,600"},
                      {"出水口", "-500,0"}}),
                With(AddLine({0, 6500}, {0, 6000}), kLayer,
                     {{"立管连接", "供水"}, {"立管管材", "镀锌钢管"}, {"立管管径", "DN25"}, {"阀门名称", "闸阀"}}),
                With(Line({0, 6000}, {0, 3000}), kLayer, {{"流量", "120"}}),
                With(Line({0, 3000}, {0, 0}, "20"), kLayer, {{"流量", "60"}}),
                Line({0, 1600}, {500, 1600}, "15", "垂直-系统图支管")};
    }
};

TEST_F(LineDrawn, FittingsFollowFromThePlanWhateverADiagramBesideItHolds) {
    Line({0, 0}, {4000, 0});
    Line({4000, 0}, {4000, 3000});
    Line({2000, 0}, {2000, -1500}, "20");
    Line({4000, 3000}, {4000, 5000}, "20");
    // At (4000, 0) equal sizes turn. At (2000, 0) a branch ends on a line and gives the tee its
    // DN20, and at (4000, 3000) DN25 goes on as DN20.
    EXPECT_THAT(Counted(), ElementsAre("90度弯头|DN25|个|1", "三通|DN20|个|1", "变径|DN25-DN20|个|1",
                                       "镀锌钢管|DN20|米|3.5", "镀锌钢管|DN25|米|7"));

    constexpr char kDiagram[] = "分户-系统图供水干管";
    Line({9000, 0}, {10000, 0}, "32", kDiagram);
    // In a diagram this line at 45 degrees gives no elbow; the right angle at (9000, 0) does.
    Line({10000, 0}, {11000, 1000}, "32", kDiagram);
    Line({9000, 0}, {9000, 1000}, "32", kDiagram);
    EXPECT_THAT(Fittings(),
                ElementsAre("90度弯头|DN25|个|1", "90度弯头|DN32|个|1", "三通|DN20|个|1", "变径|DN25-DN20|个|1"));
}

TEST_F(LineDrawn, JunctionsGoByTheirArms) {
    using Ends = std::pair<AcGePoint3d, AcGePoint3d>;
    // Lines that go straight on or overlap give nothing. A line that passes over (300, 0) without
    // an end there makes no junction, while the same line in two halves gives four arms, a cross.
    const std::pair<std::vector<Ends>, CStringArray> cases[] = {
        {{{{900, 0}, {2000, 0}}}, {}},     {{{{900, 0}, {1900, 1000}}}, {"45度弯头|DN25|个|1"}},
        {{{{300, -500}, {300, 500}}}, {}}, {{{{300, 0}, {300, 500}}, {{300, -500}, {300, 0}}}, {"四通|DN25|个|1"}},
        {{{{300, 0}, {2000, 0}}}, {}},
    };
    for (const auto& [others, fittings] : cases) {
        Line({0, 0}, {900, 0});
        for (const auto& [start, end] : others)
            Line(start, end);
        EXPECT_EQ(Fittings(), fittings) << others.front().first;
    }
    Run("PLINE", "0,0", "1000,0", "1000,1000", "2000,1000", "");
    AsPipe(Only<AcDbPolyline>().objectId());
    EXPECT_THAT(Fittings(), ElementsAre("90度弯头|DN25|个|2"));
}

TEST_F(LineDrawn, FittingsAtARiserGoByTheElevationsOfItsPipes) {
    Riser("0,0", "0", "2.8");
    Pipe({0, 0}, {1000, 0});
    EXPECT_THAT(Fittings(), ElementsAre("90度弯头|DN25|个|1"));

    // The ends may be given from top to bottom; the length is 6 m either way. The pipe at 4 runs
    // through and makes a cross, and the one at 7 lies above the riser's top and makes nothing.
    Riser("0,0", "6", "0");
    Pipe({0, 0}, {1000, 0});
    Pipe({0, -1000}, {0, 1000}, "4");
    Pipe({0, 0}, {-1000, 0}, "7");
    EXPECT_THAT(Counted(), testing::Contains("镀锌钢管|DN32|米|6"));
    EXPECT_THAT(Fittings(), ElementsAre("三通|DN25|个|1", "四通|DN25|个|1"));
}

TEST_F(LineDrawn, ARiserGroupIsCountedOnceFromItsData) {
    NT::CreateGroup(DrawRiserParts(), "L1", true);
    SaveAndReopen();
    // Drawn lengths give 0.5 + 3 = 3.5 m of DN25, but the branch goes by its data, 1.5 m instead
    // of the drawn 0.5. The sections 10+12 make two radiators.
    EXPECT_THAT(Counted(), ElementsAre("90度弯头|DN15|个|2", "三通|DN15|个|1", "三通|DN20|个|3", "三通|DN25|个|1",
                                       "变径|DN25-DN20|个|1", "散热器|TZ4|组|1|每组10片", "散热器|TZ4|组|1|每组12片",
                                       "温控阀|DN15|个|1", "镀锌钢管|DN15|米|1.5", "镀锌钢管|DN20|米|3",
                                       "镀锌钢管|DN25|米|3.5", "镀锌钢管|DN40|米|4", "闸阀|DN25|个|1"));
}

TEST_F(LineDrawn, AGroupWithAMainIsNoRiserAndHidesNothing) {
    AcDbObjectIdArray members = DrawRiserParts();
    const CStringArray ungrouped = Counted();
    // The first line is the supply main. With it the group no longer counts as a riser, and the
    // rows stay as they were without a group.
    members.push_back(Lines().front()->objectId());
    NT::CreateGroup(members, "ALL", true);
    EXPECT_EQ(Counted(), ungrouped);
}

TEST_F(LineDrawn, WhatLacksItsDataIsReported) {
    With(AddLine({0, 0}, {1000, 0}), kSupplyLayer, {});
    With(Insert("柱型散热器", "0,2000"), "分户-平面图散热器", {});
    // An entity without data adds no row but is counted for the message: one line and one radiator
    // make 2.
    EXPECT_THAT(Counted(), IsEmpty());
    EXPECT_THAT(Output(), HasSubstr("有2个实体缺少统计所需的数据"));
}

TEST_F(LineDrawn, ALayerNameIsNoPattern) {
    // Read as an AutoCAD pattern, A#1 would match A21 but not itself, and the pipe would be lost.
    CNTManagerLayer::GetInstance()->GetLayer(kSupplyLayer)->SetUserLayer("A#1");
    Line({0, 0}, {1000, 0});
    EXPECT_THAT(Counted({":set 263 1"}), ElementsAre("镀锌钢管|DN25|米|1|采暖-供水"));
}

TEST_F(LineDrawn, TheExampleHasEveryKind) {
    Open(TALMIRO_EXAMPLES "line-drawn.dxf");
    EXPECT_THAT(Counted(), IsSupersetOf({"2路分集水器||套|1", "耐热聚乙烯(PE-RT)|De20|米|35.5", "截止阀|DN32|个|2",
                                         "风机盘管|FP-A35|个|1", "散热器|M-132型|组|1|每组8片",
                                         "散热器|M-132型|组|2|每组14片", "温控阀|DN15|个|2", "镀锌钢管|DN32|米|30.6"}));
    EXPECT_THAT(Output(), testing::Not(HasSubstr("缺少")));

    NT::SetDefaultValue("软件设置/定制项目", 1);
    EXPECT_THAT(Counted(), testing::Contains("排气阀||个|2"));
}

}  // namespace
