/*
 * Places ducts in a test drawing, joins them through the fitting factory, the two-duct connector
 * or free functions, and checks the fittings and the trimmed ducts that result. The factory hands
 * its fitting back open in m_made; Joined closes it, updates the drawing and holds the single
 * fitting against the ducts present. Because Joined counts the whole drawing, table-driven tests
 * empty it before each row.
 */
#include "kernel/network/Ducts.h"

#include "tests/platform/hvac/HvacDrawing.h"

namespace {

using namespace HVAC;
using enum FittingType;
using Connector = OrvoDuctConnectTwoDuct;
using Status = Connector::eResultStatus;

class Ducts : public HvacDrawing {
protected:
    // The duct type follows from the two points, so a test gets a vertical duct just by giving
    // points above one another.
    static AcDbObjectId Duct(const AcGePoint3d& start, const AcGePoint3d& end, double width = 500,
                             double height = 300) {
        KyDbHvacDuct duct(start, end);
        duct.SetDuctType(duct.IsVertical() ? DuctType::Vertical : DuctType::Horizontal);
        duct.SetWidth(width);
        duct.SetHeight(height);
        return Put(duct);
    }
    static const KyDbHvacDuct* At(AcDbObjectId id) { return Peek<KyDbHvacDuct>(id); }
    static Opened<KyDbHvacDuct> Write(AcDbObjectId id) { return OpenForWrite<KyDbHvacDuct>(id); }

    // The one placed fitting after an Update; each of its ports must lead into a duct.
    const KyDbHvacDuctFitting& Joined(FittingType type) {
        // The factory's fitting is still open here; it is closed first so that Update and the
        // checks below work on the finished object.
        m_made.close();
        Update();
        const auto& fitting = Only<KyDbHvacDuctFitting>();
        EXPECT_EQ(fitting.GetFittingType(), type);
        EXPECT_FALSE(fitting.IsAutoNode());
        // Compares with the number of ducts in the whole drawing, so a test that uses Joined must
        // not leave an unconnected duct lying about.
        EXPECT_THAT(fitting.GetConnectEnt(KyDbHvacDuct::desc()), SizeIs(All<KyDbHvacDuct>().size()));
        for (const KyHvacBranchDef& port : fitting.GetBranchList()) {
            // One branch vector past the port's end. A point lies on a duct exactly when the
            // duct's closest point to it is the point itself, so a port that points into empty
            // space fails here.
            const AcGePoint3d beyond = port.GetBackEndPoint() + port.GetBranchVector();
            EXPECT_TRUE(std::ranges::any_of(All<KyDbHvacDuct>(), [&](const KyDbHvacDuct* duct) {
                return duct->GetClosestPoint(beyond).Equal3d(beyond);
            })) << beyond;
        }
        return fitting;
    }

    void Clear() {
        m_made.close();
        // The list is fetched once, before the first erase, so erasing does not disturb the loop.
        for (const AcDbEntity* entity : All())
            EraseObject(entity->objectId());
        Update();
    }

    OrvoDuctFittingFactory m_factory;
    OrvoDuctFittingFactory::Fitting m_made;
};

using Runs3d = std::vector<std::pair<AcGePoint3d, AcGePoint3d>>;

TEST_F(Ducts, LengthsOfTransitionsAndOffsets) {
    EXPECT_EQ(CalculateTransAxisLength({}, 500, 300), 400);
    // The angle is the full one between the sloping sides: half the width difference over the
    // tangent of half the angle, 100 / tan 30° = 173.2.
    EXPECT_NEAR(CalculateTransAxisLength({.lengthMode = TransitionLength::ByAngle, .angle = 60}, 500, 300), 173.2,
                0.01);
    // An angle of zero would give no finite length, so the result is the same 400 as with default
    // settings.
    EXPECT_EQ(CalculateTransAxisLength({.lengthMode = TransitionLength::ByAngle, .angle = 0}, 500, 300), 400);
    double length = 0, offset = 0;
    CalOffsetSize(length, offset, {.offsetType = 101, .calculationMode = 1, .offset = 200, .angle = 45});
    EXPECT_NEAR(length, 250, g_distZero);
    CalOffsetSize(length, offset, {.width = 400, .height = 200, .angle = 90});
    EXPECT_NEAR(offset, 400, g_distZero);
    EXPECT_NEAR(length, 792.82, 0.01);
}

TEST_F(Ducts, OnlyASuccessfulMergeTakesTheMaterial) {
    const auto first = Write(Duct({0, 0}, {1000, 0})), apart = Write(Duct({1500, 0}, {2000, 0}));
    const auto higher = Write(Duct({-900, 0}, {0, 0}, 500, 320)), next = Write(Duct({1400, 0}, {1000, 0}));
    apart->SetMaterial("不锈钢");
    next->SetMaterial("镀锌钢板");
    // The first pair leaves a gap from 1000 to 1500. The second touches at the origin, but its
    // heights are 300 and 320, and one differing side is enough to refuse.
    EXPECT_FALSE(MergeSameSectionDuct(*first, *apart) || MergeSameSectionDuct(*first, *higher));
    EXPECT_TRUE(MergeSameSectionDuct(*first, *next));
    // The second duct was drawn from 1400 back to 1000, yet the result keeps the direction of the
    // first.
    EXPECT_THAT(first.get(), Runs({0, 0}, {1400, 0}));
    EXPECT_EQ(first->GetMaterial(), "镀锌钢板");
}

TEST_F(Ducts, TeesGetFlangesOnceAndBreakTheirMain) {
    const AcDbObjectId main = Duct({0, 0}, {6000, 0}), branch = Duct({2000, 0}, {2000, 2000});
    Duct({4000, 0}, {4000, 2000});
    Update();
    AddFlange(Connected<KyDbHvacDuctFitting>(main));
    AddFlange(Connected<KyDbHvacDuctFitting>(main));
    // Two tees with three ports give six flanges; the repeated AddFlange call must not double
    // them.
    EXPECT_THAT(All<KyDbHvacDuctFlange>(), SizeIs(6));
    // The set may hold other entities: the line is passed over, and the count covers the one main
    // that was broken.
    EXPECT_EQ(BreakDuctWithFit({main, AddLine({}, {1, 1})}), 1);
    EXPECT_THAT(At(main), Runs({0, 0}, {2000, 0}));
    // The main falls into three pieces at x = 2000 and 4000, and the two branches make five. The
    // original object stays the first piece.
    EXPECT_THAT(All<KyDbHvacDuct>(), SizeIs(5));

    const auto duct = Write(branch);
    // Puts the duct's start exactly on its flange. In that position the flange outlives the call
    // with true and goes only with false.
    ChangeDuctPipeStart(*duct, Peek<KyDbHvacDuctFlange>(duct->GetAttachObjectId().front())->GetLocation());
    DeleteDuctFlange(*duct, true);
    EXPECT_THAT(duct->GetAttachObjectId(), SizeIs(1));
    DeleteDuctFlange(*duct, false);
    EXPECT_THAT(duct->GetAttachObjectId(), IsEmpty());
}

TEST_F(Ducts, ATeeTurnsItsFirstPortToThePick) {
    const AcDbObjectId main = Duct({0, 0}, {4000, 0}), branch = Duct({2000, 3000}, {2000, 500}, 300, 200);
    // The pick lies in the right half of the main, so port A points to (1, 0), B follows the
    // branch and C points the other way. The main may stand anywhere in the set, as it is named
    // separately.
    ASSERT_TRUE(m_factory.CreateTee({branch, main}, main, {3500, 100}, m_made, 0, 1));
    const auto& tee = Joined(Tee);
    // The branch stopped 500 short and is drawn on to the main's axis; the main itself stays in
    // one piece.
    EXPECT_THAT(All<KyDbHvacDuct>(), ElementsAre(Runs({0, 0}, {4000, 0}), Runs({2000, 3000}, {2000, 0})));
    EXPECT_THAT((std::array{tee.GetVectorA(), tee.GetVectorB(), tee.GetVectorC()}),
                ElementsAre(Points({1, 0}), Points({0, 1}), Points({-1, 0})));
    EXPECT_THAT((std::array{tee.GetWidthA(), tee.GetWidthB(), tee.GetWidthC()}), ElementsAre(500, 300, 500));
}

TEST_F(Ducts, TeesAndCrossesJoinAllTheirDucts) {
    // The rows vary three things: how many ducts supply the arms (two or three for a tee, two to
    // four for a cross), whether their ends stop short of the crossing or run past it, and whether
    // their axes miss one another in height or sideways. The first duct of a row is its main and
    // is the one the pick (-1500, 0) falls on, which is why port A must point left in each row.
    const struct {
        const char* name;
        FittingType type;
        Runs3d runs;
    } cases[] = {
        {"crossing", Tee, {{{-2000, 0}, {2000, 0}}, {{0, -2000}, {0, 2000}}}},
        {"three short", Tee, {{{-2000, 0}, {-600, 0}}, {{2000, 0}, {700, 0}}, {{0, 900}, {0, 2000}}}},
        {"three long", Tee, {{{-2000, 0}, {300, 0}}, {{0, -200}, {0, 2000}}, {{2000, 0}, {700, 0}}}},
        {"branch below", Tee, {{{-2000, 0}, {2000, 0}}, {{0, 2000, -200}, {0, 900, -200}}}},
        {"main below", Tee, {{{-2000, 0, -200}, {-900, 0, -200}}, {{0, -2000}, {0, 2000}}}},
        {"three apart", Tee, {{{-2000, 0}, {-600, 0}}, {{2000, 100}, {700, 100}}, {{0, 900, 50}, {0, 2000, 50}}}},
        {"crossing", Cross, {{{-2000, 0}, {2000, 0}}, {{0, -2000}, {0, 2000}}}},
        {"three", Cross, {{{-2000, 0}, {2000, 0}}, {{0, -2000}, {0, -900}}, {{0, 2000}, {0, 900}}}},
        {"four",
         Cross,
         {{{-2000, 0}, {-900, 0}}, {{900, 0}, {2000, 0}}, {{0, -2000}, {0, -900}}, {{0, 2000}, {0, 900}}}},
        {"two heights", Cross, {{{-2000, 0}, {2000, 0}}, {{0, -2000, 500}, {0, 2000, 500}}}},
        {"third through",
         Cross,
         {{{-2000, 0}, {-900, 0}}, {{900, 0, 80}, {2000, 0, 80}}, {{0, -2000, 200}, {0, 2000, 200}}}},
        {"four heights",
         Cross,
         {{{-2000, 0}, {0, 0}}, {{0, 0}, {2000, 0}}, {{0, -2000, 90}, {0, 100, 90}}, {{0, 2000, 50}, {0, 900, 50}}}},
        {"staggered",
         Cross,
         {{{-2000, 0}, {-900, 0}}, {{900, 0}, {2000, 0}}, {{0, -2000}, {0, -900}}, {{300, 2000}, {300, 900}}}},
        {"scattered",
         Cross,
         {{{-2000, 0}, {-900, 0}}, {{900, 150}, {2000, 150}}, {{0, -2000}, {0, -900}}, {{300, 2000}, {300, 900}}}},
    };
    for (const auto& [name, type, runs] : cases) {
        SCOPED_TRACE(name);
        // Ducts and fittings of the previous row would break the counts in Joined.
        Clear();
        AcDbObjectIdArray ducts;
        for (const auto& [start, end] : runs)
            ducts.push_back(Duct(start, end));
        ASSERT_TRUE(type == Tee ? m_factory.CreateTee(ducts, ducts[0], {-1500, 0}, m_made, 0, 1)
                                : m_factory.CreateCross(ducts, ducts[0], {-1500, 0}, m_made, 0));
        EXPECT_THAT(Joined(type).GetVectorA(), Points({-1, 0}));
    }
}

TEST_F(Ducts, WhatCannotBeJoinedIsReportedAndStays) {
    const AcDbObjectIdArray parallel{Duct({0, 0}, {900, 0}), Duct({0, 900}, {900, 900}), Duct({0, 1800}, {900, 1800}),
                                     Duct({0, 2700}, {900, 2700})};
    const AcDbObjectId across = Duct({2000, 500}, {2000, 900});
    Call([&] {
        EXPECT_FALSE(m_factory.CreateCross(parallel, parallel[0], {}, m_made, 0));
        EXPECT_FALSE(m_factory.CreateTee({parallel[0], parallel[1]}, parallel[0], {}, m_made, 0, 1));
        EXPECT_FALSE(m_factory.CreateTee({parallel[0], parallel[1], parallel[2]}, parallel[0], {}, m_made, 0, 1));
        EXPECT_FALSE(m_factory.CreateElbow(parallel[0], parallel[1], m_made));
        EXPECT_FALSE(m_factory.CreateTransition(parallel[0], across, m_made));
    });
    // The messages of the five calls are gathered in one output, so their order is not checked.
    EXPECT_THAT(Output(),
                AllOf(HasSubstr("连接失败"), HasSubstr("无法生成三通."), HasSubstr("没有交点"), HasSubstr("不共线")));
    EXPECT_THAT(FittingTypes(), IsEmpty());

    // The axes meet at (2000, 0), beyond the end of both ducts. That makes a corner with two arms,
    // so no tee can come of it.
    Call([&] { EXPECT_FALSE(m_factory.CreateTee({parallel[0], across}, across, {}, m_made, 0, 1)); });
    EXPECT_THAT(Output(), HasSubstr("重生成的构件不是三通,不满足转换三通条件."));
}

TEST_F(Ducts, ADuctPassedOverAtItsEndGetsNoCross) {
    // The upper duct begins right over the main's axis instead of crossing it, so there are only
    // three arms. The "two heights" row above differs just in running on to y = -2000.
    const AcDbObjectId main = Duct({-2000, 0}, {2000, 0}), above = Duct({0, 0, 500}, {0, 2000, 500});
    EXPECT_FALSE(m_factory.CreateCross({main, above}, main, {-1500, 0}, m_made, 0));
    EXPECT_THAT(All<KyDbHvacDuct>(), ElementsAre(Runs({-2000, 0}, {2000, 0}), Runs({0, 0, 500}, {0, 2000, 500})));
    EXPECT_THAT(FittingTypes(), IsEmpty());
}

TEST_F(Ducts, FittingsOnAnotherFloorAreLeftAlone) {
    Duct({0, 0, 3000}, {4000, 0, 3000});
    Duct({2000, 0, 3000}, {2000, 2000, 3000});
    Update();
    ASSERT_TRUE(m_factory.CreateElbow(Duct({0, 0}, {1900, 0}), Duct({2000, 100}, {2000, 2000}), m_made));
    const AcDbObjectId main = Duct({0, 0, -3000}, {4000, 0, -3000});
    ASSERT_TRUE(m_factory.CreateTee({main, Duct({2000, 900, -3200}, {2000, 2000, -3200})}, main, {}, m_made, 0, 1));
    m_made.close();
    Update();
    // The three fittings share the plan point (2000, 0) and differ in height alone, so a search by
    // plan position would replace the wrong one.
    EXPECT_THAT(FittingTypes(), ElementsAre(Tee, Elbow, Tee));
    EXPECT_THAT(All<KyDbHvacDuctFitting>()[1]->GetVectorA(), testing::AnyOf(Points({-1, 0}), Points({0, 1})));
}

TEST_F(Ducts, DuplicateEndsAreAskedAgain) {
    const AcDbObjectIdArray ducts{Duct({-3000, 0}, {400, 0}), Duct({900, 0}, {3000, 0}), Duct({0, -400}, {0, 3000})};
    // The given pick already takes the left end. The answer -1000,0 takes it again, so the round
    // of two answers is rejected and the last two are used. The stubs beyond the crossing, to x =
    // 400 and y = -400, are cut off.
    Call([&] { m_factory.RemoveDupDuct(ducts, ducts[0], {-2000, 0}, {}); }, "-1000,0", "0,2000", "2000,0", "0,2000");
    EXPECT_THAT(Output(), HasSubstr("选择的端口有重复,重新选择!"));
    EXPECT_THAT(All<KyDbHvacDuct>(),
                ElementsAre(Runs({-3000, 0}, {0, 0}), Runs({0, 0}, {3000, 0}), Runs({0, 0}, {0, 3000})));
}

TEST_F(Ducts, ATransitionLiesInTheSecondDuct) {
    const AcDbObjectId first = Duct({0, 0}, {2000, 0});
    Connector connector(first, Duct({2500, 0}, {5000, 0}, 300));
    EXPECT_EQ(connector.CheckFittingsType(), Status::Transition);
    AcDbObjectId id;
    ASSERT_TRUE(connector.CreateTransition(id, {}, false));
    const auto& transition = Joined(Transition);
    // The transition is 400 long and starts at the first duct's end, so it covers 2000 to 2400.
    // Both ducts are drawn to its middle at 2200, which leaves 200 for each arm.
    EXPECT_THAT(All<KyDbHvacDuct>(), ElementsAre(Runs({0, 0}, {2200, 0}), Runs({2200, 0}, {5000, 0})));
    EXPECT_THAT(transition.GetLocation(), IsAt({2200, 0}));
    EXPECT_THAT(transition.GetVectorA(), Points({-1, 0}));
    EXPECT_THAT((std::array{transition.GetTeeLengthA(), transition.GetTeeLengthB(), transition.GetWidthA(),
                            transition.GetWidthB()}),
                ElementsAre(200, 200, 500, 300));
}

TEST_F(Ducts, TheConnectorChoosesItsPiece) {
    const struct {
        AcGePoint3d start, end;
        double width;
        Status status;
        FittingType type;
    } cases[] = {
        {{3000, 3000}, {3000, 900}, 500, Status::Elbow, Elbow},
        {{2500, 0, 900}, {2500, 0, 3000}, 500, Status::Elbow, Elbow},
        {{2500, 100}, {5000, 100}, 300, Status::Transition, Transition},
        {{6000, 800}, {2500, 800}, 500, Status::Offset, Offset},
        {{2500, 0, 900}, {6000, 0, 900}, 500, Status::Offset, Offset},
    };
    for (const auto& [start, end, width, status, type] : cases) {
        SCOPED_TRACE(start);
        Clear();
        const auto first = OpenForRead<KyDbHvacDuct>(Duct({0, 0}, {2000, 0})),
                   second = OpenForRead<KyDbHvacDuct>(Duct(start, end, width));
        Connector connector(first.get(), second.get());
        EXPECT_EQ(connector.CheckFittingsType(), status);
        ASSERT_TRUE(connector.AutoConnectDuct(false));
        // The connector was given objects the test holds open, and must leave them open for their
        // owner.
        EXPECT_TRUE(first->isReadEnabled());
        Joined(type);
    }
}

TEST_F(Ducts, TwoHeightsAreJoinedByAVerticalDuct) {
    Connector connector(Duct({0, 0}, {2000, 0}), Duct({2500, 900, 2000}, {2500, 3000, 2000}));
    EXPECT_EQ(connector.CheckFittingsType(), Status::VerticalOrElbow);
    ASSERT_TRUE(connector.AutoConnectDuct(true));
    Update();
    // Seen from above, the axes meet at (2500, 0); the new duct stands there between the two
    // levels, with an elbow at either end.
    EXPECT_THAT(All<KyDbHvacDuct>().back(), Runs({2500, 0}, {2500, 0, 2000}));
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Elbow));

    // Null ids must end in a status and a message.
    Call([] { EXPECT_EQ(Connector(AcDbObjectId(), AcDbObjectId()).CheckFittingsType(), Status::Failure); });
    EXPECT_THAT(Output(), HasSubstr("风管1打开失败!"));
}

TEST_F(Ducts, AWideOffsetBecomesADuctBetweenElbows) {
    const AcDbObjectId first = Duct({0, 0}, {2000, 0}), second = Duct({2500, 1500}, {9000, 1500});
    AcDbObjectId offset;
    ASSERT_TRUE(Connector(first, second).CreateOffset(offset));
    ASSERT_TRUE(BreakOffsetToDuct(offset, first, second));
    EXPECT_THAT(FittingTypes(), ElementsAre(Elbow, Elbow));
    // The ends are read after the break, so the new duct is compared with where the two ducts stop
    // now.
    EXPECT_THAT(All<KyDbHvacDuct>().back(), Runs(At(first)->GetEndPoint(), At(second)->GetStartPoint()));
    EXPECT_THAT(All<KyDbHvacDuctFlange>(), SizeIs(4));
}

}  // namespace
